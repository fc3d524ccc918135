/*
 * Tests for the register commands, run against a ledger database from the shared fixture. Each
 * test puts rows in with add() and split() and calls one command on a fresh RegisterCommands. It
 * then reads the database to check the outcome: what was written, what was deleted, and which rows
 * the command reports as changed. The same rows are exercised for delete, copy, cleared and tag
 * toggles, date and time shifts, identifier exchange and starting an edit.
 */
#include "register/RegisterCommands.h"
#include "entry/LookupLists.h"
#include "platform/db/DbError.h"
#include "support/LedgerFixture.h"

using namespace tv;

namespace {

class CommandsTest : public test::LedgerFixture {
protected:
    // Builds a new command object on every call from the fixture's database, file, user and clock,
    // so no state carries from one command to the next within a test.
    RegisterCommands commands() { return RegisterCommands({*db, file.fileId, user.userId, clock, false}); }

    // Inserts an expense of 1000 cents on a fixed date at 23:30, so a one-hour shift forward
    // crosses midnight; the pay type is looked up by its name, and the identifier passed in is
    // returned for use in later calls.
    QString add(const char* id, std::optional<qint64> checkNo = std::nullopt, const char* payType = "Check") {
        TransactionRecord r;
        r.registerId = QString::fromLatin1(id);
        r.fileId = file.fileId;
        r.payTypeId = payTypeId(QString::fromLatin1(payType));
        r.transDate = QDate(2024, 1, 1);
        r.transTime = QTime(23, 30);
        r.checkNo = checkNo;
        r.amount = Money::fromCents(1000);
        r.expense = true;
        r.tag = false;
        r.print = true;
        insertTransaction(*db, r);
        return r.registerId;
    }
    // Writes a split row straight into the table, so no command logic runs while the split is
    // created.
    void split(const char* id, const char* registerId, qint64 cents) {
        db::Statement st(
            *db, QStringLiteral("INSERT INTO split (SplitID, RegisterID, Amount) VALUES (:id, :r, :a)"));
        st.bind(":id", QString::fromLatin1(id));
        st.bind(":r", QString::fromLatin1(registerId));
        st.bind(":a", Money::fromCents(cents));
        st.run();
    }
    // The inner query orders the split identifiers before they are joined, so the result can be
    // compared with a fixed text such as "s1,s2".
    QString splitsOf(const QString& id) {
        db::Statement st(*db,
                         QStringLiteral("SELECT group_concat(SplitID) FROM (SELECT SplitID FROM split WHERE "
                                        "RegisterID = :r ORDER BY SplitID)"));
        st.bind(":r", id);
        return st.step() ? st.text(0) : QString();
    }
};

} // namespace

