#include "entry/LookupLists.h"
#include "entry/Transaction.h"
#include "interchange/ui/TfrmImport.h"
#include "ledger/RecordId.h"
#include "ledger/SettingsStore.h"
#include "ledger/ui/DateBox.h"
#include "ledger/ui/MoneyBox.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "reconcile/ui/TfrmReconcile.h"
#include "reconcile/ui/TfrmReconciliations.h"
#include "register/ui/TessavornApp.h"
#include "register/ui/TfrmMain.h"
#include "support/LedgerFixture.h"
#include "support/ModalDriver.h"
#include "support/ProgramStart.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

using namespace tv;
using reconcile::ReconcileModel;
using reconcile::ui::TfrmReconcile;
using reconcile::ui::TfrmReconciliations;
using ui::Cmd;

namespace {

class ReconcileUi : public test::LedgerFixture {
protected:
    void SetUp() override {
        LedgerFixture::SetUp();
        db->exec(QStringLiteral("UPDATE file SET BeginBal = 0"));
    }

    ui::TfrmMain* open() {
        db.reset();
        start = test::startProgram(tmp.path(), tmp.path(), settings, prompter);
        ui::TfrmMain* w = start->start();
        db = openDataFolder(tmp.path());
        return w;
    }
    // Sixty withdrawals in November: i + 1 dollars each.
    QStringList sixty() {
        QStringList ids;
        const QString payee = addListItem(*db, ListKind::Payee, QStringLiteral("Shop"));
        for (int i = 0; i < 60; ++i) {
            TransactionRecord r;
            r.registerId = NewRecordID();
            r.fileId = file.fileId;
            r.transDate = QDate(2026, 11, 1 + i / 2);
            r.payeeId = payee;
            r.amount = Money::fromCents(100 * (i + 1));
            r.expense = true;
            insertTransaction(*db, r);
            ids << r.registerId;
        }
        return ids;
    }
    static void enter(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->setText(text);
        emit box->editingFinished();
    }
    // Ticks the listed transactions, as clicks on their tick boxes would.
    static void tick(TfrmReconcile* d, const QStringList& ids) {
        ReconcileModel& m = d->model();
        for (int r = 0; r < m.rowCount(); ++r) {
            if (ids.contains(d->reconciler().rows()[m.rowAt(r)].registerId)) {
                EXPECT_TRUE(m.setData(m.index(r, ReconcileModel::Tick), Qt::Checked, Qt::CheckStateRole));
            }
        }
    }
    int clearedIn(ui::TfrmMain* w) {
        int n = 0;
        for (int r = 0; r < w->model().rowCount(); ++r) {
            n += w->model().rowAt(r).isCleared() ? 1 : 0;
        }
        return n;
    }

    SettingsStore settings{tmp.file(QStringLiteral("Tessavorn.ini"))};
    ScriptedPrompter prompter;
    std::unique_ptr<ui::TessavornStart> start;
};

} // namespace

TEST_F(ReconcileUi, TickThirtyRowsFinishThenUndoFromTheMainWindow) {
    const QStringList ids = sixty();
    QStringList chosen;
    qint64 sum = 0;
    for (int i = 0; i < 60; i += 2) {
        chosen << ids[i];
        sum += 100 * (i + 1);
    }
    ui::TfrmMain* w = open();
    ASSERT_TRUE(w);
    ASSERT_EQ(w->model().rowCount(), 60);
    test::whenModal<TfrmReconcile>([&](TfrmReconcile* d) {
        EXPECT_EQ(d->model().rowCount(), 60);
        enter(d->dateBox(), QStringLiteral("11/30/2026"));
        enter(d->balanceBox(), Money::fromCents(-sum).toPlainString());
        EXPECT_FALSE(d->finishButton()->isEnabled());
        tick(d, chosen);
        EXPECT_EQ(d->differenceLabel()->text(), QStringLiteral("Difference: $0.00"));
        EXPECT_TRUE(d->finishButton()->isEnabled());
        EXPECT_FALSE(d->adjustButton()->isEnabled());
        QTest::mouseClick(d->finishButton(), Qt::LeftButton);
    });
    w->actions().action(Cmd::Reconcile)->trigger();
    EXPECT_EQ(clearedIn(w), 30) << "the register shows them cleared";
    for (int r = 0; r < w->model().rowCount(); ++r) {
        EXPECT_EQ(w->model().rowAt(r).isCleared(), chosen.contains(w->model().rowAt(r).registerId));
    }

    prompter.answer(true);
    test::whenModal<TfrmReconciliations>([&](TfrmReconciliations* d) {
        ASSERT_EQ(d->list()->rowCount(), 1);
        EXPECT_EQ(d->list()->item(0, 0)->text(), QStringLiteral("11/30/2026"));
        EXPECT_EQ(d->list()->item(0, 1)->text(), Money::fromCents(-sum).toCurrency(QLocale()));
        EXPECT_EQ(d->list()->item(0, 4)->text(), QStringLiteral("30"));
        QTest::mouseClick(d->undoButton(), Qt::LeftButton);
        EXPECT_EQ(d->list()->rowCount(), 0);
        EXPECT_FALSE(d->undoButton()->isEnabled());
        d->reject();
    });
    w->actions().action(Cmd::Reconciliations)->trigger();
    EXPECT_EQ(clearedIn(w), 0) << "undo unclears them";
    EXPECT_EQ(prompter.texts(ScriptedPrompter::Kind::Confirm).size(), 1);
}

