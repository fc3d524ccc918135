/*
 * Repairs the data folder's database on its own connection and reports what it found. Before
 * anything changes, repairDataFolder keeps a copy and runs the integrity check. Only then does it
 * fill schema gaps, add tables, reindex every table, vacuum, and scan for stored values that
 * cannot be read as their field's type. The scan builds one SQL condition per typed field and
 * lists every row that matches it. describeRepair turns the RepairReport into the text the user is
 * shown.
 */
#include "backup/Repair.h"

#include "backup/Backup.h"
#include "ledger/AddedTables.h"
#include "ledger/Folders.h"
#include "ledger/Money.h"
#include "ledger/Schema.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Statement.h"
#include "platform/prompt/ErrorLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace tv::backup {

namespace {

// The condition under which a stored value of the field cannot be read as its type.
QString unreadableCondition(const schema::Field& f) {
    const QString c = db::quotedName(QString::fromLatin1(f.name));
    switch (f.type) {
    case schema::FieldType::Money:
        // Amounts must be stored as integers within ±kMaxEnteredRaw. A stored 12.5 (real) or
        // '12.50' (text) fails the typeof test.
        return QStringLiteral("typeof(%1) NOT IN ('integer','null') OR %1 > %2 OR %1 < -%2")
            .arg(c)
            .arg(Money::kMaxEnteredRaw);
    case schema::FieldType::Integer:
        return QStringLiteral("typeof(%1) NOT IN ('integer','null')").arg(c);
    case schema::FieldType::Boolean:
        return QStringLiteral("typeof(%1) NOT IN ('integer','null') OR %1 NOT IN (0, 1)").arg(c);
    case schema::FieldType::Date:
        // date() alone gives back "2026-02-30" as it is; a modifier makes it a real day.
        return QStringLiteral("%1 <> '' AND (typeof(%1) <> 'text' OR date(%1, '+0 days') IS NOT %1)").arg(c);
    case schema::FieldType::Time:
        // time() rewrites or rejects anything not already in its own form: '12:00' comes back as
        // '12:00:00', so it is listed.
        return QStringLiteral("%1 <> '' AND (typeof(%1) <> 'text' OR time(%1) IS NOT %1)").arg(c);
    case schema::FieldType::Text:
    case schema::FieldType::Blob:
        // Text and blob fields get no condition, and listUnreadable skips them.
        break;
    }
    return {};
}

// What names a row for its user: a transaction by its date, payee and file, anything else by its key.
QString rowDescription(const QString& table) {
    if (table == QLatin1String("register")) {
        // The subqueries rely on the alias t, which listUnreadable gives the scanned table.
        return QStringLiteral(
            "ifnull(CAST(TransDate AS TEXT), '') || ', ' || ifnull((SELECT Payee FROM payee p "
            "WHERE p.PayeeID = t.PayeeID), '') || ', ' || ifnull((SELECT FileName FROM "
            "\"file\" f WHERE f.FileID = t.FileID), '')");
    }
    // The empty description makes describeRepair name these rows by key.
    return QStringLiteral("''");
}

void listUnreadable(db::Database& db, const schema::Table& t, std::vector<UnreadableValue>& out) {
    const QString table = QString::fromLatin1(t.name);
    // The table's first schema field is taken as the row's key.
    const QString key = db::quotedName(QString::fromLatin1(t.fields.front().name));
    const QString row = rowDescription(table);
    for (const schema::Field& f : t.fields) {
        const QString condition = unreadableCondition(f);
        // Columns the schema has but this database lacks are skipped rather than failing the
        // query.
        if (condition.isEmpty() || !db.columnExists(table, QString::fromLatin1(f.name))) {
            continue;
        }
        // The five arguments fill %1 to %5 in order: key, field, table, condition, row
        // description. Rows come out ordered by key.
        db::Statement st(db, QStringLiteral("SELECT %1, CAST(%2 AS TEXT), %5 FROM %3 t WHERE %4 ORDER BY %1")
                                 .arg(key, db::quotedName(QString::fromLatin1(f.name)), db::quotedName(table),
                                      condition, row));
        while (st.step()) {
            out.push_back({table, st.text(0), QString::fromLatin1(f.name), st.text(1), st.text(2)});
        }
    }
}

QStringList integrityProblems(db::Database& db) {
    QStringList problems;
    // At most 100 messages are returned; a sound database gives one row, "ok", which is dropped.
    db::Statement st(db, QStringLiteral("PRAGMA integrity_check(100)"));
    while (st.step()) {
        if (st.text(0) != QLatin1String("ok")) {
            problems << st.text(0);
        }
    }
    return problems;
}

QStringList tablesFound(db::Database& db) {
    QStringList names;
    // The underscore is escaped because LIKE treats it as a wildcard; this leaves out only
    // SQLite's own tables.
    db::Statement st(db, QStringLiteral("SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT "
                                        "LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name"));
    while (st.step()) {
        names << st.text(0);
    }
    return names;
}

// The copy kept beside the database; a snapshot when the engine can read the file, else its bytes.
QString keepCopy(db::Database& db, const QString& dataFolder) {
    // The same name is used by every repair, so a later repair replaces the earlier copy.
    const QString copy = QDir(dataFolder).filePath(QStringLiteral("tessavorn-before-repair.db"));
    try {
        snapshotDatabase(db, copy);
    } catch (const db::DbError& e) {
        logError("repair", e);
        // QFile::copy does not overwrite, so any partial snapshot is removed first. If the byte
        // copy fails too, the original DbError is rethrown.
        QFile::remove(copy);
        if (!QFile::copy(databasePath(dataFolder), copy)) {
            throw;
        }
        keepToOwner(copy);
    }
    return copy;
}

QString defaultUserName() {
    // Cut to 30 characters; "User" when USER is unset or empty.
    const QString login = qEnvironmentVariable("USER").left(30);
    return login.isEmpty() ? QStringLiteral("User") : login;
}

void reindexTables(db::Database& db, RepairReport& report, const RepairProgress& progress) {
    const QStringList tables = tablesFound(db);
    // One share is left over for the final call: with 3 tables, step is 0.25 and the loop reports
    // 25%, 50% and 75%, and repairDataFolder then reports 100%.
    const double step = tables.isEmpty() ? 1.0 : 1.0 / (tables.size() + 1);
    double done = 0;
    for (const QString& t : tables) {
        try {
            db.exec(QStringLiteral("REINDEX %1").arg(db::quotedName(t)));
        } catch (const db::DbError& e) {
            logError("repair", e);
            // A failing table is recorded and the loop goes on with the next.
            report.tableErrors << t + QStringLiteral(": ") + e.message();
        }
        done += step;
        if (progress) {
            progress(
                done,
                QCoreApplication::translate("tv::backup::Repair", "Repairing %1%").arg(qRound(done * 100)));
        }
    }
}

} // namespace

