#pragma once

#include <QString>
#include <functional>

namespace tv::db {
class Database;
}

namespace tv::tessafix {

// Runs one step of a fix whose engine errors are passed over (a column that is there already, an
// index that cannot be made), inside the caller's transaction. An error that ended the
// transaction itself (a full disk, a busy database) is raised: the steps after it must not run
// outside the transaction.
void passingOverErrors(db::Database& db, const std::function<void()>& step);

// Drops each index the table layout gives the table and makes it again (case-insensitive ones with
// NOCASE).
void rebuildIndexes(db::Database& db, const QString& table);
// One index of the layout, by its name.
void rebuildIndex(db::Database& db, const QString& table, const QString& index);

// Rebuilds the table's indexes and checks what it holds; throws db::DbError when the engine cannot.
void repairTable(db::Database& db, const QString& table);

} // namespace tv::tessafix
