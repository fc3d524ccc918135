/*
 * Provides the table steps the fix commands share. passingOverErrors passes engine errors over
 * only while a transaction is still open. remakeIndex drops and recreates one layout index, and
 * repairTable runs REINDEX and then an integrity check limited to one table.
 */
#include "tessafix/TableSteps.h"

#include "ledger/Schema.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/prompt/ErrorLog.h"

#include <sqlite3.h>

namespace tv::tessafix {

namespace {

void remakeIndex(db::Database& db, const schema::Table& t, const schema::Index& index) {
    // Drop and create are guarded apart, so a failed drop still lets the create run.
    passingOverErrors(db, [&] {
        db.exec(QStringLiteral("DROP INDEX IF EXISTS %1")
                    .arg(db::quotedName(
                        schema::indexSqlName(QString::fromLatin1(t.name), QString::fromLatin1(index.name)))));
    });
    passingOverErrors(db, [&] { db.exec(schema::createIndexSql(t, index)); });
}

} // namespace

void passingOverErrors(db::Database& db, const std::function<void()>& step) {
    try {
        step();
    } catch (const db::DbError& e) {
        // A nonzero autocommit means no transaction is open any more, so the error is raised again
        // rather than logged.
        if (sqlite3_get_autocommit(db.handle()) != 0) {
            throw;
        }
        logError("data utility step skipped:", e);
    }
}

void rebuildIndexes(db::Database& db, const QString& table) {
    const schema::Table& t = schema::table(table);
    for (const schema::Index& index : t.indexes) {
        remakeIndex(db, t, index);
    }
}

void rebuildIndex(db::Database& db, const QString& table, const QString& index) {
    const schema::Table& t = schema::table(table);
    for (const schema::Index& i : t.indexes) {
        // Names compare without regard to case. An unknown name rebuilds nothing, and every match
        // is remade.
        if (index.compare(QLatin1String(i.name), Qt::CaseInsensitive) == 0) {
            remakeIndex(db, t, i);
        }
    }
}

void repairTable(db::Database& db, const QString& table) {
    if (!db.tableExists(table)) {
        throw db::DbError(QStringLiteral("no such table: ") + table, SQLITE_ERROR, db::DbOperation::Read);
    }
    db.exec(QStringLiteral("REINDEX %1").arg(db::quotedName(table)));
    db::Statement check(db, QStringLiteral("SELECT integrity_check FROM pragma_integrity_check(:table)"));
    check.bind(":table", table);
    // Only the first result row is read. "ok" passes, any other text becomes the error message,
    // and no row at all passes.
    if (check.step() && check.text(0) != QLatin1String("ok")) {
        throw db::DbError(check.text(0), SQLITE_CORRUPT, db::DbOperation::Read);
    }
}

} // namespace tv::tessafix
