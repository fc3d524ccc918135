#pragma once

#include "interchange/ReaderSupport.h"
#include "interchange/StagedRow.h"

namespace tv {

// Delimited text (commas, semicolons or tabs) with a header line naming its columns, including
// three bank layouts recognised by their headers.
StagedImport readCsv(const QString& text, ReadContext& context);

} // namespace tv
