#pragma once

#include <QString>

namespace tv::db {
class Database;
}

namespace tv {

// True when the table does not exist, or its user version is at least 4.(n+1); false otherwise and
// when the version cannot be read.
bool TableIsCurrent(db::Database& db, const QString& table, int n);

// The highest step number (the N of TableIsCurrent) of the upgrade.
inline constexpr int kLastUpgradeStep = 8;

// Brings tables written by older versions to the current layout. Every statement runs on its own:
// a failure is skipped and the table keeps its old version, to be tried again at the next start.
// The steps past `lastStep` are left out, as the data utility's repair does.
void upgradeTables(db::Database& db, int lastStep = kLastUpgradeStep);

// A field of the current layout added to an existing table that lacks it.
void addMissingColumn(db::Database& db, const QString& table, const QString& column);
// An old field name changed to the new one, when the table has the old and not yet the new.
void renameOldColumn(db::Database& db, const QString& table, const QString& from, const QString& to);

// The clean-up statements that follow the upgrade; their errors are ignored too.
void cleanUpTables(db::Database& db);

} // namespace tv
