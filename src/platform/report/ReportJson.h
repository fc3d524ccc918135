#pragma once

#include "platform/report/Report.h"

#include <QByteArray>

namespace tv::report {

// A definition as JSON text and back, exactly; hooks are code and are not written.
QByteArray reportToJson(const Report& report);
// Throws ReportError when the text is not such a definition.
Report reportFromJson(const QByteArray& json);

} // namespace tv::report
