/*
 * Brings each known table of an older database to the present layout inside one transaction. For
 * each table it adds the listed missing columns, renames old columns, rebuilds the indexes and
 * stamps version 4.9. run asks first and insists on a BackupData backup before changing anything;
 * fix does the work and reports a percent after each table.
 */
#include "tessafix/FixIndexes.h"

#include "ledger/Upgrade.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/db/UserVersion.h"
#include "platform/prompt/Prompter.h"
#include "tessafix/BackupData.h"
#include "tessafix/TableSteps.h"
#include "tessafix/UtilitySession.h"

#include <array>
#include <vector>

namespace tv::tessafix {

namespace {

// An old column name and the name it takes now.
struct Rename {
    const char* from;
    const char* to;
};

// What each table may lack from older layouts. Widening Memo and Payee to 100 characters has
// nothing to do here: a SQLite text column has no width.
struct TableFix {
    const char* table;
    std::vector<const char*> columns;
    std::vector<Rename> renames;
    // The percent reported once this table is done, whether or not the table exists.
    int progressAfter;
};

const std::vector<TableFix>& tableFixes() {
    static const std::vector<TableFix> fixes{
        {"category", {}, {}, 7},
        {"check", {}, {}, 14},
        {"checkupdate", {}, {}, 21},
        {"due", {"CategoryID", "SubcategoryID", "Tax"}, {}, 28},
        {"file", {"Balance"}, {}, 35},
        {"lookup", {"UserID"}, {}, 42},
        {"memo", {}, {{"Memo2", "Description1"}, {"Memo3", "Description2"}, {"Memo4", "Description3"}}, 49},
        {"payee", {"Payee2", "Payee3", "Payee4"}, {}, 57},
        {"paytype", {}, {}, 64},
        {"register",
         {"Bank", "Balance", "CategoryID", "SubcategoryID", "Tax", "Note1", "Note2", "Note3", "TransTime",
          "ClearTime", "IncomeCalc", "ExpenseCalc"},
         {{"Select", "Tag"}},
         71},
        {"reoccur", {"CategoryID", "SubcategoryID", "Tax"}, {}, 78},
        {"split", {}, {}, 85},
        {"subcategory", {}, {}, 92},
        {"user", {"FileID"}, {}, 100},
    };
    return fixes;
}

void fixTable(db::Database& db, const TableFix& fix) {
    const QString table = QString::fromLatin1(fix.table);
    // Each column step is wrapped on its own in passingOverErrors; the index rebuild and the
    // version stamp come after all of them.
    for (const char* column : fix.columns) {
        passingOverErrors(db, [&] { addMissingColumn(db, table, QString::fromLatin1(column)); });
    }
    for (const Rename& r : fix.renames) {
        passingOverErrors(
            db, [&] { renameOldColumn(db, table, QString::fromLatin1(r.from), QString::fromLatin1(r.to)); });
    }
    rebuildIndexes(db, table);
    db::writeUserVersion(db, table, {4, 9});
}

} // namespace

void FixIndexes::fix(db::Database& db, const std::function<void(int)>& progress) {
    db::Transaction tx(db);
    for (const TableFix& f : tableFixes()) {
        if (db.tableExists(QString::fromLatin1(f.table))) {
            fixTable(db, f);
        }
        // Progress is reported for absent tables too, so the values still reach 100.
        if (progress) {
            progress(f.progressAfter);
        }
    }
    tx.commit();
}

void FixIndexes::run() {
    Prompter& p = s_.prompter();
    if (!p.askYesNo(
            tr("This will add missing indexes. Make sure Tessavorn is closed. Do you want to continue?"))) {
        return;
    }
    p.information(tr("A Backup will be made first. Click OK and choose a location for a backup to be made."));
    // make returns empty both for a cancelled folder choice and for missing data. In the second
    // case it has already shown an error and asked the program to end, so this message appears
    // only for a cancel.
    if (BackupData(s_).make().isEmpty()) {
        if (!s_.endRequested()) {
            p.error(tr("Error creating backup! Backup required before adding indexes"));
        }
        return;
    }
    fix(*s_.db(), [this](int percent) { s_.progress(percent); });
    p.information(tr("Finished adding indexes."));
    // The bar is set to 100 after the closing message.
    s_.progress(100);
}

} // namespace tv::tessafix
