#pragma once

#include <QString>
#include <memory>

namespace tv::db {
class Database;
}

namespace tv {

// True when the data folder holds a database with a register table. A database file that cannot
// be read raises the engine's error.
bool registerDataPresent(const QString& dataFolder);

// Opens an existing data folder's database and resumes the identifiers after the highest it holds;
// raises the engine's error when it cannot.
std::unique_ptr<db::Database> openDataFolder(const QString& dataFolder);

// Creates the data folder and every missing table with its starting rows, all or nothing.
// Returns an empty text on success, else why it failed.
QString CreateDataFilesFromResources(const QString& dataFolder, const QString& firstUserName);

// The starting rows of a table made new: one user, one checkbook file, pay types and categories.
void seedNewTables(db::Database& db, const QStringList& createdTables, const QString& firstUserName);

} // namespace tv
