#include "entry/LookupLists.h"
#include "entry/Transaction.h"
#include "entry/ui/LookupCombo.h"
#include "entry/ui/TfrmLookupList.h"
#include "entry/ui/TfrmSplit.h"
#include "entry/ui/TfrmSplitDetail.h"
#include "entry/ui/TfrmTransaction.h"
#include "ledger/SettingsStore.h"
#include "ledger/ui/MoneyBox.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "register/ui/RegisterGrid.h"
#include "register/ui/TessavornApp.h"
#include "register/ui/TfrmMain.h"
#include "support/LedgerFixture.h"
#include "support/ModalDriver.h"
#include "support/ProgramStart.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

using namespace tv;
using ui::Cmd;
using ui::TfrmTransaction;
using Kind = ScriptedPrompter::Kind;

namespace {

class CommandsUi : public test::LedgerFixture {
protected:
    ui::TfrmMain* open() {
        db.reset();
        start = test::startProgram(tmp.path(), tmp.path(), settings, prompter);
        ui::TfrmMain* w = start->start();
        db = openDataFolder(tmp.path());
        return w;
    }
    void type(ui::LookupCombo* box, const QString& text) {
        box->setEditText(text);
        box->commitText();
    }
    QStringList ids(ui::TfrmMain* w) {
        QStringList out;
        for (int r = 0; r < w->model().rowCount(); ++r) {
            out << w->model().rowAt(r).registerId;
        }
        return out;
    }

    SettingsStore settings{tmp.file(QStringLiteral("Tessavorn.ini"))};
    ScriptedPrompter prompter;
    std::unique_ptr<ui::TessavornStart> start;
};

} // namespace

TEST_F(CommandsUi, AddACheckThenThePayeeMemoryFillsTheNextOne) {
    ui::TfrmMain* w = open();
    ASSERT_NE(w, nullptr);
    test::whenModal<TfrmTransaction>([this](TfrmTransaction* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Add Transaction"));
        EXPECT_EQ(d->checkNoBox()->value(), 1);
        type(d->box(ListKind::Payee), QStringLiteral("Corner Shop"));
        type(d->box(ListKind::Memo), QStringLiteral("Groceries"));
        d->amountBox()->setText(QStringLiteral("12.50"));
        d->accept();
    });
    w->actions().action(Cmd::Add)->trigger();
    ASSERT_EQ(w->model().rowCount(), 1);
    const RegisterRow& row = w->model().rowAt(0);
    EXPECT_EQ(row.payee(), QStringLiteral("Corner Shop"));
    EXPECT_EQ(row.checkNo, 1);
    EXPECT_EQ(row.amount, Money::fromCents(1250));
    EXPECT_EQ(w->footerText(1), QStringLiteral("Actual ($12.50)"));
    EXPECT_EQ(w->selectedRegisterId(), row.registerId);
    EXPECT_TRUE(w->lastRefresh().rowsMerged) << "only the new row was read";

    test::whenModal<TfrmTransaction>([this](TfrmTransaction* d) {
        EXPECT_EQ(d->checkNoBox()->value(), 2) << "the next check number";
        type(d->box(ListKind::Payee), QStringLiteral("Corner Shop"));
        EXPECT_EQ(d->box(ListKind::Memo)->currentText(), QStringLiteral("Groceries"));
        EXPECT_EQ(d->amountBox()->text(), QStringLiteral("12.50"));
        d->accept();
    });
    w->actions().action(Cmd::Add)->trigger();
    EXPECT_EQ(w->model().rowCount(), 2);
    EXPECT_TRUE(w->postingTimer().isActive());
}

TEST_F(CommandsUi, MissingPayeeKeepsTheDialogOpen) {
    ui::TfrmMain* w = open();
    ASSERT_NE(w, nullptr);
    test::whenModal<TfrmTransaction>([this](TfrmTransaction* d) {
        d->accept();
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(prompter.texts(Kind::Error), QStringList{QStringLiteral("A Payee is required.")});
        d->reject();
    });
    w->actions().action(Cmd::Add)->trigger();
    EXPECT_EQ(w->model().rowCount(), 0);
}

TEST_F(CommandsUi, AddWithRepeatOpensAnotherUntilCancel) {
    ui::TfrmMain* w = open();
    ASSERT_NE(w, nullptr);
    int shown = 0;
    std::function<void(TfrmTransaction*)> drive = [&](TfrmTransaction* d) {
        ++shown;
        if (shown == 3) {
            EXPECT_TRUE(d->repeatTicked()) << "the box stays ticked";
            d->reject();
            return;
        }
        d->setRepeat(true);
        type(d->box(ListKind::Payee), QStringLiteral("Payee %1").arg(shown));
        test::whenModal<TfrmTransaction>(drive);
        d->accept();
    };
    test::whenModal<TfrmTransaction>(drive);
    w->actions().action(Cmd::Add)->trigger();
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(w->model().rowCount(), 2);
    EXPECT_TRUE(w->settings().repeat);
}

