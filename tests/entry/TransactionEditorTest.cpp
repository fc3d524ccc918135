/*
 * Tests for the transaction editor that RegisterCommands::beginAdd returns. Each test fills the
 * editor's row, runs accept against a ScriptedPrompter that records messages and supplies answers,
 * then saves and reads the stored row back from the fixture's database. The expected dates show
 * that the fixture clock reads 2026-12-13 09:30. Separate RegisterCommands instances are used to
 * begin and to save, so they share only the database.
 */
#include "entry/TransactionEditor.h"
#include "entry/LookupLists.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "register/RegisterCommands.h"
#include "support/LedgerFixture.h"

using namespace tv;
using Kind = ScriptedPrompter::Kind;

namespace {

class EditorTest : public test::LedgerFixture {
protected:
    // Builds a new RegisterCommands on every call from the fixture's database, file, user and
    // clock, so no test depends on state kept inside a commands object.
    RegisterCommands commands() { return RegisterCommands({*db, file.fileId, user.userId, clock, false}); }
    // Adds a Payee list item and returns its id; expense defaults to true, and passing false makes
    // an income payee.
    QString payee(const char* name, bool expense = true) {
        return addListItem(*db, ListKind::Payee, QString::fromLatin1(name), expense);
    }
    ScriptedPrompter prompter;
};

} // namespace

// Date and time come from the fixture clock, and the cleared date is proposed as the same day even
// though cleared starts unticked.
TEST_F(EditorTest, AddProposesTodayTheDefaultPayTypeAndTheNextCheckNumber) {
    TransactionEditor e = commands().beginAdd({});
    EXPECT_EQ(e.row().transDate, QDate(2026, 12, 13));
    EXPECT_EQ(e.row().transTime, QTime(9, 30));
    EXPECT_EQ(e.payTypeText(), QStringLiteral("Check"));
    EXPECT_EQ(e.row().checkNo, 1) << "an empty register proposes check number 1";
    EXPECT_TRUE(e.expenseChosen());
    EXPECT_TRUE(e.checkNoEnabled());
    EXPECT_FALSE(e.clearedTicked);
    EXPECT_EQ(e.clearedDate, QDate(2026, 12, 13));
}

// Each accept reports only the first rule that fails. Resetting the check number gives the
// pay-type error, and setting it to 5 then exposes the missing payee.
TEST_F(EditorTest, OkChecksInOrderAndIncomeDropsPayTypeAndNumber) {
    TransactionEditor e = commands().beginAdd({});
    e.row().checkNo.reset();
    EXPECT_FALSE(e.accept(prompter));
    e.row().checkNo = 5;
    EXPECT_FALSE(e.accept(prompter));
    EXPECT_EQ(prompter.texts(Kind::Error),
              (QStringList{QStringLiteral("'Check' and 'Void' Pay Types must have a Check No."),
                           QStringLiteral("A Payee is required.")}));

    // The income row has no check number and a negative amount, yet it is accepted. Saving then
    // strips the pay type and the number and stores -500 cents as 0.
    TransactionEditor income = commands().beginAdd({});
    income.setExpense(false);
    income.row().checkNo.reset();
    income.row().payeeId = payee("Employer", false);
    income.row().amount = Money::fromCents(-500);
    ASSERT_TRUE(income.accept(prompter));
    const QString id = commands().save(income).focus;
    const auto stored = loadTransaction(*db, id);
    EXPECT_TRUE(stored->payTypeId.isEmpty());
    EXPECT_FALSE(stored->checkNo.has_value());
    EXPECT_EQ(stored->amount, Money()) << "a negative amount is saved as 0";
    EXPECT_EQ(stored->expense, false);
}

// Pay type text is matched to an existing item after trimming and without regard to case, so "
// cHeCk " selects Check and adds nothing. Whitespace-only text yields no id.
TEST_F(EditorTest, NotInListAddsAsTypedAsksWhenPromptedAndNeverAddsCheck) {
    TransactionEditor e = commands().beginAdd({});
    const auto before = listItems(*db, ListKind::PayType).size();
    EXPECT_EQ(e.notInList(ListKind::PayType, QStringLiteral("  cHeCk "), prompter), QStringLiteral("Check"));
    EXPECT_EQ(listItems(*db, ListKind::PayType).size(), before);
    EXPECT_EQ(e.row().payTypeId, QStringLiteral("Check"));
    EXPECT_FALSE(e.notInList(ListKind::Payee, QStringLiteral("   "), prompter).has_value());

    // A new payee keeps its leading space as typed and is marked as an expense payee.
    const auto id = e.notInList(ListKind::Payee, QStringLiteral(" Corner Shop"), prompter);
    ASSERT_TRUE(id.has_value());
    EXPECT_EQ(e.row().payeeId, *id);
    EXPECT_EQ(listItem(*db, ListKind::Payee, *id)->name, QStringLiteral(" Corner Shop"));
    EXPECT_TRUE(listItem(*db, ListKind::Payee, *id)->expense);

    // With promptMemo on, a YesNo question is asked first; answering no adds nothing and leaves
    // memoId empty.
    e.settings().promptMemo = true;
    prompter.answer(false);
    EXPECT_FALSE(e.notInList(ListKind::Memo, QStringLiteral("Rent"), prompter).has_value());
    EXPECT_EQ(
        prompter.texts(Kind::YesNo),
        QStringList{QStringLiteral("Rent: Is not in your Memo List,\r\nClick Yes if you want to use it.")});
    EXPECT_TRUE(listItems(*db, ListKind::Memo).empty());
    EXPECT_TRUE(e.row().memoId.isEmpty());
}

