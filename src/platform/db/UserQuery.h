#pragma once

#include "platform/db/DbError.h"
#include "platform/db/QueryWatch.h"
#include "platform/db/Statement.h"

#include <QStringList>
#include <stdexcept>

namespace tv::db {

class Database;

// A template's query that may not run; the text says so and why, in the user's words.
class QueryRefused : public std::runtime_error {
public:
    explicit QueryRefused(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};

// SQL that a user wrote (a check template's query, perhaps from an imported file), prepared so that it
// can only read: one SELECT statement, reading only the named tables of the main database. Anything
// else (a write, ATTACH, PRAGMA, a second statement, another table) is refused before it runs with
// QueryRefused. While it lives the watch looks in on every step, so a query that never ends can be
// stopped; a stopped step throws QueryStopped.
class UserQuery {
public:
    UserQuery(Database& db, const QString& sql, const QStringList& tables, QueryWatch& watch);
    ~UserQuery();
    UserQuery(const UserQuery&) = delete;
    UserQuery& operator=(const UserQuery&) = delete;

    Statement& statement() { return statement_; }
    // Steps once; true while a row is there.
    bool step();

private:
    Database& db_;
    QueryWatch& watch_;
    Statement statement_;
};

} // namespace tv::db
