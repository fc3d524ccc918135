#pragma once

#include "interchange/Export.h"
#include "ledger/Records.h"

#include <vector>

namespace tv::db {
class Database;
}

namespace tv {

class Progress;

// Save Transactions As: adds `file` (a new checkbook file, its identifier written back) and a copy
// of each row in it, in one transaction. A copy keeps the pay type, payee, memo, dates, check
// number, amount, direction, tag and print mark; times, categories, notes and splits stay behind.
void saveTransactionsAs(db::Database& db, FileRecord& file, const std::vector<ExportRow>& rows,
                        Progress& progress);

} // namespace tv
