/*
 * Tests ReoccurEditor without widgets. beginAdd and beginEdit start an edit over the database,
 * row() exposes the record being edited, and accept() checks it and stores it, reporting problems
 * through a Prompter. fresh() starts an add dated today with default entry settings. filledIn()
 * adds the payee and file that accept() needs. The tests cover the defaults, the order of the
 * check messages, how saving adjusts amount, notice days, direction and cleared state, filling
 * from payee memory, and how names missing from a list are handled.
 */
#include "schedule/ReoccurEditor.h"
#include "entry/Transaction.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "schedule/ScheduleFixture.h"

using namespace tv;
using Kind = ScriptedPrompter::Kind;

namespace {

class ReoccurEditorTest : public test::ScheduleFixture {
protected:
    ReoccurEditor fresh() {
        // The prompt switches come from a default EntrySettings, so the test's settings play no
        // part.
        return ReoccurEditor::beginAdd(*db, user.userId, today(), reoccurPromptDefaults(EntrySettings{}));
    }
    // A template that passes every check.
    ReoccurEditor filledIn() {
        ReoccurEditor e = fresh();
        e.row().payeeId = payee(QStringLiteral("Landlord"));
        e.row().fileId = file.fileId;
        return e;
    }
    ScriptedPrompter prompter;
};

} // namespace

TEST_F(ReoccurEditorTest, ANewTemplateStartsMonthlyTodayWithTheDefaultPayType) {
    const ReoccurEditor e = fresh();
    EXPECT_EQ(e.row().userId, user.userId);
    EXPECT_EQ(e.row().nextDate, today());
    EXPECT_EQ(e.row().repeat, QStringLiteral("Monthly"));
    EXPECT_EQ(e.row().payTypeId, defaultPayTypeId(*db));
    EXPECT_EQ(e.row().daysBefore, 0);
    EXPECT_EQ(e.row().amount, Money());
    EXPECT_TRUE(e.expenseChosen());
    EXPECT_TRUE(e.row().fileId.isEmpty());
    // A new template already has its 8-character identifier, so the test can look it up after
    // accept().
    EXPECT_EQ(e.row().reoccurId.size(), 8);
}

TEST_F(ReoccurEditorTest, OkChecksInOrderAndLeavesTheEditorOpen) {
    struct Case {
        const char* what;
        QDate shown;
        bool payee, file;
        QString repeat;
        const char* message;
    };
    const QString monthly = QStringLiteral("Monthly");
    // Each case supplies what the earlier cases lacked, so its message shows the next check in
    // order: a past date, a missing date, the payee, the file, then a rule that is not in the
    // list.
    const Case cases[] = {
        {"yesterday", today().addDays(-1), false, false, monthly,
         "'Next Date' cannot be set to a past date."},
        {"no date", QDate(), false, false, monthly, "A 'Next Date' is required."},
        {"no payee", today(), false, false, monthly, "A Payee is required."},
        {"no file", today(), true, false, monthly, "A File is required."},
        {"no rule", today(), true, true, QStringLiteral("Fortnightly"),
         "A 'Repeat' from the list is required."},
    };
    for (const Case& c : cases) {
        ScriptedPrompter p;
        ReoccurEditor e = fresh();
        if (c.payee) {
            e.row().payeeId = payee(QStringLiteral("Landlord"));
        }
        if (c.file) {
            e.row().fileId = file.fileId;
        }
        e.row().repeat = c.repeat;
        // accept() takes the date shown in the box and today's date separately. It must fail with
        // exactly one error and store nothing.
        EXPECT_FALSE(e.accept(p, c.shown, today())) << c.what;
        EXPECT_EQ(p.texts(Kind::Error), QStringList{QString::fromLatin1(c.message)}) << c.what;
        EXPECT_FALSE(loadReoccur(*db, e.row().reoccurId).has_value()) << c.what;
    }
}

TEST_F(ReoccurEditorTest, OkStoresTodayWithAmountsDirectionAndClearedFromThePayType) {
    // The Debit Card pay type is marked Cleared so the template can inherit that flag.
    db->exec(QStringLiteral("UPDATE paytype SET Cleared = 1 WHERE Paytype = 'Debit Card'"));
    ReoccurEditor e = filledIn();
    e.row().payTypeId = payTypeId(QStringLiteral("Debit Card"));
    // The negative amount and notice days are stored as zero. Cleared comes from the pay type, and
    // the direction stays expense.
    e.row().amount = Money::fromCents(-500);
    e.row().daysBefore = -2;
    ASSERT_TRUE(e.accept(prompter, today(), today()));
    auto stored = loadReoccur(*db, e.row().reoccurId);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->nextDate, today());
    EXPECT_EQ(stored->amount, Money());
    EXPECT_EQ(stored->daysBefore, 0);
    EXPECT_TRUE(stored->cleared);
    EXPECT_EQ(stored->expense, true);
    // Saving also writes the payee's memory, with the stored amount of zero.
    const auto memory = findPayeeMemory(*db, user.userId, stored->payeeId);
    ASSERT_TRUE(memory.has_value()) << "the payee memory learns the template";
    EXPECT_EQ(memory->amount, Money());

    auto edit = ReoccurEditor::beginEdit(*db, user.userId, stored->reoccurId, EntrySettings{});
    ASSERT_TRUE(edit.has_value());
    // The edit switches the template to income, for 2500 cents, five days ahead. The pay type is
    // cleared, which also drops Cleared. The single reoccur row shows the edit updated the
    // template in place.
    edit->setExpense(false);
    edit->row().amount = Money::fromCents(2500);
    ASSERT_TRUE(edit->accept(prompter, today().addDays(5), today()));
    stored = loadReoccur(*db, e.row().reoccurId);
    EXPECT_TRUE(stored->payTypeId.isEmpty()) << "an income has no pay type";
    EXPECT_FALSE(stored->cleared);
    EXPECT_EQ(stored->expense, false);
    EXPECT_EQ(stored->nextDate, today().addDays(5));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM reoccur")), 1);
    EXPECT_TRUE(prompter.shown().empty());
}

