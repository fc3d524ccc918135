#pragma once

#include "ledger/Money.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

namespace tv::db {
class Database;
}

namespace tv {

// A table that came after the fourteen of the ledger, kept apart from them so that every place that
// lists those stays as it was. Its columns named as a ledger table's key (FileID, RegisterID) hold
// that table's keys, which is how renumbering follows them.
struct AddedTable {
    const char* name;
    const char* create; // CREATE TABLE IF NOT EXISTS, then its indexes
    std::vector<const char*> indexes;
    // The ledger table whose rows these rows belong to: a copy of that table takes them along.
    const char* belongsTo;
};

// Every added table: reconciliations, the statement balance of the last import and each checkbook
// file's bank details. Upgrade, repair, Copy Data and Update Primary Keys read this list; a backup
// and a restore carry the whole database.
const std::vector<AddedTable>& addedTables();

// Makes the added tables that are missing, in one transaction: by the start-up's upgrade, by repair,
// and by whatever uses them, should that have failed.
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
