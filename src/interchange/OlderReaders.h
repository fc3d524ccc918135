#pragma once

#include "interchange/ReaderSupport.h"
#include "interchange/StagedRow.h"

#include <optional>

namespace tv {

// The ".tvk" layout of older versions: character-7-separated, a header line, and fields that may
// be enciphered with a password. Nothing when the user gives no password or a wrong one.
std::optional<StagedImport> readTvk(const QString& text, ReadContext& context);

// The ".tv3" export of older versions, whose dates are read by their shape.
StagedImport readTv3(const QString& text, ReadContext& context);

// A date in one of the shapes older versions wrote (m/d/yy ... yyyy/mm/dd), with any separator;
// a day or month of two digits above 12 tells the order. Nothing for any other shape.
std::optional<QDate> guessDate(const QString& text);

} // namespace tv
