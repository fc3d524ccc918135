#include "platform/db/UserQuery.h"

#include "platform/db/Database.h"

#include <QCoreApplication>
#include <sqlite3.h>

namespace tv::db {

namespace {

// The engine looks in on the watch after this many of its steps: well under a millisecond.
constexpr int kStepsBetweenLooks = 1000;

struct Rules {
    const QStringList& tables;
    QStringList existing; // every table of every database of the connection, in lower case
    QString denied;       // why the first thing denied was, in the user's words
};

QStringList existingTables(Database& db) {
    QStringList names;
    Statement st(db, QStringLiteral("SELECT lower(name) FROM pragma_table_list"));
    while (st.step()) {
        names << st.text(0);
    }
    return names;
}

QString whyRead(const char* table, const char* database) {
    const QString name = QString::fromUtf8(table);
    if (name.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive)) {
        return QCoreApplication::translate("tv::db::UserQuery",
                                           "it reads the database's own description (%1).")
            .arg(name);
    }
    if (database && qstrcmp(database, "main") != 0) {
        return QCoreApplication::translate("tv::db::UserQuery", "it reads the table %1 of the database %2.")
            .arg(name, QString::fromUtf8(database));
    }
    return QCoreApplication::translate("tv::db::UserQuery", "it reads the table %1.").arg(name);
}

QString whyDenied(int action) {
    switch (action) {
    case SQLITE_ATTACH:
    case SQLITE_DETACH:
        return QCoreApplication::translate("tv::db::UserQuery", "it opens or closes another database file.");
    case SQLITE_PRAGMA:
        return QCoreApplication::translate("tv::db::UserQuery", "it runs a PRAGMA.");
    case SQLITE_TRANSACTION:
    case SQLITE_SAVEPOINT:
        return QCoreApplication::translate("tv::db::UserQuery", "it begins or ends a transaction.");
    default:
        return QCoreApplication::translate("tv::db::UserQuery", "it would change the checkbook.");
    }
}

// A read names its table's database, or none when it reads no column (SELECT count(*)). Without a
// database, a name of the offered tables is the main one's, as no other database holds a table of
// those names, and a name that is no table at all is the query's own (a WITH).
bool readAllowed(const Rules& rules, const char* table, const char* column, const char* database) {
    const QString name = QString::fromUtf8(table);
    if (database) {
        return qstrcmp(database, "main") == 0 && rules.tables.contains(name, Qt::CaseInsensitive);
    }
    return column && !*column &&
           (rules.tables.contains(name, Qt::CaseInsensitive) || !rules.existing.contains(name.toLower()));
}

// Only reading: the select itself, reads of the named tables, functions and the recursion of a
// common table expression. Writes, ATTACH, PRAGMA, transactions and the schema are denied.
int authorize(void* data, int action, const char* arg1, const char* arg2, const char* database, const char*) {
    auto* rules = static_cast<Rules*>(data);
    switch (action) {
    case SQLITE_SELECT:
    case SQLITE_FUNCTION:
    case SQLITE_RECURSIVE:
        return SQLITE_OK;
    case SQLITE_READ:
        if (readAllowed(*rules, arg1, arg2, database)) {
            return SQLITE_OK;
        }
        if (rules->denied.isEmpty()) {
            rules->denied = whyRead(arg1, database);
        }
        return SQLITE_DENY;
    default:
        if (rules->denied.isEmpty()) {
            rules->denied = whyDenied(action);
        }
        return SQLITE_DENY;
    }
}

QueryRefused refused(const QStringList& tables, const QString& why) {
    return QueryRefused(
        QCoreApplication::translate("tv::db::UserQuery",
                                    "The check template's query was refused: %1\nA template's query is one "
                                    "SELECT statement that reads only the tables %2.")
            .arg(why, tables.join(QStringLiteral(", "))));
}

// Sets the rules while the text is prepared; the prepared statement keeps what they allowed.
class Authorizer {
public:
    Authorizer(Database& db, Rules& rules) : db_(db) {
        sqlite3_set_authorizer(db_.handle(), authorize, &rules);
    }
    ~Authorizer() { sqlite3_set_authorizer(db_.handle(), nullptr, nullptr); }
    Authorizer(const Authorizer&) = delete;
    Authorizer& operator=(const Authorizer&) = delete;

private:
    Database& db_;
};

// Prepares the text once under the rules to see that it is one read-only statement.
void check(Database& db, const QByteArray& utf8, Rules& rules) {
    sqlite3_stmt* st = nullptr;
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v2(db.handle(), utf8.constData(), int(utf8.size()), &st, &tail);
    const bool readOnly = st && sqlite3_stmt_readonly(st);
    const QString error = QString::fromUtf8(sqlite3_errmsg(db.handle()));
    sqlite3_finalize(st);
    if (rc != SQLITE_OK) {
        if (rc == SQLITE_AUTH) {
            throw refused(rules.tables, rules.denied.isEmpty() ? error : rules.denied);
        }
        db.raise(rc, DbOperation::Read);
    }
    if (!st) {
        throw refused(rules.tables, QCoreApplication::translate("tv::db::UserQuery", "the query is empty."));
    }
    // What follows the first statement may be blanks and comments, nothing that prepares.
    sqlite3_stmt* next = nullptr;
    const bool more = sqlite3_prepare_v2(db.handle(), tail, -1, &next, nullptr) != SQLITE_OK || next;
    sqlite3_finalize(next);
    if (more) {
        throw refused(rules.tables, QCoreApplication::translate("tv::db::UserQuery",
                                                                "the text holds more than one statement."));
    }
    if (!readOnly) {
        throw refused(rules.tables,
                      QCoreApplication::translate("tv::db::UserQuery",
                                                  "it would write to the checkbook or to a file."));
    }
}

Statement prepared(Database& db, const QString& sql, const QStringList& tables) {
    Rules rules{tables, existingTables(db), {}};
    const Authorizer guard(db, rules);
    check(db, sql.toUtf8(), rules);
    return Statement(db, sql);
}

int lookIn(void* watch) {
    return static_cast<QueryWatch*>(watch)->stopNow() ? 1 : 0;
}

QueryStopped stoppedError(const QueryWatch& watch) {
    if (watch.stopped() == Stopped::ByUser) {
        return QueryStopped(
            Stopped::ByUser,
            QCoreApplication::translate("tv::db::UserQuery", "The check template's query was cancelled."));
    }
    return QueryStopped(
        Stopped::TimeLimit,
        QCoreApplication::translate("tv::db::UserQuery",
                                    "The check template's query did not finish within %1 seconds and was "
                                    "stopped.\nA query that joins a table to itself several times, or a "
                                    "recursive WITH that never ends, can run for ever.")
            .arg(watch.limitSeconds()));
}

} // namespace

UserQuery::UserQuery(Database& db, const QString& sql, const QStringList& tables, QueryWatch& watch)
    : db_(db), watch_(watch), statement_(prepared(db, sql, tables)) {
    watch_.start();
    sqlite3_progress_handler(db_.handle(), kStepsBetweenLooks, lookIn, &watch_);
}

UserQuery::~UserQuery() {
    sqlite3_progress_handler(db_.handle(), 0, nullptr, nullptr);
}

bool UserQuery::step() {
    try {
        return statement_.step();
    } catch (const DbError& e) {
        if ((e.code() & 0xff) == SQLITE_INTERRUPT && watch_.stopped() != Stopped::No) {
            throw stoppedError(watch_);
        }
        throw;
    }
}

} // namespace tv::db
