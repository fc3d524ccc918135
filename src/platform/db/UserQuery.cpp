#include "platform/db/UserQuery.h"

#include "platform/db/Database.h"

#include <QCoreApplication>
#include <sqlite3.h>

namespace tv::db {

namespace {

struct Rules {
    const QStringList& tables;
};

// Only reading: the select itself, reads of the named tables, functions and the recursion of a
// common table expression. Writes, ATTACH, PRAGMA, transactions and the schema are denied.
int authorize(void* data, int action, const char* arg1, const char*, const char* database, const char*) {
    const auto* rules = static_cast<const Rules*>(data);
    switch (action) {
    case SQLITE_SELECT:
    case SQLITE_FUNCTION:
    case SQLITE_RECURSIVE:
        return SQLITE_OK;
    case SQLITE_READ:
        return database && qstrcmp(database, "main") == 0 &&
                       rules->tables.contains(QString::fromUtf8(arg1), Qt::CaseInsensitive)
                   ? SQLITE_OK
                   : SQLITE_DENY;
    default:
        return SQLITE_DENY;
    }
}

DbError refused(const QStringList& tables, const QString& why) {
    return DbError(QCoreApplication::translate("tv::db::UserQuery",
                                               "Only one SELECT statement that reads the tables %1 may run "
                                               "here. Details: %2")
                       .arg(tables.join(QStringLiteral(", ")), why),
                   SQLITE_AUTH, DbOperation::Read);
}

// Sets the rules while the text is prepared; the prepared statement keeps what they allowed.
class Authorizer {
public:
    Authorizer(Database& db, const Rules& rules) : db_(db) {
        sqlite3_set_authorizer(db_.handle(), authorize, const_cast<Rules*>(&rules));
    }
    ~Authorizer() { sqlite3_set_authorizer(db_.handle(), nullptr, nullptr); }
    Authorizer(const Authorizer&) = delete;
    Authorizer& operator=(const Authorizer&) = delete;

private:
    Database& db_;
};

// Prepares the text once under the rules to see that it is one read-only statement.
void check(Database& db, const QByteArray& utf8, const QStringList& tables) {
    sqlite3_stmt* st = nullptr;
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v2(db.handle(), utf8.constData(), int(utf8.size()), &st, &tail);
    const bool readOnly = st && sqlite3_stmt_readonly(st);
    const QString error = QString::fromUtf8(sqlite3_errmsg(db.handle()));
    sqlite3_finalize(st);
    if (rc != SQLITE_OK) {
        if (rc == SQLITE_AUTH) {
            throw refused(tables, error);
        }
        db.raise(rc, DbOperation::Read);
    }
    if (!st) {
        throw refused(tables, QCoreApplication::translate("tv::db::UserQuery", "the query is empty."));
    }
    // What follows the first statement may be blanks and comments, nothing that prepares.
    sqlite3_stmt* next = nullptr;
    const bool more = sqlite3_prepare_v2(db.handle(), tail, -1, &next, nullptr) != SQLITE_OK || next;
    sqlite3_finalize(next);
    if (more) {
        throw refused(tables, QCoreApplication::translate("tv::db::UserQuery",
                                                          "the text holds more than one statement."));
    }
    if (!readOnly) {
        throw refused(tables, QCoreApplication::translate("tv::db::UserQuery", "the statement would write."));
    }
}

Statement prepared(Database& db, const QString& sql, const QStringList& tables) {
    const Rules rules{tables};
    const Authorizer guard(db, rules);
    check(db, sql.toUtf8(), tables);
    return Statement(db, sql);
}

} // namespace

UserQuery::UserQuery(Database& db, const QString& sql, const QStringList& tables)
    : statement_(prepared(db, sql, tables)) {}

} // namespace tv::db
