#pragma once

#include <QString>

namespace tv::db {
class Database;
}

namespace tv {

// True when the table does not exist, or its user version is at least 4.(n+1); false otherwise and
// when the version cannot be read.
bool TableIsCurrent(db::Database& db, const QString& table, int n);

// Brings tables written by older versions to the current layout. Every statement runs on its own:
// a failure is skipped and the table keeps its old version, to be tried again at the next start.
void upgradeTables(db::Database& db);

// The clean-up statements that follow the upgrade; their errors are ignored too.
void cleanUpTables(db::Database& db);

} // namespace tv
