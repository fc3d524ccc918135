#include "entry/LookupLists.h"
#include "entry/Transaction.h"
#include "ledger/AddedTables.h"
#include "ledger/RecordId.h"
#include "ledger/Upgrade.h"
#include "reconcile/Culprits.h"
#include "reconcile/ReconcileModel.h"
#include "reconcile/Reconciler.h"
#include "support/LedgerFixture.h"

#include <QAbstractItemModelTester>

using namespace tv;
using namespace tv::reconcile;

namespace {

Money cents(qint64 c) {
    return Money::fromCents(c);
}

class Reconcile : public test::LedgerFixture {
protected:
    void SetUp() override {
        LedgerFixture::SetUp();
        upgradeTables(*db);
        db->exec(QStringLiteral("UPDATE file SET BeginBal = 100000")); // 10.00
    }

    // A transaction of the file: `amount` in cents, negative for a withdrawal.
    QString add(const char* payee, qint64 amount, QDate date, QDate cleared = {},
                const char* payType = nullptr) {
        TransactionRecord r;
        r.registerId = NewRecordID();
        r.fileId = file.fileId;
        r.transDate = date;
        r.payeeId = addListItem(*db, ListKind::Payee, QString::fromLatin1(payee));
        r.amount = cents(amount < 0 ? -amount : amount);
        r.expense = amount < 0;
        r.clearDate = cleared;
        r.payTypeId = payType ? payTypeId(QString::fromLatin1(payType)) : QString();
        insertTransaction(*db, r);
        return r.registerId;
    }
    Place place() { return {*db, file.fileId, user.userId, user.name, clock}; }
    QStringList payees(const Reconciler& r) {
        QStringList out;
        for (const Row& row : r.rows()) {
            out << row.payee;
        }
        return out;
    }
    int cleared() {
        return scalar(QStringLiteral("SELECT count(*) FROM register WHERE ClearDate IS NOT NULL")).toInt();
    }
    std::size_t rowOf(const Reconciler& r, const QString& payee) {
        for (std::size_t i = 0; i < r.rows().size(); ++i) {
            if (r.rows()[i].payee == payee) {
                return i;
            }
        }
        ADD_FAILURE() << "no row " << payee.toStdString();
        return 0;
    }
};

} // namespace

TEST_F(Reconcile, ListsTheUnclearedRowsUpToTheStatementAndKeepsTheTotals) {
    add("Pay", 100000, {2026, 11, 1}, {2026, 11, 2});              // cleared +1000.00
    add("Rent", -20000, {2026, 11, 3}, {2026, 11, 4});             // cleared -200.00
    add("Old void", -99900, {2026, 11, 3}, {2026, 11, 4}, "Void"); // counts nowhere
    add("Shop", -4500, {2026, 11, 10});
    add("Refund", 1250, {2026, 11, 20});
    add("Void check", -7000, {2026, 11, 21}, {}, "Void"); // never on a statement
    add("December", -100, {2026, 12, 2});
    db->exec(QStringLiteral("INSERT INTO register (RegisterID, FileID, TransDate, Amount) "
                            "VALUES ('zzzzzzzz', '%1', '2026-11-05', 'ten')")
                 .arg(file.fileId));

    EXPECT_EQ(clearedBalance(*db, file.fileId), cents(1000 + 100000 - 20000));
    Reconciler r(place());
    r.load({{2026, 11, 30}, cents(1000 + 100000 - 20000 - 4500)});
    EXPECT_EQ(payees(r), (QStringList{"Shop", "Refund"})) << "up to the date, no void, no unreadable amount";
    EXPECT_EQ(r.difference(), cents(-4500));
    r.setTicked(rowOf(r, "Shop"), true);
    EXPECT_EQ(r.cleared(), cents(1000 + 100000 - 20000 - 4500));
    EXPECT_EQ(r.difference(), Money());
    r.setTicked(rowOf(r, "Refund"), true);
    r.setTicked(rowOf(r, "Refund"), true); // twice counts once
    EXPECT_EQ(r.difference(), cents(-1250));
    EXPECT_EQ(r.tickedCount(), 2U);
    r.load({{2026, 11, 5}, r.statement().balance});
    EXPECT_EQ(r.tickedCount(), 0U) << "an earlier date lists neither";
    r.load({{2026, 11, 30}, r.statement().balance});
    EXPECT_EQ(r.tickedCount(), 2U) << "and forgets no tick";

    QStringList ids;
    EXPECT_FALSE(r.finish(ids)) << "refused while the difference is not zero";
    EXPECT_EQ(cleared(), 3);
    r.setTicked(rowOf(r, "Refund"), false);
    r.load({{2026, 12, 31}, r.statement().balance});
    EXPECT_EQ(payees(r), (QStringList{"Shop", "Refund", "December"})) << "a later date keeps the ticks";
    EXPECT_EQ(r.tickedCount(), 1U);
    ASSERT_TRUE(r.finish(ids));
    EXPECT_EQ(ids.size(), 1);
    EXPECT_EQ(cleared(), 4);
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT ClearDate || ' ' || ClearTime FROM register WHERE RegisterID = '%1'")
                   .arg(ids.front())),
        QStringLiteral("2026-12-13 09:30:45"))
        << "cleared today, as the Cleared command clears";

    const auto done = finishedReconciliations(*db, file.fileId);
    ASSERT_EQ(done.size(), 1U);
    EXPECT_EQ(done[0].statementDate, QDate(2026, 12, 31));
    EXPECT_EQ(done[0].endingBalance, cents(1000 + 100000 - 20000 - 4500));
    EXPECT_EQ(done[0].userName, user.name);
    EXPECT_EQ(done[0].rows, 1);
    EXPECT_LE(qAbs(done[0].when.msecsTo(clock.now())), 1000) << "when";

    EXPECT_EQ(undoLastReconciliation(*db, file.fileId), ids);
    EXPECT_EQ(cleared(), 3);
    EXPECT_TRUE(finishedReconciliations(*db, file.fileId).empty());
    EXPECT_TRUE(undoLastReconciliation(*db, file.fileId).isEmpty()) << "nothing left to undo";
}

