#pragma once

#include "interchange/ReaderSupport.h"
#include "interchange/StagedRow.h"

#include <QByteArrayView>

namespace tv {

// Delimited text (commas, semicolons or tabs) with a header line naming its columns, including
// three bank layouts recognised by their headers.
StagedImport readCsv(const QString& text, ReadContext& context);
// The same for UTF-8 text without a byte-order mark, which is read as it stands.
StagedImport readCsvUtf8(QByteArrayView text, ReadContext& context);

} // namespace tv
