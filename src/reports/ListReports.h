#pragma once

#include "reports/ReportCriteria.h"
#include "reports/ReportTable.h"

namespace tv::db {
class Database;
}

namespace tv::reports {

// The report table of a category, subcategory, payee or memo report at the criteria's level,
// ordered as its layout groups it (direction, then the list's name, ...). Covers the user's files.
ReportTable buildListTable(db::Database& db, const ReportCriteria& criteria, const QString& userId);

} // namespace tv::reports
