/*
 * Lists the tables kept beside the ledger's own and makes them on demand, and stores one closing
 * statement balance per checkbook file. `addedTables` builds its list once. `createAddedTables`
 * checks every name and, only when at least one is missing, runs every CREATE and index statement
 * plus two version entries in one transaction. `recordStatementBalance` calls it first so that its
 * write never meets a missing table, while `lastStatementBalance` reads without creating anything.
 */
#include "ledger/AddedTables.h"

#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "platform/db/UserVersion.h"

namespace tv {

// The list is a function-local static, built on the first call; every later call returns the same
// vector.
const std::vector<AddedTable>& addedTables() {
    // Each entry gives the name, its create statement, its index statements and the ledger table
    // whose rows own its rows: the reconciliation tables hang off register, and statement_balance
    // and bank_details off file.
    static const std::vector<AddedTable> tables{
        {"reconciliation",
         "CREATE TABLE IF NOT EXISTS reconciliation (ReconciliationID TEXT PRIMARY KEY NOT NULL, FileID "
         "TEXT, "
         "StatementDate TEXT, EndingBalance INTEGER, FinishedAt TEXT, UserID TEXT, UserName TEXT)",
         {"CREATE INDEX IF NOT EXISTS reconciliation_FileID ON reconciliation (FileID, FinishedAt)"},
         "register"},
        {"reconciliation_row",
         "CREATE TABLE IF NOT EXISTS reconciliation_row (ReconciliationID TEXT NOT NULL, "
         "RegisterID TEXT NOT NULL, PRIMARY KEY (ReconciliationID, RegisterID))",
         {},
         "register"},
        {"reconcile_draft",
         "CREATE TABLE IF NOT EXISTS reconcile_draft (FileID TEXT PRIMARY KEY NOT NULL, StatementDate TEXT, "
         "EndingBalance INTEGER)",
         {},
         "register"},
        {"reconcile_tick",
         "CREATE TABLE IF NOT EXISTS reconcile_tick (FileID TEXT NOT NULL, RegisterID TEXT NOT NULL, "
         "PRIMARY KEY (FileID, RegisterID))",
         {},
         "register"},
        {"statement_balance",
         "CREATE TABLE IF NOT EXISTS statement_balance (FileID TEXT PRIMARY KEY NOT NULL, StatementDate "
         "TEXT, "
         "Balance INTEGER, RecordedAt TEXT)",
         {},
         "file"},
        {"bank_details",
         "CREATE TABLE IF NOT EXISTS bank_details (FileID TEXT PRIMARY KEY NOT NULL, HolderName TEXT, "
         "HolderAddress1 TEXT, HolderAddress2 TEXT, BankName TEXT, RoutingNumber TEXT, AccountNumber TEXT, "
         "RoutingFraction TEXT)",
         {},
         "file"},
    };
    return tables;
}

void createAddedTables(db::Database& db) {
    bool missing = false;
    for (const AddedTable& t : addedTables()) {
        // The `||` stops calling `tableExists` once one missing table has been found.
        missing = missing || !db.tableExists(QString::fromLatin1(t.name));
    }
    if (!missing) {
        return;
    }
    db::Transaction tx(db);
    // Every table is run, not only the missing ones; IF NOT EXISTS turns those already present
    // into no-ops.
    for (const AddedTable& t : addedTables()) {
        db.exec(QString::fromLatin1(t.create));
        for (const char* index : t.indexes) {
            db.exec(QString::fromLatin1(index));
        }
    }
    // Both version entries are written as 1.0 whenever any added table was missing, and they are
    // committed together with the tables.
    db::writeUserVersion(db, QStringLiteral("reconciliation"), {1, 0});
    db::writeUserVersion(db, QStringLiteral("bank_details"), {1, 0});
    tx.commit();
}

void recordStatementBalance(db::Database& db, const QString& fileId, const StatementBalance& statement) {
    createAddedTables(db);
    // FileID is the primary key, so OR REPLACE keeps one row per file, and a later import's
    // balance overwrites the earlier one.
    db::Statement st(db, QStringLiteral("INSERT OR REPLACE INTO statement_balance "
                                        "(FileID, StatementDate, Balance, RecordedAt) "
                                        "VALUES (:file, :date, :balance, :at)"));
    st.bind(":file", fileId);
    st.bind(":date", statement.date);
    st.bind(":balance", statement.balance);
    // Stored as ISO text with milliseconds, the same format `lastStatementBalance` parses back.
    st.bind(":at", statement.recorded.toString(Qt::ISODateWithMs));
    st.run();
}

std::optional<StatementBalance> lastStatementBalance(db::Database& db, const QString& fileId) {
    // Rows whose Balance is not an integer, such as NULL or text, are skipped as though there were
    // no row.
    db::Statement st(db, QStringLiteral("SELECT StatementDate, Balance, RecordedAt FROM statement_balance "
                                        "WHERE FileID = :file AND typeof(Balance) = 'integer'"));
    st.bind(":file", fileId);
    // Having no row, or a StatementDate that does not read as a valid date, yields nothing.
    if (!st.step() || !st.date(0).isValid()) {
        return std::nullopt;
    }
    // An unparseable RecordedAt still returns a balance, with an invalid `recorded` time.
    return StatementBalance{st.date(0), Money::fromRaw(st.int64(1)),
                            QDateTime::fromString(st.text(2), Qt::ISODateWithMs)};
}

} // namespace tv
