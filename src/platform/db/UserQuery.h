#pragma once

#include "platform/db/DbError.h"
#include "platform/db/Statement.h"

#include <QStringList>

namespace tv::db {

class Database;

// SQL that a user wrote (a check template's query, perhaps from an imported file), prepared so that it
// can only read: one SELECT statement, reading only the named tables of the main database. Anything
// else (a write, ATTACH, PRAGMA, a second statement, another table) is refused before it runs, with
// DbError of code SQLITE_AUTH whose text says so.
class UserQuery {
public:
    UserQuery(Database& db, const QString& sql, const QStringList& tables);
    Statement& statement() { return statement_; }

private:
    Statement statement_;
};

} // namespace tv::db
