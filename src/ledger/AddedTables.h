#pragma once

#include "ledger/Money.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

namespace tv::db {
class Database;
}

namespace tv {

// Tables that came after the fourteen of the ledger, kept apart from them so that every place that
// lists those (backup checks, repair, copy) stays as it was: reconciliations and the statement
// balance of the last import. Made, when missing, by the start-up's upgrade in one transaction, and
// by whatever uses them, should that have failed.
void createAddedTables(db::Database& db);

// A bank statement's closing balance and the day it was struck.
struct StatementBalance {
    QDate date;
    Money balance;
    QDateTime recorded; // when the import that carried it finished
};

// The statement balance the last import of a bank file carried, kept per checkbook file. Recording
// makes the tables when missing; reading expects them.
void recordStatementBalance(db::Database& db, const QString& fileId, const StatementBalance& statement);
std::optional<StatementBalance> lastStatementBalance(db::Database& db, const QString& fileId);

} // namespace tv
