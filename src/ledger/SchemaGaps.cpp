/*
 * Compares the database with schema::tables(), listing whole missing tables and "table.column"
 * entries for the tables that do exist, and can describe or fill those gaps. fillSchemaGaps finds
 * the gaps first. Then, in one transaction, it adds the missing columns, creates the missing
 * tables, re-issues the indexes of existing tables, seeds the new tables, and adopts file owners
 * when only the user table was new.
 */
#include "ledger/SchemaGaps.h"

#include "ledger/DataFiles.h"
#include "ledger/RecordId.h"
#include "ledger/Schema.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"

#include <QCoreApplication>
#include <QSet>

namespace tv {

namespace {

// A user for each user a checkbook file names and the table no longer holds: without them the
// files could not be opened again.
void adoptFileOwners(db::Database& db, const QString& firstUserName) {
    // One row per distinct owner, each paired with the smallest FileID the owner has as the
    // current file. Ordering by UserID keeps the name numbering the same from run to run.
    db::Statement owners(db, QStringLiteral("SELECT UserID, MIN(FileID) FROM \"file\" "
                                            "WHERE UserID IS NOT NULL GROUP BY UserID ORDER BY UserID"));
    db::Statement insert(
        db, QStringLiteral("INSERT INTO \"user\" (UserID, \"User\", FileID) VALUES (:id, :name, :file)"));
    // n counts the owners. The first owner gets firstUserName as it is, and later owners get a
    // number appended, so the third owner becomes firstUserName followed by "3".
    int n = 0;
    while (owners.step()) {
        ++n;
        // The one prepared insert is reused for every owner, so it is reset before it is bound
        // again.
        insert.reset();
        insert.bind(":id", owners.text(0));
        insert.bind(":name", n == 1 ? firstUserName : firstUserName + QString::number(n));
        insert.bind(":file", owners.text(1));
        insert.run();
    }
    if (n == 0) {
        // Nobody to log in as otherwise; the first file is made at login.
        insert.reset();
        insert.bind(":id", NewRecordID());
        insert.bind(":name", firstUserName);
        insert.bind(":file", QString());
        insert.run();
    }
}

} // namespace

// Lists missing tables first, then missing columns. parts.value gives an empty string for an
// absent part instead of failing.
QString SchemaGaps::describe() const {
    QStringList lines;
    for (const QString& t : tables) {
        lines << QCoreApplication::translate("SchemaGaps", "The database has no table \"%1\".").arg(t);
    }
    for (const QString& c : columns) {
        const auto parts = c.split(u'.');
        lines << QCoreApplication::translate("SchemaGaps", "The table \"%1\" has no column \"%2\".")
                     .arg(parts.value(0), parts.value(1));
    }
    return lines.join(u'\n');
}

// The columns of a missing table are not checked, because the whole table is listed. Names are
// compared in lower case on both sides, since SQLite matches column names without regard to case.
SchemaGaps findSchemaGaps(db::Database& db) {
    SchemaGaps gaps;
    for (const schema::Table& t : schema::tables()) {
        const QString name = QString::fromLatin1(t.name);
        if (!db.tableExists(name)) {
            gaps.tables << name;
            continue;
        }
        // One read of the table's columns: this runs at every start.
        QSet<QString> present;
        db::Statement columns(db, QStringLiteral("SELECT lower(name) FROM pragma_table_info(:table)"));
        columns.bind(":table", name);
        while (columns.step()) {
            present.insert(columns.text(0));
        }
        for (const schema::Field& f : t.fields) {
            if (!present.contains(QString::fromLatin1(f.name).toLower())) {
                gaps.columns << name + u'.' + QString::fromLatin1(f.name);
            }
        }
    }
    return gaps;
}

// The gaps are found before the transaction opens. Every listed column comes from a schema table's
// fields, so table() does not throw and f is not null here. A column is added with its type only.
void fillSchemaGaps(db::Database& db, const QString& firstUserName) {
    const SchemaGaps gaps = findSchemaGaps(db);
    db::Transaction tx(db);
    for (const QString& c : gaps.columns) {
        const auto parts = c.split(u'.');
        const schema::Field* f = schema::table(parts[0]).field(parts[1]);
        db.exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                    .arg(db::quotedName(parts[0]), db::quotedName(parts[1]), schema::sqlType(f->type)));
    }
    // On existing tables every index is re-issued; IF NOT EXISTS makes the ones already there
    // no-ops. This runs after the columns are added, so an index over a new column can be built.
    for (const schema::Table& t : schema::tables()) {
        if (gaps.tables.contains(QString::fromLatin1(t.name))) {
            schema::createTable(db, t);
            continue;
        }
        for (const schema::Index& index : t.indexes) {
            db.exec(schema::createIndexSql(t, index));
        }
    }
    seedNewTables(db, gaps.tables, firstUserName);
    // Owners are adopted only when the file table already existed: a file table created just now
    // has no rows to take owners from.
    if (gaps.tables.contains(QStringLiteral("user")) && !gaps.tables.contains(QStringLiteral("file"))) {
        adoptFileOwners(db, firstUserName);
    }
    tx.commit();
}

} // namespace tv
