/*
 * Runs every test twice, once against the transaction dialog and once against the template editor,
 * to check that both use their lookup rows the same way. open() builds the chosen dialog over the
 * fixture's database, using a ScriptedPrompter and a SettingsStore kept in an ini file. It then
 * takes the dialog's LookupRows child and its amount box. The tests cover three things: prompt
 * switches that are read from the settings and written back to them, the text widths and function
 * keys of each box, and payee memory filling in the memo and amount. Settings are written before
 * open() so the new dialog starts from them.
 */
#include "entry/ui/LookupRows.h"
#include "entry/ui/TfrmTransaction.h"
#include "ledger/Schema.h"
#include "ledger/SettingsStore.h"
#include "ledger/ui/MoneyBox.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "register/RegisterCommands.h"
#include "schedule/ScheduleFixture.h"
#include "schedule/ui/TfrmReoccur.h"

#include <QAction>
#include <QPushButton>
#include <QTest>

using namespace tv;
using namespace tv::ui;

namespace {

// The transaction dialog and the template editor, each with the lookup rows it was built with.
struct Opened {
    // Only the member that matches the test parameter is engaged. Both are declared before the
    // dialog, so the dialog is destroyed before the editor it was built from.
    std::optional<TransactionEditor> transaction;
    std::optional<ReoccurEditor> reoccur;
    std::unique_ptr<QDialog> dialog;
    // These do not own anything; they point into the dialog's widget tree. rows is null if
    // findChild finds no LookupRows, which the first test asserts against.
    LookupRows* rows = nullptr;
    MoneyBox* amount = nullptr;
};

// Chooses which dialog open() builds for a test instance.
enum class Dialog { Transaction, Template };

// Lets gtest print the parameter as readable words in failure messages, instead of raw bytes.
void PrintTo(Dialog d, std::ostream* os) {
    *os << (d == Dialog::Transaction ? "transaction dialog" : "template editor");
}

class LookupRowsUi : public test::ScheduleFixture, public ::testing::WithParamInterface<Dialog> {
protected:
    // For the transaction dialog, a RegisterCommands over the fixture's user and file starts an
    // empty add. For the template editor, ReoccurEditor::beginAdd starts one dated today. In both
    // cases the amount box is taken from the concrete dialog type before it is moved into the
    // QDialog pointer.
    Opened open() {
        Opened o;
        if (GetParam() == Dialog::Transaction) {
            RegisterCommands commands({*db, file.fileId, user.userId, clock, false});
            o.transaction.emplace(commands.beginAdd({}));
            auto d = std::make_unique<TfrmTransaction>(*db, *o.transaction, prompter, settings, clock);
            o.amount = d->amountBox();
            o.dialog = std::move(d);
        } else {
            o.reoccur.emplace(ReoccurEditor::beginAdd(*db, user.userId, today(), {}));
            auto d = std::make_unique<TfrmReoccur>(*db, *o.reoccur, prompter, settings, clock);
            o.amount = d->amountBox();
            o.dialog = std::move(d);
        }
        // findChild returns the first LookupRows in the dialog's tree, or nullptr if there is
        // none.
        o.rows = o.dialog->findChild<LookupRows*>();
        return o;
    }
    // Reads the stored switch under the list's prompt key. The optional key is dereferenced, so
    // this only suits lists that have a prompt key.
    bool promptSetting(ListKind kind) { return settings.read(*listMeta(kind).promptKey); }
    // Counts the rows now in that list in the database, so a test can compare counts before and
    // after a commit.
    int entries(ListKind kind) { return int(listItems(*db, kind).size()); }

    // The ini file lives in the fixture's temporary folder, so each test starts from its own
    // settings.
    SettingsStore settings{tmp.file(QStringLiteral("Tessavorn.ini"))};
    ScriptedPrompter prompter;
};

} // namespace

