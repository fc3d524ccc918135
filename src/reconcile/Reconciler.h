#pragma once

#include "ledger/Money.h"

#include <QDate>
#include <QDateTime>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace tv::db {
class Database;
}

namespace tv {
class Clock;
}

namespace tv::reconcile {

// What a reconciliation works on: the current file and user, and the clock for the cleared date.
struct Place {
    db::Database& db;
    QString fileId;
    QString userId;
    QString userName;
    const Clock& clock;
};

// The statement the user reconciles against: its last day and its ending balance.
struct Statement {
    QDate date;
    Money balance;
    friend bool operator==(const Statement&, const Statement&) = default;
};

// An uncleared transaction that the statement may list.
struct Row {
    QString registerId;
    QDate date;
    std::optional<qint64> checkNo;
    QString payType, payee, memo;
    Money amount; // a magnitude, as stored
    bool expense = false;
    bool ticked = false;
    // What clearing it does to the bank balance.
    Money effect() const { return expense ? -amount : amount; }
};

// Where the window starts: the statement kept by Later; else a statement balance imported after the
// last reconciliation; else a month after the last reconciliation at its ending balance; else today
// at the bank balance. Reads the tables a Reconciler makes when missing.
Statement proposedStatement(const Place& place);

// The bank balance: the beginning balance and every cleared transaction of the file, counted as the
// register counts them (a void expense nowhere; an amount that cannot be read is left out).
Money clearedBalance(db::Database& db, const QString& fileId);

// One visit to the reconcile window: the uncleared rows up to the statement date with their ticks,
// and the totals kept as each tick changes.
class Reconciler {
public:
    explicit Reconciler(Place place);

    // Reads the uncleared rows up to the statement's date. The first read ticks what Later kept;
    // later reads keep every tick, also of rows an earlier date leaves out.
    void load(const Statement& statement);
    void setBalance(Money balance) { statement_.balance = balance; }

    const std::vector<Row>& rows() const { return rows_; }
    const Statement& statement() const { return statement_; }
    void setTicked(std::size_t row, bool ticked);
    std::size_t tickedCount() const { return tickedCount_; }

    Money clearedBefore() const { return clearedBefore_; }
    // The bank balance with the ticked rows cleared.
    Money cleared() const { return clearedBefore_ + tickedSum_; }
    // The statement's balance less the cleared balance: zero when they agree.
    Money difference() const { return statement_.balance - cleared(); }

    // Keeps the statement and the ticks for the next visit.
    void keepForLater();
    // Clears every ticked row (today, now) and records the reconciliation, in one transaction; the
    // ticks kept by Later are dropped. Refused (false, nothing written) while the difference is not zero.
    // Fills `clearedIds` with the transactions it cleared.
    bool finish(QStringList& clearedIds);
    // A transaction of `difference()` dated the statement's day, payee "Balance Adjustment", ticked.
    // Returns its identifier.
    QString addAdjustment(const QString& payTypeId, const QString& categoryId);

private:
    Place place_;
    Statement statement_;
    std::vector<Row> rows_;
    // Ticks of rows that a read may not list (kept by Later, or past the statement date now chosen).
    QSet<QString> carried_;
    bool loaded_ = false;
    Money clearedBefore_;
    Money tickedSum_;
    std::size_t tickedCount_ = 0;
};

// A finished reconciliation as the list shows it.
struct Finished {
    QString id;
    QDate statementDate;
    Money endingBalance;
    QDateTime when;
    QString userName;
    int rows = 0;
};

// The file's reconciliations, the last first.
std::vector<Finished> finishedReconciliations(db::Database& db, const QString& fileId);
// Unclears the rows the last reconciliation cleared and forgets it, in one transaction; returns them.
QStringList undoLastReconciliation(db::Database& db, const QString& fileId);

} // namespace tv::reconcile
