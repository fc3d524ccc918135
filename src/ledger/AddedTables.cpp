#include "ledger/AddedTables.h"

#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "platform/db/UserVersion.h"

namespace tv {

namespace {

constexpr const char* kTables[] = {
    "CREATE TABLE IF NOT EXISTS reconciliation (ReconciliationID TEXT PRIMARY KEY NOT NULL, FileID TEXT, "
    "StatementDate TEXT, EndingBalance INTEGER, FinishedAt TEXT, UserID TEXT, UserName TEXT)",
    "CREATE INDEX IF NOT EXISTS reconciliation_FileID ON reconciliation (FileID, FinishedAt)",
    "CREATE TABLE IF NOT EXISTS reconciliation_row (ReconciliationID TEXT NOT NULL, "
    "RegisterID TEXT NOT NULL, PRIMARY KEY (ReconciliationID, RegisterID))",
    "CREATE TABLE IF NOT EXISTS reconcile_draft (FileID TEXT PRIMARY KEY NOT NULL, StatementDate TEXT, "
    "EndingBalance INTEGER)",
    "CREATE TABLE IF NOT EXISTS reconcile_tick (FileID TEXT NOT NULL, RegisterID TEXT NOT NULL, "
    "PRIMARY KEY (FileID, RegisterID))",
    "CREATE TABLE IF NOT EXISTS statement_balance (FileID TEXT PRIMARY KEY NOT NULL, StatementDate TEXT, "
    "Balance INTEGER, RecordedAt TEXT)",
};

} // namespace

void createAddedTables(db::Database& db) {
    {
        db::Statement st(db,
                         QStringLiteral("SELECT count(*) FROM main.sqlite_master WHERE type = 'table' AND "
                                        "name IN ('reconciliation', 'reconciliation_row', 'reconcile_draft', "
                                        "'reconcile_tick', 'statement_balance')"));
        if (st.step() && st.int64(0) == 5) {
            return;
        }
    }
    db::Transaction tx(db);
    for (const char* sql : kTables) {
        db.exec(QString::fromLatin1(sql));
    }
    db::writeUserVersion(db, QStringLiteral("reconciliation"), {1, 0});
    tx.commit();
}

void recordStatementBalance(db::Database& db, const QString& fileId, const StatementBalance& statement) {
    createAddedTables(db);
    db::Statement st(db, QStringLiteral("INSERT OR REPLACE INTO statement_balance "
                                        "(FileID, StatementDate, Balance, RecordedAt) "
                                        "VALUES (:file, :date, :balance, :at)"));
    st.bind(":file", fileId);
    st.bind(":date", statement.date);
    st.bind(":balance", statement.balance);
    st.bind(":at", statement.recorded.toString(Qt::ISODateWithMs));
    st.run();
}

std::optional<StatementBalance> lastStatementBalance(db::Database& db, const QString& fileId) {
    db::Statement st(db, QStringLiteral("SELECT StatementDate, Balance, RecordedAt FROM statement_balance "
                                        "WHERE FileID = :file AND typeof(Balance) = 'integer'"));
    st.bind(":file", fileId);
    if (!st.step() || !st.date(0).isValid()) {
        return std::nullopt;
    }
    return StatementBalance{st.date(0), Money::fromRaw(st.int64(1)),
                            QDateTime::fromString(st.text(2), Qt::ISODateWithMs)};
}

} // namespace tv