TEST_F(CommandsUi, DeleteAsksFirstAndMovesKeepTheSelection) {
    ui::TfrmMain* w = open();
    ASSERT_NE(w, nullptr);
    for (const char* id : {"zaOVc220", "zaOVc221", "zaOVc222"}) {
        TransactionRecord r;
        r.registerId = QString::fromLatin1(id);
        r.fileId = file.fileId;
        r.expense = true;
        r.amount = Money::fromCents(100);
        insertTransaction(*db, r);
    }
    w->RefreshRegister();
    const QStringList before = ids(w);
    w->grid()->selectVisibleRow(0);
    w->actions().action(Cmd::MoveUp)->trigger();
    EXPECT_EQ(ids(w), before) << "Move Up on the first row changes nothing";
    w->actions().action(Cmd::MoveDown)->trigger();
    EXPECT_EQ(w->selectedRegisterId(), QStringLiteral("zaOVc221"));
    EXPECT_EQ(w->grid()->currentVisibleRow(), 1) << "the moved transaction is selected where it now stands";

    prompter.answer(false).answer(true);
    w->actions().action(Cmd::Delete)->trigger();
    EXPECT_EQ(w->model().rowCount(), 3);
    w->actions().action(Cmd::Delete)->trigger();
    EXPECT_EQ(w->model().rowCount(), 2);
    EXPECT_EQ(ids(w), (QStringList{QStringLiteral("zaOVc220"), QStringLiteral("zaOVc222")}));
    EXPECT_EQ(w->selectedRegisterId(), QStringLiteral("zaOVc222")) << "the row after the deleted one";
    EXPECT_TRUE(w->lastRefresh().rowsMerged);
    EXPECT_EQ(w->footerText(1), QStringLiteral("Actual ($2.00)"));
    EXPECT_EQ(prompter.texts(Kind::Confirm).value(0),
              QStringLiteral("Are you sure you want to delete selected transaction?"));
}

TEST_F(CommandsUi, AFailingWriteShowsTheEngineMessageAndKeepsTheRegister) {
    ui::TfrmMain* w = open();
    ASSERT_NE(w, nullptr);
    TransactionRecord r;
    r.registerId = QStringLiteral("zaOVc220");
    r.fileId = file.fileId;
    r.expense = true;
    insertTransaction(*db, r);
    w->RefreshRegister();
    db->exec(QStringLiteral("CREATE TRIGGER ro BEFORE UPDATE ON register BEGIN "
                            "SELECT RAISE(ABORT, 'attempt to write a readonly database'); END"));
    w->grid()->selectVisibleRow(0);
    w->actions().action(Cmd::Tag)->trigger();
    EXPECT_EQ(prompter.texts(Kind::Error),
              QStringList{QStringLiteral(
                  "The change could not be saved.\n\nDetails: attempt to write a readonly database")});
    EXPECT_EQ(w->model().rowCount(), 1);
    EXPECT_TRUE(w->postingTimer().isActive());
}

TEST_F(CommandsUi, InsertShortcutOffLeavesF11) {
    settings.WriteSettingBool(QStringLiteral("General"), QStringLiteral("Insert Shortcut"), false);
    ui::TfrmMain* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->actions().action(Cmd::AddUsingDate)->shortcuts(),
              QList<QKeySequence>{QKeySequence(Qt::Key_F11)});
    EXPECT_EQ(w->actions().action(Cmd::Add)->text(), QStringLiteral("Add Transaction..."));
}

