#pragma once

#include "interchange/StagedRow.h"

#include <QStringList>

namespace tv::db {
class Database;
}

namespace tv {

class Progress;
class StagingTable;

// Adds every ticked row, in the order given, to the checkbook file as a tagged transaction,
// finding or adding its payee, memo, category and pay type. One transaction: all rows or none.
// Returns the identifiers of the transactions added.
QStringList finishImport(db::Database& db, const QString& fileId, const StagingLayout& layout,
                         const std::vector<StagedRow>& rows, Progress& progress);
// The same for the rows of the staging table, read one at a time.
QStringList finishImport(db::Database& db, const QString& fileId, const StagingTable& staging,
                         Progress& progress);

} // namespace tv
