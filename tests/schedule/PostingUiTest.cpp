/*
 * Runs the whole program through TfrmMain to check how posting passes reach the user. The timer or
 * a postingTick call runs a pass, and the due window, TfrmDue, lists the new rows. Rows ticked
 * there are entered into the register as tagged transactions. SetUp adds a monthly rent template
 * due today. open() starts the program on the temporary data folder with a scripted SettingsStore
 * and prompter. test::whenModal handlers are registered before the action or tick that opens the
 * matching dialog.
 */
#include "entry/Transaction.h"
#include "entry/ui/LookupCombo.h"
#include "entry/ui/TfrmTransaction.h"
#include "ledger/SettingsStore.h"
#include "ledger/ui/MoneyBox.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "register/ui/RegisterGrid.h"
#include "register/ui/TessavornApp.h"
#include "register/ui/TfrmMain.h"
#include "schedule/PostingPass.h"
#include "schedule/ScheduleFixture.h"
#include "schedule/ScheduleGridModel.h"
#include "schedule/ui/TfrmDue.h"
#include "schedule/ui/TfrmReoccur.h"
#include "schedule/ui/TfrmReoccurList.h"
#include "support/ModalDriver.h"
#include "support/ProgramStart.h"

#include <QAction>
#include <QApplication>
#include <QTest>

using namespace tv;
using ui::Cmd;
using ui::LookupCombo;

namespace {

// The program on a seeded data folder, with a monthly rent template due today.
class PostingUi : public test::ScheduleFixture {
protected:
    void SetUp() override {
        ScheduleFixture::SetUp();
        // The base SetUp runs first so the database and lookup data exist before the template is
        // added.
        rentId = addTemplate(rent(QStringLiteral("Monthly"), today()));
    }
    ui::TfrmMain* open() {
        // The fixture's connection is closed while the program starts up. It is reopened
        // afterwards for the test's own queries.
        db.reset();
        start = test::startProgram(tmp.path(), tmp.path(), settings, prompter);
        ui::TfrmMain* w = start->start();
        db = openDataFolder(tmp.path());
        return w;
    }
    int dueRows() { return count(QStringLiteral("SELECT count(*) FROM due")); }
    bool unreviewed() { return hasUnreviewedDue(*db, {user.userId, file.fileId}); }

    SettingsStore settings{tmp.file(QStringLiteral("Tessavorn.ini"))};
    ScriptedPrompter prompter;
    std::unique_ptr<ui::TessavornStart> start;
    QString rentId;
};

} // namespace

TEST_F(PostingUi, TheTimerOpensTheDueWindowAndATickEntersATaggedTransaction) {
    // Sets the program's General/Timer setting to 100 so the posting timer starts.
    settings.WriteSettingInteger(QStringLiteral("General"), QStringLiteral("Timer"), 100);
    ui::TfrmMain* w = open();
    ASSERT_NE(w, nullptr);
    bool shown = false;
    // Inside the due window the posting timer is stopped. The window lists the one rent row, and
    // ticking it then accepting enters it.
    test::whenModal<ui::TfrmDue>([&](ui::TfrmDue* d) {
        shown = true;
        EXPECT_FALSE(w->postingTimer().isActive()) << "no pass while the window is open";
        ASSERT_EQ(d->model().rowCount(), 1);
        d->toggle(0);
        d->accept();
    });
    // The handler runs when the timer's pass opens the window. The test waits up to 5000 ms for
    // the entered row to appear in the register.
    EXPECT_TRUE(QTest::qWaitFor([&] { return w->model().rowCount() == 1; }, 5000));
    EXPECT_TRUE(shown);
    ASSERT_EQ(w->model().rowCount(), 1);
    const RegisterRow& row = w->model().rowAt(0);
    EXPECT_TRUE(row.tag);
    EXPECT_EQ(row.transDate, today());
    EXPECT_EQ(row.payee(), QStringLiteral("Landlord"));
    EXPECT_EQ(w->selectedRegisterId(), row.registerId);
    // The register was updated by merging in the new rows rather than being reloaded in full.
    EXPECT_TRUE(w->lastRefresh().rowsMerged) << "only the entered rows were read";
    EXPECT_EQ(dueRows(), 0);
    // Entering the row removes it from the due table, and the template has already moved to next
    // month.
    EXPECT_EQ(loadReoccur(*db, rentId)->nextDate, today().addMonths(1));
    EXPECT_TRUE(w->postingTimer().isActive());
}

TEST_F(PostingUi, WithoutThePromptTheTransactionArrivesWithNoWindow) {
    // With the due prompt turned off, a tick enters due rows directly. No modal window opens and
    // no prompter message is shown.
    settings.WriteSettingBool(QStringLiteral("General"), QStringLiteral("No Due Prompt"), true);
    ui::TfrmMain* w = open();
    ASSERT_NE(w, nullptr);
    w->postingTick();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    ASSERT_EQ(w->model().rowCount(), 1);
    EXPECT_TRUE(w->model().rowAt(0).tag);
    EXPECT_EQ(w->model().rowAt(0).checkNo, std::nullopt) << "an Online payment has no number";
    EXPECT_EQ(dueRows(), 0);
    EXPECT_TRUE(prompter.shown().empty());
}