TEST_F(ReoccurEditorTest, AnIncomeTemplateOpensWithTheDefaultPayType) {
    // An income template is stored with no pay type. On opening, expense is off and the pay type
    // is disabled but filled with the default.
    ReoccurRecord salary = rent(QStringLiteral("Biweekly"), today());
    salary.expense = false;
    salary.payTypeId.clear();
    addTemplate(salary);
    const auto e = ReoccurEditor::beginEdit(*db, user.userId, salary.reoccurId, EntrySettings{});
    ASSERT_TRUE(e.has_value());
    EXPECT_FALSE(e->expenseChosen());
    EXPECT_FALSE(e->payTypeEnabled());
    EXPECT_EQ(e->row().payTypeId, defaultPayTypeId(*db));
    // A template belonging to another user cannot be opened for editing.
    EXPECT_FALSE(ReoccurEditor::beginEdit(*db, QStringLiteral("zOtherUs"), salary.reoccurId, {}).has_value());
}

TEST_F(ReoccurEditorTest, LeavingThePayeeReplacesMemoAndAmountAsAutofillAllows) {
    const QString landlord = payee(QStringLiteral("Landlord"));
    const QString memo = addListItem(*db, ListKind::Memo, QStringLiteral("Flat 3"));
    storePayeeMemory(*db, user.userId, landlord, memo, Money::fromCents(95000), true, true);
    ReoccurEditor e = fresh();
    // The memo and amount already filled in are replaced from the payee's memory when the payee
    // box is left.
    e.row().memoId = addListItem(*db, ListKind::Memo, QStringLiteral("Other"));
    e.row().amount = Money::fromCents(100);
    e.row().payeeId = landlord;
    e.payeeLeft(QStringLiteral("Landlord"));
    EXPECT_EQ(e.row().memoId, memo) << "whatever the template held";
    EXPECT_EQ(e.row().amount, Money::fromCents(95000));

    ReoccurEditor noAmount = fresh();
    // With amount autofill off, only the memo is filled and the amount stays zero.
    noAmount.settings().autofillAmount = false;
    noAmount.row().payeeId = landlord;
    noAmount.payeeLeft(QStringLiteral("Landlord"));
    EXPECT_EQ(noAmount.row().memoId, memo);
    EXPECT_EQ(noAmount.row().amount, Money());
    noAmount.row().memoId.clear();
    // A payee name of only spaces fills nothing, so the cleared memo stays empty.
    noAmount.payeeLeft(QStringLiteral("  "));
    EXPECT_TRUE(noAmount.row().memoId.isEmpty()) << "a blank payee box fills nothing";
}

TEST_F(ReoccurEditorTest, TypedNamesAskForPayeesAndMemosButNotForTheOtherLists) {
    ReoccurEditor e = fresh();
    // The first question is answered No and the second Yes. The Gym payee is refused, the memo is
    // accepted and set, and the category is added without a question. That leaves exactly the two
    // question texts.
    prompter.answer(false).answer(true);
    EXPECT_FALSE(e.notInList(ListKind::Payee, QStringLiteral("Gym"), prompter).has_value());
    const auto memo = e.notInList(ListKind::Memo, QStringLiteral("Monthly fee"), prompter);
    ASSERT_TRUE(memo.has_value());
    EXPECT_EQ(e.row().memoId, *memo);
    const auto category = e.notInList(ListKind::Category, QStringLiteral("Health"), prompter);
    ASSERT_TRUE(category.has_value());
    EXPECT_EQ(e.row().categoryId, *category);
    EXPECT_EQ(
        prompter.texts(Kind::YesNo),
        (QStringList{QStringLiteral("Gym: Is not in your Payee List,\r\nClick Yes if you want to use it."),
                     QStringLiteral("Monthly fee: Is not in your Memo List,\r\nClick Yes if you want to use "
                                    "it.")}));
    e.row().payTypeId = payTypeId(QStringLiteral("Online"));
    // The typed pay type is matched to the check pay type ignoring case and surrounding spaces,
    // and it replaces Online.
    EXPECT_EQ(e.notInList(ListKind::PayType, QStringLiteral(" cHeCk "), prompter), checkPayTypeId(*db));
    EXPECT_EQ(e.row().payTypeId, checkPayTypeId(*db));
}
