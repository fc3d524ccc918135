/*
 * Runs one reconciliation against the register. load reads the uncleared rows up to the statement
 * date with their ticks, and setTicked keeps the ticked sum and count in step. The cleared balance
 * read at load plus that sum gives the difference to the statement. keepForLater saves the
 * statement and ticks to the draft tables that the first load and proposedStatement read back.
 * finish clears the ticked rows and records them under a new reconciliation, and
 * undoLastReconciliation reverses the newest such record.
 */
#include "reconcile/Reconciler.h"

#include "entry/LookupLists.h"
#include "entry/Transaction.h"
#include "ledger/AddedTables.h"
#include "ledger/Clock.h"
#include "ledger/RecordId.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"

#include <sqlite3.h>

namespace tv::reconcile {

namespace {

// A void expense changes neither balance, so the bank never lists it.
const QString kCounts =
    QStringLiteral("(COALESCE(r.Expense, 0) = 0 OR r.PayTypeID IS NULL OR r.PayTypeID NOT IN "
                   "(SELECT PaytypeID FROM paytype WHERE Paytype = 'Void' AND PaytypeID IS NOT NULL))");

// The newest finished reconciliation: its statement day, ending balance and finish time.
struct LastFinished {
    QDate date;
    Money balance;
    QDateTime when;
};

std::optional<LastFinished> lastFinished(db::Database& db, const QString& fileId) {
    db::Statement st(db,
                     QStringLiteral("SELECT StatementDate, EndingBalance, FinishedAt FROM reconciliation "
                                    "WHERE FileID = :file ORDER BY FinishedAt DESC, ReconciliationID DESC "
                                    "LIMIT 1"));
    st.bind(":file", fileId);
    if (!st.step()) {
        return std::nullopt;
    }
    // FinishedAt is read in the same ISO form with milliseconds that finish writes.
    return LastFinished{st.date(0), Money::fromRaw(st.int64(1)),
                        QDateTime::fromString(st.text(2), Qt::ISODateWithMs)};
}

std::optional<Statement> draft(db::Database& db, const QString& fileId) {
    db::Statement st(db, QStringLiteral("SELECT StatementDate, EndingBalance FROM reconcile_draft "
                                        "WHERE FileID = :file AND typeof(EndingBalance) = 'integer'"));
    st.bind(":file", fileId);
    if (!st.step() || !st.date(0).isValid()) {
        return std::nullopt;
    }
    return Statement{st.date(0), Money::fromRaw(st.int64(1))};
}

QSet<QString> keptTicks(db::Database& db, const QString& fileId) {
    db::Statement st(db, QStringLiteral("SELECT RegisterID FROM reconcile_tick WHERE FileID = :file"));
    st.bind(":file", fileId);
    QSet<QString> ticks;
    while (st.step()) {
        ticks.insert(st.text(0));
    }
    return ticks;
}

void dropDraft(db::Database& db, const QString& fileId) {
    // Both the draft head and its ticks are deleted, so a later first load starts with no kept
    // ticks.
    for (const char* table : {"reconcile_draft", "reconcile_tick"}) {
        db::Statement st(db, QStringLiteral("DELETE FROM %1 WHERE FileID = :file").arg(QLatin1String(table)));
        st.bind(":file", fileId);
        st.run();
    }
}

// Column order follows the SELECT in Reconciler::load.
Row readRow(const db::Statement& st) {
    Row r;
    r.registerId = st.text(0);
    r.date = st.date(1);
    if (!st.isNull(2)) {
        r.checkNo = st.int64(2);
    }
    r.payType = st.text(3);
    r.payee = st.text(4);
    r.memo = st.text(5);
    r.amount = Money::fromRaw(st.int64(6));
    // A null Expense reads as a deposit, the same way the queries' CASE and COALESCE count it.
    r.expense = st.boolean(7).value_or(false);
    return r;
}

QString payeeNamed(db::Database& db, const QString& name) {
    db::Statement st(db,
                     QStringLiteral("SELECT PayeeID FROM payee WHERE Payee = :name COLLATE NOCASE LIMIT 1"));
    st.bind(":name", name);
    // Matches a payee by name without regard to case, and adds one through addListItem when none
    // is found.
    return st.step() ? st.text(0) : addListItem(db, ListKind::Payee, name, true);
}

} // namespace

Money clearedBalance(db::Database& db, const QString& fileId) {
    db::Statement begin(db, QStringLiteral("SELECT BeginBal FROM file WHERE FileID = :file "
                                           "AND typeof(BeginBal) = 'integer'"));
    begin.bind(":file", fileId);
    // A file without an integer beginning balance starts from zero.
    const Money start = begin.step() ? Money::fromRaw(begin.int64(0)) : Money();
    // The engine sums exactly; a sum past its integers is its error, shown as any other.
    db::Statement st(db, QStringLiteral("SELECT SUM(CASE WHEN r.Expense THEN -r.Amount ELSE r.Amount END) "
                                        "FROM register r WHERE r.FileID = :file AND r.ClearDate IS NOT NULL "
                                        "AND typeof(r.Amount) = 'integer' AND ") +
                             kCounts);
    st.bind(":file", fileId);
    // SUM gives null when no cleared row qualifies, and the beginning balance alone is then the
    // answer.
    return st.step() && !st.isNull(0) ? start + Money::fromRaw(st.int64(0)) : start;
}

Statement proposedStatement(const Place& place) {
    if (const auto kept = draft(place.db, place.fileId)) {
        return *kept;
    }
    const auto last = lastFinished(place.db, place.fileId);
    const auto imported = lastStatementBalance(place.db, place.fileId);
    // An imported balance wins only when it was recorded after the last finish, or when nothing
    // has been finished yet.
    if (imported && (!last || imported->recorded > last->when)) {
        return {imported->date, imported->balance};
    }
    if (last && last->date.isValid()) {
        // A month after the last statement day, at the last ending balance.
        return {last->date.addMonths(1), last->balance};
    }
    return {place.clock.today(), clearedBalance(place.db, place.fileId)};
}

Reconciler::Reconciler(Place place) : place_(std::move(place)) {
    // Makes the draft and reconciliation tables that the queries below need, when they are
    // missing.
    createAddedTables(place_.db);
}

void Reconciler::load(const Statement& statement) {
    // Folding the current ticks into carried_ before reading keeps the ticks of rows that a nearer
    // statement date leaves out. An untick removes the id, so the tick does not come back.
    if (loaded_) {
        for (const Row& r : rows_) {
            if (r.ticked) {
                carried_.insert(r.registerId);
            } else {
                carried_.remove(r.registerId);
            }
        }
    } else {
        carried_ = keptTicks(place_.db, place_.fileId);
    }
    const QSet<QString>& ticks = carried_;
    db::Statement st(place_.db,
                     QStringLiteral("SELECT r.RegisterID, r.TransDate, r.CheckNo, "
                                    "(SELECT Paytype FROM paytype WHERE PaytypeID = r.PayTypeID), "
                                    "(SELECT Payee FROM payee WHERE PayeeID = r.PayeeID), "
                                    "(SELECT Memo FROM memo WHERE MemoID = r.MemoID), r.Amount, r.Expense "
                                    "FROM register r WHERE r.FileID = :file AND r.ClearDate IS NULL "
                                    "AND (r.TransDate IS NULL OR r.TransDate <= :date) "
                                    "AND typeof(r.Amount) = 'integer' AND ") +
                         kCounts + QStringLiteral(" ORDER BY r.TransDate, r.TransTime, r.RegisterID"));
    st.bind(":file", place_.fileId);
    st.bind(":date", statement.date);
    std::vector<Row> rows;
    Money sum;
    std::size_t count = 0;
    while (st.step()) {
        Row r = readRow(st);
        // Ticks come only from carried_, so a row first listed after a date change starts
        // unticked.
        r.ticked = ticks.contains(r.registerId);
        if (r.ticked) {
            sum += r.effect();
            ++count;
        }
        rows.push_back(std::move(r));
    }
    // The cleared balance is read again at each load, so clears made since the last read are
    // counted.
    clearedBefore_ = clearedBalance(place_.db, place_.fileId);
    rows_ = std::move(rows);
    tickedSum_ = sum;
    tickedCount_ = count;
    statement_ = statement;
    loaded_ = true;
}

void Reconciler::setTicked(std::size_t row, bool ticked) {
    Row& r = rows_.at(row);
    if (r.ticked == ticked) {
        return;
    }
    // Ticking a withdrawal of 40 adds its effect of -40, which lowers cleared() by 40 and raises
    // difference() by 40. The early return above keeps a repeated tick from counting twice.
    tickedSum_ = ticked ? tickedSum_ + r.effect() : tickedSum_ - r.effect();
    tickedCount_ = ticked ? tickedCount_ + 1 : tickedCount_ - 1;
    r.ticked = ticked;
}

void Reconciler::keepForLater() {
    // The old draft is dropped and the new one written in one transaction.
    db::Transaction tx(place_.db);
    dropDraft(place_.db, place_.fileId);
    db::Statement head(place_.db, QStringLiteral("INSERT INTO reconcile_draft (FileID, StatementDate, "
                                                 "EndingBalance) VALUES (:file, :date, :balance)"));
    head.bind(":file", place_.fileId);
    head.bind(":date", statement_.date);
    head.bind(":balance", statement_.balance);
    head.run();
    // A row that the table's constraints reject is skipped instead of failing the save.
    db::Statement tick(place_.db, QStringLiteral("INSERT OR IGNORE INTO reconcile_tick (FileID, RegisterID) "
                                                 "VALUES (:file, :id)"));
    const auto keep = [&](const QString& id) {
        tick.reset();
        tick.bind(":file", place_.fileId);
        tick.bind(":id", id);
        tick.run();
    };
    QSet<QString> listed;
    for (const Row& r : rows_) {
        listed.insert(r.registerId);
        if (r.ticked) {
            keep(r.registerId);
        }
    }
    // Ticks of rows past an earlier statement date chosen since.
    for (const QString& id : std::as_const(carried_)) {
        if (!listed.contains(id)) {
            keep(id);
        }
    }
    tx.commit();
}

bool Reconciler::finish(QStringList& clearedIds) {
    if (difference() != Money()) {
        return false;
    }
    // One time stamp serves every cleared row and the reconciliation's FinishedAt.
    const QDateTime now = place_.clock.now();
    const QString id = NewRecordID();
    db::Transaction tx(place_.db);
    // ClearDate IS NULL leaves untouched a row that was cleared since load. sqlite3_changes then
    // reports 0, and that row is neither recorded nor returned.
    db::Statement clear(place_.db, QStringLiteral("UPDATE register SET ClearDate = :date, ClearTime = :time "
                                                  "WHERE RegisterID = :id AND FileID = :file "
                                                  "AND ClearDate IS NULL"));
    db::Statement member(place_.db, QStringLiteral("INSERT INTO reconciliation_row (ReconciliationID, "
                                                   "RegisterID) VALUES (:rec, :id)"));
    QStringList done;
    for (const Row& r : rows_) {
        if (!r.ticked) {
            continue;
        }
        clear.reset();
        clear.bind(":date", now.date());
        clear.bind(":time", now.time());
        clear.bind(":id", r.registerId);
        clear.bind(":file", place_.fileId);
        clear.run();
        if (sqlite3_changes(place_.db.handle()) == 1) {
            member.reset();
            member.bind(":rec", id);
            member.bind(":id", r.registerId);
            member.run();
            done << r.registerId;
        }
    }
    // The head row is written after its member rows, inside the same transaction.
    db::Statement head(place_.db,
                       QStringLiteral("INSERT INTO reconciliation (ReconciliationID, FileID, StatementDate, "
                                      "EndingBalance, FinishedAt, UserID, UserName) VALUES (:id, :file, "
                                      ":date, :balance, :at, :user, :name)"));
    head.bind(":id", id);
    head.bind(":file", place_.fileId);
    head.bind(":date", statement_.date);
    head.bind(":balance", statement_.balance);
    head.bind(":at", now.toString(Qt::ISODateWithMs));
    head.bind(":user", place_.userId);
    head.bind(":name", place_.userName);
    head.run();
    // Finishing consumes the draft, so the next visit starts from proposedStatement's other
    // sources.
    dropDraft(place_.db, place_.fileId);
    tx.commit();
    // Set only after the commit; a refused finish leaves clearedIds as it was.
    clearedIds = done;
    return true;
}

QString Reconciler::addAdjustment(const QString& payTypeId, const QString& categoryId) {
    const Money gap = difference();
    TransactionRecord t;
    t.registerId = NewRecordID();
    t.fileId = place_.fileId;
    t.transDate = statement_.date;
    const QTime now = place_.clock.now().time();
    t.transTime = QTime(now.hour(), now.minute());
    t.payTypeId = payTypeId;
    t.categoryId = categoryId;
    // A difference of -12.50 gives a withdrawal of 12.50. Once ticked, its effect of -12.50 brings
    // difference() to zero.
    t.amount = gap.isNegative() ? -gap : gap;
    t.expense = gap.isNegative();
    t.tag = false;
    db::Transaction tx(place_.db);
    t.payeeId = payeeNamed(place_.db, QStringLiteral("Balance Adjustment"));
    // A check number is drawn only for an expense whose pay type name passes isCheckOrVoid.
    if (*t.expense && isCheckOrVoid(payTypeName(place_.db, payTypeId))) {
        t.checkNo = NextCheckNo(place_.db, place_.fileId, false);
    }
    insertTransaction(place_.db, t);
    tx.commit();
    // The row is pushed unticked and then ticked through setTicked. setTicked returns early on an
    // unchanged tick, so a row pushed already ticked would never be added to tickedSum_.
    Row r{t.registerId,
          t.transDate,
          t.checkNo,
          payTypeName(place_.db, payTypeId),
          QStringLiteral("Balance Adjustment"),
          {},
          *t.amount,
          *t.expense,
          false};
    rows_.push_back(std::move(r));
    setTicked(rows_.size() - 1, true);
    return t.registerId;
}

std::vector<Finished> finishedReconciliations(db::Database& db, const QString& fileId) {
    // Lets the history be read before any Reconciler has made the tables.
    createAddedTables(db);
    db::Statement st(db,
                     QStringLiteral("SELECT c.ReconciliationID, c.StatementDate, c.EndingBalance, "
                                    "c.FinishedAt, c.UserName, (SELECT COUNT(*) FROM reconciliation_row w "
                                    "WHERE w.ReconciliationID = c.ReconciliationID) FROM reconciliation c "
                                    "WHERE c.FileID = :file ORDER BY c.FinishedAt DESC, "
                                    "c.ReconciliationID DESC"));
    st.bind(":file", fileId);
    std::vector<Finished> out;
    while (st.step()) {
        out.push_back({st.text(0), st.date(1), Money::fromRaw(st.int64(2)),
                       QDateTime::fromString(st.text(3), Qt::ISODateWithMs), st.text(4), int(st.int64(5))});
    }
    return out;
}

QStringList undoLastReconciliation(db::Database& db, const QString& fileId) {
    const auto all = finishedReconciliations(db, fileId);
    if (all.empty()) {
        return {};
    }
    // The newest by FinishedAt, with ties broken by id, as finishedReconciliations orders them.
    const QString id = all.front().id;
    QStringList ids;
    {
        db::Statement st(db, QStringLiteral("SELECT RegisterID FROM reconciliation_row "
                                            "WHERE ReconciliationID = :id"));
        st.bind(":id", id);
        while (st.step()) {
            ids << st.text(0);
        }
    }
    db::Transaction tx(db);
    // Order matters: register rows are uncleared while reconciliation_row still lists them, and
    // only then are the member rows and the head deleted.
    for (const char* sql :
         {"UPDATE register SET ClearDate = NULL, ClearTime = NULL WHERE FileID = :file AND RegisterID IN "
          "(SELECT RegisterID FROM reconciliation_row WHERE ReconciliationID = :id)",
          "DELETE FROM reconciliation_row WHERE ReconciliationID = :id AND :file IS NOT NULL",
          "DELETE FROM reconciliation WHERE ReconciliationID = :id AND FileID = :file"}) {
        db::Statement st(db, QString::fromLatin1(sql));
        st.bind(":id", id);
        st.bind(":file", fileId);
        st.run();
    }
    tx.commit();
    return ids;
}

} // namespace tv::reconcile