TEST_F(Reconcile, LaterKeepsTheStatementAndTicksForTheNextVisit) {
    add("A", -1000, {2026, 11, 1});
    const QString gone = add("B", -2000, {2026, 11, 2});
    add("C", 3000, {2026, 11, 3});
    {
        Reconciler r(place());
        r.load(proposedStatement(place()));
        EXPECT_EQ(r.statement(), (Statement{clock.today(), cents(1000)})) << "today at the bank balance";
        r.setBalance(cents(77));
        r.setTicked(rowOf(r, "A"), true);
        r.setTicked(rowOf(r, "B"), true);
        r.keepForLater();
    }
    db->exec(QStringLiteral("DELETE FROM register WHERE RegisterID = '%1'").arg(gone));
    Reconciler again(place());
    again.load(proposedStatement(place()));
    EXPECT_EQ(again.statement(), (Statement{clock.today(), cents(77)}));
    EXPECT_EQ(again.tickedCount(), 1U) << "the deleted row's tick is dropped";
    EXPECT_TRUE(again.rows()[rowOf(again, "A")].ticked);
    EXPECT_FALSE(again.rows()[rowOf(again, "C")].ticked);
    again.setBalance(again.cleared());
    QStringList ids;
    ASSERT_TRUE(again.finish(ids));
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM reconcile_tick")), QStringLiteral("0"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM reconcile_draft")), QStringLiteral("0"));
}

TEST_F(Reconcile, TheStatementProposedComesFromTheLastImportOrReconciliation) {
    add("A", -1000, {2026, 11, 1});
    const auto proposed = [&] { return proposedStatement(place()); };
    recordStatementBalance(*db, file.fileId, {{2026, 11, 30}, cents(4321), clock.now()});
    EXPECT_EQ(proposed(), (Statement{{2026, 11, 30}, cents(4321)}));
    clock.sleepMs(60000);
    Reconciler r(place());
    r.load({{2026, 11, 30}, cents(1000)});
    QStringList ids;
    ASSERT_TRUE(r.finish(ids));
    EXPECT_EQ(proposed(), (Statement{{2026, 12, 30}, cents(1000)})) << "a month on from the last one";
    clock.sleepMs(60000);
    recordStatementBalance(*db, file.fileId, {{2026, 12, 31}, cents(-5), clock.now()});
    EXPECT_EQ(proposed(), (Statement{{2026, 12, 31}, cents(-5)}))
        << "an import newer than the reconciliation";
}