TEST_F(PostingUi, NoPassRunsWhileADialogOfTheMainWindowIsOpen) {
    ui::TfrmMain* w = open();
    ASSERT_NE(w, nullptr);
    // Each dialog opened from the main window stops the timer. A manual tick inside it must post
    // nothing before the dialog is rejected.
    const auto tickInside = [&](QDialog* d) {
        EXPECT_FALSE(w->postingTimer().isActive());
        w->postingTick();
        EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM due")), 0);
        d->reject();
    };
    test::whenModal<ui::TfrmTransaction>(tickInside);
    w->actions().action(Cmd::Add)->trigger();
    test::whenModal<ui::TfrmReoccurList>(tickInside);
    w->actions().action(Cmd::Reoccur)->trigger();
    test::whenModal<ui::TfrmDue>(tickInside);
    w->actions().action(Cmd::Due)->trigger();
    // Once all three dialogs are closed, the timer is running again.
    EXPECT_TRUE(w->postingTimer().isActive());
    EXPECT_EQ(dueRows(), 0);

    // Once they are closed, the next tick posts.
    test::whenModal<ui::TfrmDue>([](ui::TfrmDue* d) { d->reject(); });
    w->postingTick();
    EXPECT_EQ(dueRows(), 1);
}

TEST_F(PostingUi, ClosingWithoutTicksMarksReviewedSoTheWindowStaysAway) {
    ui::TfrmMain* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->actions().action(Cmd::Due)->statusTip(), QStringLiteral("View Due Transactions"));
    // Rejecting the window without ticking anything keeps the row but marks it reviewed. That is
    // why unreviewed() is false and the second tick opens no window.
    test::whenModal<ui::TfrmDue>([](ui::TfrmDue* d) { d->reject(); });
    w->postingTick();
    EXPECT_EQ(dueRows(), 1);
    EXPECT_FALSE(unreviewed());
    w->postingTick();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "nothing new: no window";
    EXPECT_EQ(w->model().rowCount(), 0);

    // The pop-up item shows it again, in the reviewed view, where it can still be entered.
    test::whenModal<ui::TfrmDue>([](ui::TfrmDue* d) {
        EXPECT_EQ(d->model().rowCount(), 0);
        d->setView(DueView::Reviewed);
        ASSERT_EQ(d->model().rowCount(), 1);
        d->toggle(0);
        d->accept();
    });
    w->actions().action(Cmd::Due)->trigger();
    EXPECT_EQ(w->model().rowCount(), 1);
    EXPECT_EQ(dueRows(), 0);
}

TEST_F(PostingUi, TheTemplateEditorFollowsTheAutofillSettings) {
    const QString memo = addListItem(*db, ListKind::Memo, QStringLiteral("Flat 3"));
    // The Landlord payee remembers the memo Flat 3 and an amount of 1234 cents.
    storePayeeMemory(*db, user.userId, payee(QStringLiteral("Landlord")), memo, Money::fromCents(1234), true,
                     true);
    const struct {
        bool memo, amount;
    } cases[] = {{true, true}, {false, false}, {true, false}, {false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "memo " << c.memo << ", amount " << c.amount);
        // The program is restarted for each case so the newly written autofill settings take
        // effect.
        start.reset();
        settings.WriteSettingBool(QStringLiteral("General"), QStringLiteral("Autofill Memo"), c.memo);
        settings.WriteSettingBool(QStringLiteral("General"), QStringLiteral("Autofill Amount"), c.amount);
        ui::TfrmMain* w = open();
        ASSERT_NE(w, nullptr);
        // The template editor's handler is registered inside the list's handler, before
        // addTemplate opens the editor. Each dialog is rejected so nothing is saved.
        test::whenModal<ui::TfrmReoccurList>([&](ui::TfrmReoccurList* list) {
            test::whenModal<ui::TfrmReoccur>([&](ui::TfrmReoccur* d) {
                LookupCombo* payeeBox = d->box(ListKind::Payee);
                payeeBox->setEditText(QStringLiteral("Landlord"));
                payeeBox->commitText();
                EXPECT_EQ(d->box(ListKind::Memo)->currentText(),
                          c.memo ? QStringLiteral("Flat 3") : QString());
                EXPECT_EQ(d->amountBox()->input().value, c.amount ? Money::fromCents(1234) : Money());
                d->reject();
            });
            list->addTemplate();
            list->reject();
        });
        w->actions().action(Cmd::Reoccur)->trigger();
    }
    // No case may show any prompt. If one does, the joined texts are printed.
    EXPECT_TRUE(prompter.shown().empty()) << prompter.texts().join(QLatin1Char('|')).toStdString();
}
