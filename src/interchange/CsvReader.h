#pragma once

#include "interchange/ReaderSupport.h"
#include "interchange/StagedRow.h"

namespace tv {

// Comma-separated text with a header line naming its columns, including three bank layouts
// recognised by their headers.
StagedImport readCsv(const QString& text, ReadContext& context);

// A money text as banks write it: currency signs and group separators dropped, a minus or
// parentheses making it negative; 0 when nothing is left to read.
Money csvMoney(const QString& text, const QLocale& locale);

} // namespace tv