// Autofill settings are off for the first add, yet saving still records the payee's memo and
// amount.
TEST_F(EditorTest, PayeeMemoryIsMadeAtFirstOkAndFillsLaterAdds) {
    const QString grocer = payee("Grocer");
    const QString memo = addListItem(*db, ListKind::Memo, QStringLiteral("Food"));
    EntrySettings off;
    off.autofillMemo = false;
    off.autofillAmount = false;
    TransactionEditor first = commands().beginAdd(off);
    first.row().payTypeId = payTypeId(QStringLiteral("Debit Card"));
    first.row().payeeId = grocer;
    first.row().memoId = memo;
    first.row().amount = Money::fromCents(4250);
    ASSERT_TRUE(first.accept(prompter));
    commands().save(first);
    const auto memory = findPayeeMemory(*db, user.userId, grocer);
    ASSERT_TRUE(memory.has_value()) << "made even with both autofill settings off";
    EXPECT_EQ(memory->memoId, memo);
    EXPECT_EQ(memory->amount, Money::fromCents(4250));

    // Leaving the payee field on a fresh add copies the remembered memo and 42.50 into the row.
    TransactionEditor second = commands().beginAdd({});
    second.row().payeeId = grocer;
    second.payeeLeft(QStringLiteral("Grocer"));
    EXPECT_EQ(second.row().memoId, memo);
    EXPECT_EQ(second.row().amount, Money::fromCents(4250));

    // An amount of 1 cent typed before leaving the payee blocks the autofill entirely, so even the
    // memo stays empty.
    TransactionEditor touched = commands().beginAdd({});
    touched.row().payeeId = grocer;
    touched.row().amount = Money::fromCents(1);
    touched.payeeLeft(QStringLiteral("Grocer"));
    EXPECT_TRUE(touched.row().memoId.isEmpty()) << "an amount already typed keeps the row as it is";
}

// Marks ATM as a clearing pay type in the database, so payTypeLeft ticks cleared. The stored clear
// date and time come from the clock.
TEST_F(EditorTest, ClearedPayTypeClearsToday) {
    db->exec(QStringLiteral("UPDATE paytype SET Cleared = 1 WHERE Paytype = 'ATM'"));
    TransactionEditor e = commands().beginAdd({});
    e.row().payTypeId = payTypeId(QStringLiteral("ATM"));
    e.payTypeLeft(clock);
    EXPECT_TRUE(e.clearedTicked);
    e.row().payeeId = payee("Bank");
    ASSERT_TRUE(e.accept(prompter));
    const auto stored = loadTransaction(*db, commands().save(e).focus);
    EXPECT_EQ(stored->clearDate, QDate(2026, 12, 13));
    EXPECT_EQ(stored->clearTime, QTime(9, 30));
    EXPECT_FALSE(stored->checkNo.has_value()) << "only Check and Void keep a number";
}

// By number the result is the highest check number plus one: 101 gives 102. By date it is the
// number on the latest dated row that has one, plus one: a3 has no number, so a2's 99 gives 100. A
// file with no rows gives 1.
TEST_F(EditorTest, NextCheckNoByNumberAndByDate) {
    auto add = [&](const char* id, const char* date, std::optional<qint64> no) {
        TransactionRecord r;
        r.registerId = QString::fromLatin1(id);
        r.fileId = file.fileId;
        r.transDate = QDate::fromString(QString::fromLatin1(date), Qt::ISODate);
        r.checkNo = no;
        insertTransaction(*db, r);
    };
    EXPECT_EQ(NextCheckNo(*db, file.fileId, false), 1);
    add("a1", "2024-01-01", 101);
    add("a2", "2024-02-01", 99);
    add("a3", "2024-03-01", std::nullopt);
    EXPECT_EQ(NextCheckNo(*db, file.fileId, false), 102);
    EXPECT_EQ(NextCheckNo(*db, file.fileId, true), 100);
    EXPECT_EQ(NextCheckNo(*db, QStringLiteral("other"), true), 1);
}