// The memo prompt is set on and the category prompt off, and no payee setting is written. The
// payee switch therefore shows each dialog's own default.
TEST_P(LookupRowsUi, PromptSwitchesComeFromTheSettingsAndAreHonouredAndStored) {
    settings.WriteSettingBool(QStringLiteral("General"), QStringLiteral("New Memo"), true);
    settings.WriteSettingBool(QStringLiteral("General"), QStringLiteral("New Category"), false);
    {
        Opened o = open();
        ASSERT_NE(o.rows, nullptr);
        EXPECT_TRUE(o.rows->promptAction(ListKind::Memo)->isChecked());
        EXPECT_FALSE(o.rows->promptAction(ListKind::Category)->isChecked());
        EXPECT_EQ(o.rows->promptAction(ListKind::Payee)->isChecked(), GetParam() == Dialog::Template)
            << "without a setting the template editor asks about payees, the transaction dialog does not";
        EXPECT_EQ(o.rows->promptAction(ListKind::Subcategory)->text(),
                  QStringLiteral("New Subcategory Prompt"));

        const int memos = entries(ListKind::Memo);
        // The next yes/no question is answered No, so committing an unknown memo must fail, ask
        // exactly once and leave the list unchanged.
        prompter.answer(false);
        o.rows->box(ListKind::Memo)->setEditText(QStringLiteral("Deposit slip"));
        EXPECT_FALSE(o.rows->box(ListKind::Memo)->commitText());
        EXPECT_EQ(prompter.texts(ScriptedPrompter::Kind::YesNo).size(), 1);
        EXPECT_EQ(entries(ListKind::Memo), memos) << "a refused memo is not added";

        const int categories = entries(ListKind::Category);
        // The category prompt is off, so the new name is added directly. prompter.shown() still
        // holds only the earlier memo question.
        o.rows->box(ListKind::Category)->setEditText(QStringLiteral("Garden"));
        EXPECT_TRUE(o.rows->box(ListKind::Category)->commitText());
        EXPECT_EQ(entries(ListKind::Category), categories + 1) << "added without a question";
        EXPECT_EQ(prompter.shown().size(), 1u);

        // Triggering the checkable actions flips them: category prompts turn on and memo prompts
        // turn off. The memo refused earlier is then committed without a question.
        o.rows->promptAction(ListKind::Category)->trigger();
        o.rows->promptAction(ListKind::Memo)->trigger();
        o.rows->box(ListKind::Memo)->setEditText(QStringLiteral("Deposit slip"));
        EXPECT_TRUE(o.rows->box(ListKind::Memo)->commitText()) << "the switch works at once";
        EXPECT_EQ(entries(ListKind::Memo), memos + 1);
        // After reject and the end of the block, the flipped switches must be in the settings
        // file. The payee switch keeps its per-dialog default.
        o.dialog->reject();
    }
    EXPECT_TRUE(promptSetting(ListKind::Category));
    EXPECT_FALSE(promptSetting(ListKind::Memo));
    EXPECT_EQ(promptSetting(ListKind::Payee), GetParam() == Dialog::Template);
}

TEST_P(LookupRowsUi, BoxesStopAtTheirWidthsAndTheFunctionKeysOpenTheirLists) {
    Opened o = open();
    std::vector<std::pair<ListKind, bool>> opened;
    // Replaces the list-opening handler with one that records the list kind and the expense flag
    // of each request.
    o.rows->setOpenList(
        [&](ListKind kind, const QString&, bool expense) { opened.emplace_back(kind, expense); });
    // Key clicks reach the dialog only once it is the active window, so the test waits for that
    // first.
    o.dialog->show();
    o.dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(o.dialog.get()));
    const std::pair<ListKind, const char*> keys[] = {{ListKind::PayType, "F5"},
                                                     {ListKind::Payee, "F6"},
                                                     {ListKind::Memo, "F7"},
                                                     {ListKind::Category, "F9"},
                                                     {ListKind::Subcategory, "F10"}};
    for (const auto& [kind, key] : keys) {
        const ListMeta& meta = listMeta(kind);
        // The combo's line edit is capped at the schema width of the list's table column, so typed
        // text cannot be longer than what the column holds.
        EXPECT_EQ(o.rows->box(kind)->lineEdit()->maxLength(),
                  schema::textWidth(QLatin1String(meta.table), QLatin1String(meta.name)));
        EXPECT_EQ(o.rows->editButton(kind)->text(), QStringLiteral("Edit (%1)").arg(QLatin1String(key)));
        // Converts the key name, such as "F5", into its Qt::Key and clicks it on the dialog itself
        // rather than on a box.
        QTest::keyClick(o.dialog.get(), QKeySequence(QLatin1String(key))[0].key());
        ASSERT_FALSE(opened.empty()) << key;
        // Each key must open its own list. In both dialogs the request carries expense as true.
        EXPECT_EQ(opened.back(), std::make_pair(kind, true)) << key;
    }
    // Exactly one request per key, five in all, so no key opens two lists.
    EXPECT_EQ(opened.size(), 5u);
}

TEST_P(LookupRowsUi, APayeeWithAMemoryFillsMemoAndAmount) {
    const QString landlord = payee(QStringLiteral("Landlord"));
    const QString rentMemo = addListItem(*db, ListKind::Memo, QStringLiteral("Rent"));
    // The Landlord payee is given a remembered memo, Rent, and an amount of 95000 cents before the
    // dialog opens.
    storePayeeMemory(*db, user.userId, landlord, rentMemo, Money::fromCents(95000), true, true);
    Opened o = open();
    o.rows->box(ListKind::Payee)->setEditText(QStringLiteral("Landlord"));
    // Committing the payee name is what triggers the fill. The memo box must then select Rent by
    // id, and the amount box must show the remembered amount.
    ASSERT_TRUE(o.rows->box(ListKind::Payee)->commitText());
    EXPECT_EQ(o.rows->box(ListKind::Memo)->currentId(), rentMemo);
    EXPECT_EQ(o.amount->input().value, Money::fromCents(95000));
}

// Builds the suite for both parameters. The lambda gives the instances readable names instead of
// numeric indexes.
INSTANTIATE_TEST_SUITE_P(BothDialogs, LookupRowsUi, ::testing::Values(Dialog::Transaction, Dialog::Template),
                         [](const ::testing::TestParamInfo<Dialog>& p) {
                             return p.param == Dialog::Transaction ? "TransactionDialog" : "TemplateEditor";
                         });
