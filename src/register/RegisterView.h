#pragma once

#include "register/RegisterRow.h"

#include <QStringList>
#include <vector>

namespace tv::db {
class Database;
}

namespace tv {

// The query behind the register grid, one line per entry; its last line is the ORDER BY line.
QStringList registerViewSql();

// The SQL that runs for an ORDER BY line.
QString registerViewSqlText(const QString& orderByLine);

// Runs the view with the given ORDER BY line for one checkbook file into `rows`, whose storage is
// reused: a large register reloads without fresh memory.
void loadRegisterView(db::Database& db, const QString& fileId, const QString& orderByLine,
                      std::vector<RegisterRow>& rows);

// The ORDER BY line for a "Sort" text. Items that do not name a column of the view with ASC or DESC
// are left out, so the setting cannot change what the query does.
QString BuildRegisterOrderBy(const QString& sortText);

inline const QString kNaturalSort = QStringLiteral("Register.RegisterID= ASC");
inline const QString kNaturalOrderBy =
    QStringLiteral("ORDER BY Register.FileID ASC, Register.RegisterID ASC");

// Move Up and Move Down work only in the natural order.
bool moveCommandsEnabled(const QString& sortText);

// Stores the file's final balance; any error is swallowed and the old value stays.
void UpdateFileBalance(db::Database& db, const QString& fileId, Money balance) noexcept;

} // namespace tv