// The first half checks that removing a transaction also removes its split. The second half makes
// the split delete fail and expects the transaction row to survive, so the two deletes succeed or
// fail together.
TEST_F(CommandsTest, DeleteTakesItsSplitsOrNothing) {
    add("zaOVc220");
    split("s1", "zaOVc220", 500);
    EXPECT_EQ(commands().remove(QStringLiteral("zaOVc220")).deleted, QStringList{QStringLiteral("zaOVc220")});
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM register")), QStringLiteral("0"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM split")), QStringLiteral("0"));

    add("zaOVc221");
    split("s2", "zaOVc221", 500);
    // The trigger makes every split delete abort with an error, standing in for a failure partway
    // through the removal.
    db->exec(QStringLiteral(
        "CREATE TRIGGER nosplit BEFORE DELETE ON split BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    EXPECT_THROW(commands().remove(QStringLiteral("zaOVc221")), db::DbError);
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM register")), QStringLiteral("1"))
        << "all or nothing";
}

// The copy of check 7 gets number 13, one more than the 12 held by the Void row, so the highest
// number in the file counts whatever its pay type. Its splits of 300 and 700 are copied as a
// 1000-cent total, and the original still owns s1 and s2.
TEST_F(CommandsTest, CopyIsDatedNowKeepsSplitsAndProposesANumberForChecks) {
    add("zaOVc220", 7);
    add("zaOVc221", 12, "Void");
    split("s1", "zaOVc220", 300);
    split("s2", "zaOVc220", 700);
    const RowChanges copied = commands().copy(QStringLiteral("zaOVc220"));
    const QString copy = copied.focus;
    EXPECT_EQ(copied.written, QStringList{copy});
    const auto row = loadTransaction(*db, copy);
    EXPECT_EQ(row->checkNo, 13);
    EXPECT_EQ(row->transDate, QDate(2026, 12, 13));
    EXPECT_TRUE(row->print) << "other fields keep the copied values";
    EXPECT_EQ(splitTotal(*db, copy), Money::fromCents(1000));
    EXPECT_EQ(splitsOf(QStringLiteral("zaOVc220")), QStringLiteral("s1,s2"));
    // Copying the Void row keeps its number 12, so a new number is proposed only when the copied
    // row is a check.
    EXPECT_EQ(loadTransaction(*db, commands().copy(QStringLiteral("zaOVc221")).focus)->checkNo, 12);
}

// A first toggle of Cleared sets the clock's date; a second empties both date and time. A NULL tag
// toggles to false, so an unknown tag is treated as set.
TEST_F(CommandsTest, ClearedTwiceLeavesBothFieldsEmptyAndTagToggles) {
    const QString id = add("zaOVc220");
    EXPECT_EQ(commands().toggleCleared(id).written, QStringList{id});
    EXPECT_EQ(loadTransaction(*db, id)->clearDate, QDate(2026, 12, 13));
    commands().toggleCleared(id);
    EXPECT_FALSE(loadTransaction(*db, id)->clearDate.isValid());
    EXPECT_FALSE(loadTransaction(*db, id)->clearTime.isValid());
    db->exec(QStringLiteral("UPDATE register SET Tag = NULL"));
    EXPECT_EQ(commands().toggleTag(id).written, QStringList{id});
    EXPECT_EQ(loadTransaction(*db, id)->tag, false) << "an unknown tag becomes false";
    commands().toggleTag(id);
    EXPECT_EQ(loadTransaction(*db, id)->tag, true);
    // setTagAll reports no written rows and carries the new value in tagAll instead, so the caller
    // updates every row without reading any back.
    const RowChanges all = commands().setTagAll(false);
    EXPECT_TRUE(all.written.isEmpty());
    EXPECT_EQ(all.tagAll, false) << "every row, none read again";
    EXPECT_EQ(loadTransaction(*db, id)->tag, false);
}

// A decrease on an empty clear date first sets the clock's date with no time; the next decrease
// moves it back one day. Shifting 23:30 forward one hour gives 0:30 on the same date. An empty
// clear time starts at 12:00, so minus one hour gives 11:00.
TEST_F(CommandsTest, ClearDateAndTimeShifts) {
    const QString id = add("zaOVc220");
    commands().shiftClearDate(id, -1);
    EXPECT_EQ(loadTransaction(*db, id)->clearDate, QDate(2026, 12, 13));
    EXPECT_FALSE(loadTransaction(*db, id)->clearTime.isValid()) << "decrease sets no time";
    commands().shiftClearDate(id, -1);
    EXPECT_EQ(loadTransaction(*db, id)->clearDate, QDate(2026, 12, 12));
    commands().shiftTime(id, 1, false);
    EXPECT_EQ(loadTransaction(*db, id)->transTime, QTime(0, 30)) << "midnight wraps the time of day";
    EXPECT_EQ(loadTransaction(*db, id)->transDate, QDate(2024, 1, 1)) << "and keeps the date";
    commands().shiftTime(id, -1, true);
    EXPECT_EQ(loadTransaction(*db, id)->clearTime, QTime(11, 0)) << "an empty time starts from noon";

    // A fresh row shows that an increase on an empty clear date takes both the date and the time
    // from the clock.
    const QString other = add("zaOVc221");
    commands().shiftClearDate(other, 1);
    EXPECT_EQ(loadTransaction(*db, other)->clearTime, QTime(9, 30, 45)) << "increase sets today and now";
}

// The exchange swaps the two rows' contents under fixed identifiers: check 2 and split s2 end up
// under zaOVc220. Focus follows the second argument, and both identifiers are reported as written.
TEST_F(CommandsTest, ExchangeSwapsIdentifiersAndSplitsFollow) {
    add("zaOVc220", 1);
    add("zaOVc221", 2);
    split("s1", "zaOVc220", 100);
    split("s2", "zaOVc221", 200);
    const RowChanges moved = commands().exchange(QStringLiteral("zaOVc221"), QStringLiteral("zaOVc220"));
    EXPECT_EQ(moved.focus, QStringLiteral("zaOVc220"));
    EXPECT_EQ(moved.written, (QStringList{QStringLiteral("zaOVc221"), QStringLiteral("zaOVc220")}));
    EXPECT_EQ(loadTransaction(*db, QStringLiteral("zaOVc220"))->checkNo, 2);
    EXPECT_EQ(loadTransaction(*db, QStringLiteral("zaOVc221"))->checkNo, 1);
    EXPECT_EQ(splitsOf(QStringLiteral("zaOVc220")), QStringLiteral("s2"));
    EXPECT_EQ(splitsOf(QStringLiteral("zaOVc221")), QStringLiteral("s1"));
    // Exchanging a row with itself is known but writes nothing, and the row count stays at 2.
    const RowChanges same = commands().exchange(QStringLiteral("zaOVc220"), QStringLiteral("zaOVc220"));
    EXPECT_EQ(same.focus, QStringLiteral("zaOVc220"));
    EXPECT_TRUE(same.known && same.written.isEmpty());
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM register")), QStringLiteral("2"));
}

// The row is turned into an income with no pay type, no number and a cleared date and time.
// beginEdit then proposes the default pay type "Check" with its control disabled and number 1,
// since no row in the file has a number. The seconds are dropped from the cleared time, so
// 08:15:59 becomes 8:15.
TEST_F(CommandsTest, EditOfAnIncomeProposesTheDefaultPayTypeAndANumber) {
    const QString id = add("zaOVc220");
    db->exec(QStringLiteral(
        "UPDATE register SET Expense = 0, PayTypeID = NULL, CheckNo = NULL, ClearDate = '2024-02-02', "
        "ClearTime = '08:15:59'"));
    auto e = commands().beginEdit({}, id);
    ASSERT_TRUE(e.has_value());
    EXPECT_FALSE(e->expenseChosen());
    EXPECT_FALSE(e->payTypeEnabled());
    EXPECT_EQ(e->payTypeText(), QStringLiteral("Check"));
    EXPECT_EQ(e->row().checkNo, 1);
    EXPECT_TRUE(e->clearedTicked);
    EXPECT_EQ(e->clearedTime, QTime(8, 15));
    // An identifier with no row gives no edit state rather than an empty one.
    EXPECT_FALSE(commands().beginEdit({}, QStringLiteral("gone")).has_value());
}