TEST_F(Reconcile, AnAdjustmentTakesUpTheDifferenceAndClearsWithTheRest) {
    add("A", -1000, {2026, 11, 1});
    Reconciler r(place());
    r.load({{2026, 11, 30}, cents(1000 - 1000 - 1234)});
    r.setTicked(0, true);
    ASSERT_EQ(r.difference(), cents(-1234));
    const QString id = r.addAdjustment(payTypeId(QStringLiteral("Check")), {});
    EXPECT_EQ(r.difference(), Money());
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT p.Payee || '|' || r.Amount || '|' || r.Expense || '|' || r.TransDate "
                              "|| '|' || (r.CheckNo IS NOT NULL) FROM register r JOIN payee p "
                              "ON p.PayeeID = r.PayeeID WHERE r.RegisterID = '%1'")
                   .arg(id)),
        QStringLiteral("Balance Adjustment|123400|1|2026-11-30|1"))
        << "a withdrawal of the difference on the statement's day; a check takes a number";
    QStringList ids;
    ASSERT_TRUE(r.finish(ids));
    EXPECT_EQ(ids.size(), 2);
    EXPECT_EQ(clearedBalance(*db, file.fileId), r.statement().balance);
}

TEST(Culprits, NameTheRowsThatExplainTheDifference) {
    const auto row = [](qint64 amount, bool ticked) {
        Row r;
        r.amount = cents(amount < 0 ? -amount : amount);
        r.expense = amount < 0;
        r.ticked = ticked;
        return r;
    };
    struct Case {
        const char* what;
        std::vector<Row> rows;
        qint64 difference;
        std::vector<std::pair<std::size_t, Suspicion>> expected;
        bool nine;
    };
    const Case cases[] = {
        {"an unticked withdrawal of the difference",
         {row(-4500, false), row(-4600, false), row(4500, false)},
         -4500,
         {{0, Suspicion::Missing}},
         true},
        {"a ticked row the statement lacks", {row(2000, true)}, -2000, {{0, Suspicion::TickedWrong}}, false},
        {"a deposit that was a withdrawal",
         {row(1500, true), row(-1500, true)},
         -3000,
         {{0, Suspicion::WrongSign}},
         false},
        {"54.00 entered for 45.00",
         {row(-5400, true), row(-1000, true)},
         900,
         {{0, Suspicion::SwappedDigits}},
         true},
        {"nothing explains 0.07", {row(-100, true), row(200, false)}, 7, {}, false},
        {"agreement", {row(-100, false)}, 0, {}, false},
    };
    for (const Case& c : cases) {
        const Culprits found = findCulprits(c.rows, cents(c.difference));
        std::vector<std::pair<std::size_t, Suspicion>> got;
        for (const Culprit& k : found.rows) {
            got.emplace_back(k.row, k.why);
        }
        EXPECT_EQ(got, c.expected) << c.what;
        EXPECT_EQ(found.divisibleByNine, c.nine) << c.what;
    }
}

TEST_F(Reconcile, TheListSortsSearchesAndTicksWhatItShows) {
    add("Grocer", -4500, {2026, 11, 3});
    add("Bakery", -120, {2026, 11, 1});
    add("Salary", 250000, {2026, 11, 2});
    Reconciler r(place());
    r.load({{2026, 11, 30}, cents(0)});
    ReconcileModel model(r);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
    const auto column = [&](int c) {
        QStringList out;
        for (int i = 0; i < model.rowCount(); ++i) {
            out << model.index(i, c).data().toString();
        }
        return out;
    };
    EXPECT_EQ(column(ReconcileModel::Payee), (QStringList{"Bakery", "Salary", "Grocer"})) << "by date";
    model.sort(ReconcileModel::Payee, Qt::DescendingOrder);
    EXPECT_EQ(column(ReconcileModel::Payee), (QStringList{"Salary", "Grocer", "Bakery"}));
    model.sort(ReconcileModel::Withdrawal, Qt::AscendingOrder);
    EXPECT_EQ(column(ReconcileModel::Payee), (QStringList{"Grocer", "Bakery", "Salary"}));
    model.setSearch(QStringLiteral("45.0"));
    EXPECT_EQ(column(ReconcileModel::Payee), QStringList{"Grocer"}) << "an amount as shown";
    model.tickShown(true);
    EXPECT_EQ(r.tickedCount(), 1U);
    EXPECT_EQ(r.cleared(), cents(1000 - 4500));
    model.setSearch(QString());
    EXPECT_TRUE(model.setData(model.index(2, ReconcileModel::Tick), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(model.index(2, ReconcileModel::Tick).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(r.cleared(), cents(1000 - 4500 + 250000));
}

TEST_F(Reconcile, TheStartUpMakesTheNewTablesOnce) {
    db->exec(QStringLiteral("DROP TABLE statement_balance"));
    db->exec(QStringLiteral("DROP TABLE reconciliation"));
    upgradeTables(*db);
    upgradeTables(*db);
    EXPECT_TRUE(db->tableExists(QStringLiteral("reconciliation")));
    EXPECT_TRUE(db->tableExists(QStringLiteral("statement_balance")));
}
