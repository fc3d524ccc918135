#pragma once

#include "ledger/Money.h"

#include <QDate>
#include <QString>
#include <QTime>
#include <memory>
#include <optional>

namespace tv::db {
class Database;
class Statement;
} // namespace tv::db

namespace tv {

// One row of the register table as the transaction dialog and the commands edit it.
struct TransactionRecord {
    QString registerId, fileId, payTypeId, payeeId, memoId;
    QDate transDate;
    QTime transTime;
    std::optional<qint64> checkNo;
    std::optional<Money> amount;
    QDate clearDate;
    QTime clearTime;
    std::optional<bool> expense;
    std::optional<bool> tag;
    bool print = false;
    QString note1, note2, note3;
    bool tax = false;
    QString categoryId, subcategoryId;
};

std::optional<TransactionRecord> loadTransaction(db::Database& db, const QString& registerId);
void insertTransaction(db::Database& db, const TransactionRecord& row);

// Inserts many rows through one prepared statement, for writes of thousands of rows.
class TransactionInserter {
public:
    explicit TransactionInserter(db::Database& db);
    ~TransactionInserter();
    void insert(const TransactionRecord& row);

private:
    std::unique_ptr<db::Statement> st_;
};
void updateTransaction(db::Database& db, const TransactionRecord& row);

// The next check number of a file: one more than the last check number by number order (or by
// date order with `byDate`), 1 when the file has none.
qint64 NextCheckNo(db::Database& db, const QString& fileId, bool byDate);

// NextCheckNo for many checks entered one after another: the file is read once, and each number
// handed out counts as entered on its date, as NextCheckNo would find it after the insert.
class CheckNumbering {
public:
    CheckNumbering(db::Database& db, const QString& fileId, bool byDate);
    qint64 take(const QDate& transDate);

private:
    bool byDate_;
    std::optional<QDate> lastDate_; // the date of the row whose number counts, when there is one
    qint64 last_ = 0;
};

// The pay type proposed for a new transaction: the one marked Default, else the first by name.
QString defaultPayTypeId(db::Database& db);
QString payTypeName(db::Database& db, const QString& payTypeId);
bool isCheckOrVoid(const QString& payTypeName);

// The sum of a transaction's splits; nothing when it has none.
std::optional<Money> splitTotal(db::Database& db, const QString& registerId);

// The payee memory: per user and payee, the memo and amount last used.
struct PayeeMemory {
    QString lookupId, memoId;
    std::optional<Money> amount;
};
std::optional<PayeeMemory> findPayeeMemory(db::Database& db, const QString& userId, const QString& payeeId);
// At Ok: the user's memory row for the payee takes the memo and amount as the autofill switches
// allow; a payee without one gets a new row with both.
void storePayeeMemory(db::Database& db, const QString& userId, const QString& payeeId, const QString& memoId,
                      const std::optional<Money>& amount, bool autofillMemo, bool autofillAmount);
// The pay type that "check" typed in any case stands for; empty when there is none.
QString checkPayTypeId(db::Database& db);

} // namespace tv