std::vector<UnreadableValue> findUnreadableValues(db::Database& db) {
    std::vector<UnreadableValue> out;
    for (const schema::Table& t : schema::tables()) {
        if (db.tableExists(QString::fromLatin1(t.name))) {
            listUnreadable(db, t, out);
        }
    }
    return out;
}

RepairReport repairDataFolder(const QString& dataFolder, const RepairProgress& progress) {
    if (progress) {
        progress(0, QCoreApplication::translate("tv::backup::Repair", "Repairing Database"));
    }
    db::Database db(databasePath(dataFolder), db::Database::Mode::OpenExisting);
    RepairReport report;
    report.backupCopy = keepCopy(db, dataFolder);
    // The integrity check runs before any change, so it reports the database as it was found.
    report.integrityProblems = integrityProblems(db);
    // Gaps are recorded before fillSchemaGaps, so the report lists what was missing and then made.
    report.created = findSchemaGaps(db);
    fillSchemaGaps(db, defaultUserName());
    createAddedTables(db);
    reindexTables(db, report, progress);
    try {
        db.exec(QStringLiteral("VACUUM"));
    } catch (const db::DbError& e) {
        logError("repair", e);
        // A VACUUM failure is recorded with no table name.
        report.tableErrors << e.message();
    }
    // The scan runs last, on the repaired database, so fields added empty by the repair are
    // included.
    report.unreadable = findUnreadableValues(db);
    if (progress) {
        progress(1, QCoreApplication::translate("tv::backup::Repair", "Repairing 100%"));
    }
    return report;
}

QString describeRepair(const RepairReport& report) {
    QStringList lines;
    if (!report.integrityProblems.isEmpty()) {
        lines << QCoreApplication::translate("tv::backup::Repair", "The integrity check found:")
              << report.integrityProblems << QString();
    }
    if (!report.created.empty()) {
        lines << QCoreApplication::translate("tv::backup::Repair", "Made again, empty:")
              << report.created.describe() << QString();
    }
    if (!report.tableErrors.isEmpty()) {
        lines << QCoreApplication::translate("tv::backup::Repair", "Could not be rebuilt:")
              << report.tableErrors << QString();
    }
    if (!report.unreadable.empty()) {
        lines << QCoreApplication::translate("tv::backup::Repair",
                                             "These values cannot be read; correct them in the register:");
        for (const UnreadableValue& u : report.unreadable) {
            // A register row is named by its date, payee and file; any other row by its key.
            const QString where = u.row.isEmpty() ? u.key : u.row;
            lines << QCoreApplication::translate("tv::backup::Repair", "%1 (%2): %3 holds \"%4\"")
                         .arg(u.table, where, u.field, u.stored);
        }
        lines << QString();
    }
    // The line naming the kept copy is added only when there is something else to report.
    if (lines.isEmpty()) {
        return {};
    }
    lines << QCoreApplication::translate("tv::backup::Repair",
                                         "The database as it was before the repair is kept in %1.")
                 .arg(QDir::toNativeSeparators(report.backupCopy));
    return lines.join(u'\n');
}

} // namespace tv::backup
