#pragma once

#include "platform/report/Prepare.h"

#include <functional>

class QWidget;

namespace tv::report::ui {

// Rows laid out between two looks at the user: a few milliseconds of work.
constexpr qint64 kPrepareSlice = 1024;

// Advances the preparation until `enough()` holds or the report is whole. A progress window with
// Cancel appears when it takes over half a second; false when the user cancelled.
bool prepareWithProgress(Preparation& preparation, QWidget* parent, const std::function<bool()>& enough);

} // namespace tv::report::ui