TEST_F(CommandsUi, EditThenSplitShowsTheSplitsAndKeepsRowAndSplitsInStep) {
    ui::TfrmMain* w = open();
    ASSERT_NE(w, nullptr);
    test::whenModal<TfrmTransaction>([this](TfrmTransaction* d) {
        type(d->box(ListKind::Payee), QStringLiteral("Hardware"));
        d->amountBox()->setText(QStringLiteral("40.00"));
        d->accept();
    });
    w->actions().action(Cmd::Add)->trigger();
    ASSERT_EQ(w->model().rowCount(), 1);
    const QString id = w->model().rowAt(0).registerId;

    // Twice: a split added through Edit and F8, then Cancel (which keeps the splits) and OK.
    for (const bool ok : {false, true}) {
        int listed = -1;
        test::whenModal<TfrmTransaction>([&](TfrmTransaction* d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Edit Transaction"));
            test::whenModal<ui::TfrmSplit>([&](ui::TfrmSplit* s) {
                listed = s->rowCount();
                test::whenModal<ui::TfrmSplitDetail>([](ui::TfrmSplitDetail* detail) {
                    detail->amountBox()->setText(QStringLiteral("15.25"));
                    detail->accept();
                });
                s->addSplit();
                s->accept();
            });
            d->split();
            EXPECT_EQ(d->splitTotalLabel()->text(), ok ? QStringLiteral("$30.50") : QStringLiteral("$15.25"));
            ok ? d->accept() : d->reject();
        });
        w->actions().action(Cmd::Edit)->trigger();
        EXPECT_EQ(listed, ok ? 1 : 0) << "the split window lists the row's splits";
    }
    ASSERT_EQ(w->model().rowCount(), 1) << "the row was updated, not inserted again";
    EXPECT_EQ(w->model().rowAt(0).amount, Money::fromCents(3050));
    EXPECT_EQ(loadTransaction(*db, id)->amount, Money::fromCents(3050));
    EXPECT_EQ(w->footerText(1), QStringLiteral("Actual ($30.50)"));
    EXPECT_TRUE(prompter.texts(Kind::Error).isEmpty())
        << prompter.texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(CommandsUi, AnUntouchedAmountIsNotRewrittenAndBadAmountsAreRefused) {
    ui::TfrmMain* w = open();
    ASSERT_NE(w, nullptr);
    test::whenModal<TfrmTransaction>([this](TfrmTransaction* d) {
        type(d->box(ListKind::Payee), QStringLiteral("Hardware"));
        d->amountBox()->setText(QStringLiteral("1.2.3"));
        d->accept();
        EXPECT_TRUE(d->isVisible()) << "an amount that cannot be read keeps the dialog open";
        EXPECT_EQ(d->amountBox()->text(), QStringLiteral("1.2.3"));
        d->amountBox()->setText(QStringLiteral("12.3457"));
        d->accept();
    });
    w->actions().action(Cmd::Add)->trigger();
    EXPECT_EQ(prompter.texts(Kind::Error), QStringList{QStringLiteral("'1.2.3' is not a valid amount.")});
    ASSERT_EQ(w->model().rowCount(), 1);
    EXPECT_EQ(w->model().rowAt(0).amount, Money::fromRaw(123457));

    test::whenModal<TfrmTransaction>([](TfrmTransaction* d) {
        EXPECT_EQ(d->amountBox()->text(), QStringLiteral("12.3457"));
        d->accept();
    });
    w->actions().action(Cmd::Edit)->trigger();
    EXPECT_EQ(w->model().rowAt(0).amount, Money::fromRaw(123457)) << "Edit and OK with nothing changed";
}

TEST_F(CommandsUi, AListOpenedFromTheDialogReadsTheWholeRegister) {
    ui::TfrmMain* w = open();
    ASSERT_NE(w, nullptr);
    db->exec(QStringLiteral("INSERT INTO payee (PayeeID, Payee) VALUES ('p1', 'Old name')"));
    TransactionRecord r;
    r.registerId = QStringLiteral("zaOVc220");
    r.fileId = file.fileId;
    r.payeeId = QStringLiteral("p1");
    r.expense = true;
    insertTransaction(*db, r);
    w->RefreshRegister();
    test::whenModal<TfrmTransaction>([this](TfrmTransaction* d) {
        test::whenModal<ui::TfrmLookupList>([this](ui::TfrmLookupList* list) {
            db->exec(QStringLiteral("UPDATE payee SET Payee = 'New name' WHERE PayeeID = 'p1'"));
            list->reject();
        });
        for (QPushButton* b : d->findChildren<QPushButton*>()) {
            if (b->text() == QLatin1String("Edit (F6)")) {
                b->click();
            }
        }
        type(d->box(ListKind::Payee), QStringLiteral("Corner Shop"));
        d->accept();
    });
    w->actions().action(Cmd::Add)->trigger();
    ASSERT_EQ(w->model().rowCount(), 2);
    EXPECT_FALSE(w->lastRefresh().rowsMerged);
    EXPECT_EQ(w->model().rowAt(w->model().visibleRowOf(QStringLiteral("zaOVc220"))).payee(),
              QStringLiteral("New name"))
        << "a renamed entry shows in every row";
}
