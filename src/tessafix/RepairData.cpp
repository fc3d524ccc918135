/*
 * Runs the "Repair Data" command. run makes missing tables (creating the database when needed),
 * takes a backup, upgrades, then repairs. createMissingTables writes each new table's version.
 * upgrade renames the register's old column, sets the register back to 4.0, and runs the upgrade
 * steps and the clean-ups. repairTables closes the connection while backup::repairDataFolder
 * works, then shows that call's table errors and a summary built by reportText.
 */
#include "tessafix/RepairData.h"

#include "backup/Repair.h"
#include "ledger/AddedTables.h"
#include "ledger/Schema.h"
#include "ledger/Upgrade.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/db/UserVersion.h"
#include "platform/prompt/ErrorLog.h"
#include "platform/prompt/Prompter.h"
#include "tessafix/BackupData.h"
#include "tessafix/UtilitySession.h"

#include <QDir>

namespace tv::tessafix {

namespace {

// The register steps of the upgrade that the data utility runs again; later ones are left to the
// main program's next start.
constexpr int kRepairUpgradeSteps = 6;
// The most unreadable values listed by name; the rest are only counted.
constexpr int kUnreadableShown = 20;

} // namespace

// Nothing is committed until every missing table is made and createAddedTables has run, which it
// does even when no table was missing.
QStringList RepairData::createMissingTables(db::Database& db) {
    QStringList created;
    db::Transaction tx(db);
    for (const schema::Table& t : schema::tables()) {
        const QString name = QString::fromLatin1(t.name);
        if (!db.tableExists(name)) {
            schema::createTable(db, t);
            db::writeUserVersion(db, name, {4, name == QLatin1String("register") ? 8 : 6});
            created << name;
        }
    }
    createAddedTables(db);
    tx.commit();
    return created;
}

// Only the DbError of the rename and version write is caught and shown; the upgrade and clean-ups
// still run after it. Errors from upgradeTables or cleanUpTables propagate.
void RepairData::upgrade(db::Database& db) {
    try {
        db::Transaction tx(db);
        renameOldColumn(db, QStringLiteral("register"), QStringLiteral("Select"), QStringLiteral("Tag"));
        db::writeUserVersion(db, QStringLiteral("register"), {4, 0});
        tx.commit();
    } catch (const db::DbError& e) {
        logError("repair upgrade:", e);
        s_.prompter().error(tr("Error: ") + e.message());
    }
    upgradeTables(db, kRepairUpgradeSteps);
    cleanUpTables(db);
}

// Sections come in this order: integrity problems, tables created, unreadable values. Example:
// with 25 unreadable values, 20 lines are listed, then "... and 5 more.". The backup copy line is
// added only when another section has text.
QString RepairData::reportText(const backup::RepairReport& report) {
    QStringList lines;
    if (!report.integrityProblems.isEmpty()) {
        lines << tr("The integrity check found:") << report.integrityProblems;
    }
    if (!report.created.empty()) {
        lines << report.created.describe();
    }
    if (!report.unreadable.empty()) {
        lines << tr("These values cannot be read (table, record, field, value):");
        for (std::size_t i = 0; i < report.unreadable.size() && i < kUnreadableShown; ++i) {
            const auto& u = report.unreadable[i];
            lines << QStringLiteral("%1, %2, %3, %4").arg(u.table, u.key, u.field, u.stored);
        }
        if (report.unreadable.size() > kUnreadableShown) {
            lines << tr("... and %1 more.").arg(report.unreadable.size() - kUnreadableShown);
        }
    }
    if (lines.isEmpty()) {
        return {};
    }
    lines << tr("The database as it was before the repair is kept in %1.")
                 .arg(QDir::toNativeSeparators(report.backupCopy));
    return lines.join(QLatin1Char('\n'));
}

void RepairData::repairTables(UtilitySession& session) {
    backup::RepairReport report;
    // Any exception from the repair propagates after the connection is opened again.
    session.withConnectionClosed([&] {
        report = backup::repairDataFolder(
            session.folders().data, [&](double done, const QString&) { session.progress(int(done * 100)); });
    });
    // Each table error is its own message, shown before the summary.
    for (const QString& error : report.tableErrors) {
        session.prompter().error(error);
    }
    const QString text = reportText(report);
    if (!text.isEmpty()) {
        session.prompter().information(text);
    }
    session.progress(100);
}

void RepairData::run() {
    // Made before the backup, so the backup holds the new empty tables, and s_.db() is set for
    // upgrade.
    createMissingTables(s_.openOrCreate());
    if (BackupData(s_).make().isEmpty()) {
        return;
    }
    upgrade(*s_.db());
    repairTables(s_);
    s_.prompter().information(tr("Finished Repairing Data Files."));
}

} // namespace tv::tessafix