TEST_F(ReconcileUi, NamesTheRowThatExplainsTheDifferenceAndKeepsTicksWhenAsked) {
    const QStringList ids = sixty();
    ui::TfrmMain* w = open();
    ASSERT_TRUE(w);
    test::whenModal<TfrmReconcile>([&](TfrmReconcile* d) {
        enter(d->dateBox(), QStringLiteral("11/30/2026"));
        // Every row but the 45.00 one: the statement is 45.00 lower than the ticks.
        QStringList all = ids;
        all.removeAt(44);
        qint64 sum = 0;
        for (int i = 0; i < 60; ++i) {
            sum += 100 * (i + 1);
        }
        enter(d->balanceBox(), Money::fromCents(-sum).toPlainString());
        tick(d, all);
        d->showCulprits();
        EXPECT_EQ(d->differenceLabel()->text(), QStringLiteral("Difference: ($45.00)"));
        ASSERT_GE(d->hints()->count(), 1);
        EXPECT_EQ(
            d->hints()->item(0)->text(),
            QStringLiteral("Not ticked and equal to the difference: 11/23/2026  Shop  withdrawal $45.00"));
        d->hints()->setCurrentRow(0);
        emit d->hints()->itemActivated(d->hints()->item(0));
        EXPECT_EQ(d->reconciler().rows()[d->model().rowAt(d->grid()->currentIndex().row())].registerId,
                  ids[44])
            << "the hint selects its row";
        d->reject();
    });
    prompter.answer(true); // keep the ticks
    w->actions().action(Cmd::Reconcile)->trigger();
    EXPECT_EQ(prompter.texts(ScriptedPrompter::Kind::YesNo),
              QStringList{QStringLiteral("Keep the statement and the ticks for your next visit?")});
    test::whenModal<TfrmReconcile>([&](TfrmReconcile* d) {
        EXPECT_EQ(d->reconciler().tickedCount(), 59U) << "kept for this visit";
        EXPECT_EQ(d->dateBox()->date(), QDate(2026, 11, 30));
        d->reject();
    });
    prompter.answer(false);
    w->actions().action(Cmd::Reconcile)->trigger();
    EXPECT_EQ(clearedIn(w), 0);
}

TEST_F(ReconcileUi, AnImportedStatementIsOfferedAndPrefilled) {
    ui::TfrmMain* w = open();
    ASSERT_TRUE(w);
    test::whenModal<ui::TfrmImport>([](ui::TfrmImport* d) {
        d->setPath(QStringLiteral(TV_FIXTURES "/card-xml.ofx"));
        d->next();
        d->finish();
    });
    prompter.answer(true);
    bool shown = false;
    test::whenModal<TfrmReconcile>([&](TfrmReconcile* d) {
        shown = true;
        EXPECT_EQ(d->dateBox()->date(), QDate(2024, 3, 15));
        EXPECT_EQ(d->reconciler().statement().balance, Money::fromCents(-15790));
        d->reject();
    });
    w->actions().action(Cmd::Import)->trigger();
    for (int i = 0; i < 200 && !shown; ++i) {
        QTest::qWait(20);
    }
    EXPECT_TRUE(shown) << "the offer opens the reconcile window";
    EXPECT_EQ(prompter.texts(ScriptedPrompter::Kind::YesNo),
              QStringList{QStringLiteral(
                  "The imported statement gives its closing balance. Reconcile against it now?")});
}
