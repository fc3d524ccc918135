/*
 * Drives the schedule windows through their public controls: the template list with its add and
 * edit editor, sorting header and delete prompts, and the due window with its tick column, views
 * and closing step. Each modal editor is handled by a callback registered with whenModal before
 * the command that opens it, because that command blocks until the dialog closes. Answers to
 * prompts are queued on the scripted prompter in the order they will be asked, and the texts it
 * recorded are checked afterwards. Stored results are read back from the database or the settings
 * file.
 */
#include "entry/Transaction.h"
#include "entry/ui/LookupCombo.h"
#include "ledger/SettingsStore.h"
#include "ledger/ui/DateBox.h"
#include "ledger/ui/MoneyBox.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "schedule/ScheduleFixture.h"
#include "schedule/ScheduleGridModel.h"
#include "schedule/ui/SortHeader.h"
#include "schedule/ui/TfrmDue.h"
#include "schedule/ui/TfrmReoccur.h"
#include "schedule/ui/TfrmReoccurList.h"
#include "support/MarkingTranslator.h"
#include "support/ModalDriver.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QTableView>
#include <QTest>

using namespace tv;
using namespace tv::ui;
using Kind = ScriptedPrompter::Kind;

namespace {

// Holds the windows' shared dependencies; the settings file lives in the per-test folder, so each
// test starts with no stored settings.
class ScheduleWindows : public test::ScheduleFixture {
protected:
    // Each call builds a new list window and replaces the previous one; list_ keeps it alive after
    // the call returns.
    TfrmReoccurList* list() {
        list_ = std::make_unique<TfrmReoccurList>(*db, user.userId, user.name, prompter, settings, clock,
                                                  EntrySettings{});
        return list_.get();
    }
    // Returns a due window for the fixture's user and file, owned by the caller.
    std::unique_ptr<TfrmDue> due() {
        return std::make_unique<TfrmDue>(*db,
                                         TfrmDue::Context{{user.userId, file.fileId}, file.fileName, false},
                                         prompter, settings, clock);
    }
    // Setting the text alone is not enough; commitText() makes the combo take it as a typed entry.
    static void type(LookupCombo* box, const QString& text) {
        box->setEditText(text);
        box->commitText();
    }
    static QString cell(const QTableView* grid, int row, int column) {
        return grid->model()->index(row, column).data().toString();
    }
    // Clicks the centre of the cell's visual rectangle inside the viewport, which is where the
    // grid receives mouse events.
    static void click(QTableView* grid, int row, int column, Qt::KeyboardModifiers modifiers = {}) {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, modifiers,
                          grid->visualRect(grid->model()->index(row, column)).center());
    }
    // A row whose tick has no value counts as unticked.
    static bool ticked(const TfrmDue& window, int row) {
        return window.model().lineAt(row).tick.value_or(false);
    }

    SettingsStore settings{tmp.file(QStringLiteral("Tessavorn.ini"))};
    ScriptedPrompter prompter;
    std::unique_ptr<TfrmReoccurList> list_;
};

} // namespace

TEST_F(ScheduleWindows, AddThroughTheEditorWithItsDefaultsAndChecks) {
    // Sets the expense colour to red so the payee cell's foreground can be checked at the end.
    settings.WriteSettingString(QStringLiteral("Main Grid Color"), QStringLiteral("Expense"),
                                QStringLiteral("clRed"));
    TfrmReoccurList* w = list();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Reoccurring Transactions for Ann"));
    EXPECT_EQ(w->rowCount(), 0);
    // Registered before addTemplate(), which stays in the editor's modal loop until this callback
    // closes it.
    test::whenModal<TfrmReoccur>([this](TfrmReoccur* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Add Reoccurring Transaction"));
        EXPECT_EQ(d->repeatBox()->currentText(), QStringLiteral("Monthly"));
        EXPECT_EQ(d->repeatBox()->count(), 14);
        EXPECT_EQ(d->box(ListKind::PayType)->currentText(), QStringLiteral("Check"));
        EXPECT_EQ(d->fileBox()->currentIndex(), -1);
        EXPECT_EQ(d->daysBeforeBox()->maximum(), 365);
        EXPECT_EQ(d->editButton(ListKind::Subcategory)->text(), QStringLiteral("Edit (F10)"));
        EXPECT_TRUE(d->promptAction(ListKind::Payee)->isChecked());
        EXPECT_FALSE(d->promptAction(ListKind::Category)->isChecked());
        // Queues one yes for the question that typing a payee may raise; only error texts are
        // compared afterwards.
        prompter.answer(true);
        type(d->box(ListKind::Payee), QStringLiteral("Landlord"));
        d->amountBox()->setText(QStringLiteral("950.00"));
        // Yesterday's date makes the first accept fail with a past-date error.
        d->nextDateBox()->setDate(today().addDays(-1));
        d->accept();
        // Choosing a file does not clear the date error, so the second accept fails the same way;
        // only the third, with today's date, closes the editor.
        d->fileBox()->setCurrentIndex(0);
        d->accept();
        d->nextDateBox()->setDate(today());
        d->accept();
        EXPECT_FALSE(d->isVisible());
        // Closes an editor that is still open, so a failed expectation cannot leave addTemplate()
        // waiting.
        if (d->isVisible()) {
            d->reject();
        }
    });
    w->addTemplate();
    EXPECT_EQ(prompter.texts(Kind::Error),
              (QStringList{QStringLiteral("'Next Date' cannot be set to a past date."),
                           QStringLiteral("'Next Date' cannot be set to a past date.")}))
        << "the date is checked first, then nothing else stands in the way";
    ASSERT_EQ(w->rowCount(), 1);
    EXPECT_EQ(w->currentId(), scalar(QStringLiteral("SELECT ReoccurID FROM reoccur")));
    // Expected cells of the new row in column order; the first is the fixed clock's today,
    // formatted under the US English locale set by the test runner, and the columns the editor
    // left unset are empty.
    const QStringList expected = {QStringLiteral("12/13/2026"),
                                  QStringLiteral("Monthly"),
                                  QStringLiteral("0"),
                                  file.fileName,
                                  QStringLiteral("Check"),
                                  QStringLiteral("Landlord"),
                                  QString(),
                                  QString(),
                                  QString(),
                                  QStringLiteral("$950.00")};
    for (int c = 0; c < expected.size(); ++c) {
        EXPECT_EQ(cell(w->grid(), 0, c), expected[c]) << c;
    }
    // Column 5 holds the payee, drawn in the expense colour stored at the start.
    EXPECT_EQ(w->grid()->model()->index(0, 5).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    EXPECT_TRUE(settings.ReadSettingBool(QStringLiteral("General"), QStringLiteral("New Payee"), false))
        << "the prompt switches are stored when the editor closes";
}

TEST_F(ScheduleWindows, IncomeDisablesThePayTypeAndEditKeepsTheTemplate) {
    ReoccurRecord salary = rent(QStringLiteral("Biweekly"), today().addDays(4));
    salary.expense = false;
    // An income template with no pay type; the editor has to show the pay type controls disabled
    // and save the pay type still empty.
    salary.payTypeId.clear();
    salary.payeeId = payee(QStringLiteral("Employer"), false);
    addTemplate(salary);
    TfrmReoccurList* w = list();
    test::whenModal<TfrmReoccur>([](TfrmReoccur* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Edit Reoccurring Transaction"));
        EXPECT_TRUE(d->incomeButton()->isChecked());
        EXPECT_FALSE(d->box(ListKind::PayType)->isEnabled());
        EXPECT_FALSE(d->editButton(ListKind::PayType)->isEnabled());
        EXPECT_EQ(d->box(ListKind::Payee)->currentText(), QStringLiteral("Employer"));
        EXPECT_EQ(d->repeatBox()->currentText(), QStringLiteral("Biweekly"));
        // Only the days-before count changes, so the stored income flag and empty pay type show
        // that the edit kept the rest.
        d->daysBeforeBox()->setValue(3);
        d->accept();
        if (d->isVisible()) {
            d->reject();
        }
    });
    w->editTemplate();
    const auto stored = loadReoccur(*db, salary.reoccurId);
    EXPECT_EQ(stored->daysBefore, 3);
    EXPECT_EQ(stored->expense, false);
    EXPECT_TRUE(stored->payTypeId.isEmpty());
    // No prompt of any kind was shown, so saving asked nothing and reported no error.
    EXPECT_TRUE(prompter.shown().empty());

    test::whenModal<TfrmReoccur>([](TfrmReoccur* d) {
        // Switching to expense enables the pay type controls, but reject() must leave the stored
        // flag unchanged.
        d->expenseButton()->setChecked(true);
        EXPECT_TRUE(d->box(ListKind::PayType)->isEnabled());
        EXPECT_TRUE(d->editButton(ListKind::PayType)->isEnabled());
        d->reject();
    });
    w->editTemplate();
    EXPECT_EQ(loadReoccur(*db, salary.reoccurId)->expense, false) << "Cancel discards";
}

TEST_F(ScheduleWindows, CheckTypedInAnyCaseAsPayTypeIsStored) {
    const QString id = addTemplate(rent(QStringLiteral("Monthly"), today().addDays(4)));
    TfrmReoccurList* w = list();
    test::whenModal<TfrmReoccur>([](TfrmReoccur* d) {
        LookupCombo* payType = d->box(ListKind::PayType);
        EXPECT_EQ(payType->currentText(), QStringLiteral("Online"));
        // Text typed in mixed case is matched to the list entry and then shown in that entry's own
        // spelling.
        type(payType, QStringLiteral("cHECK"));
        EXPECT_EQ(payType->currentText(), QStringLiteral("Check"));
        d->accept();
        if (d->isVisible()) {
            d->reject();
        }
    });
    w->editTemplate();
    EXPECT_TRUE(prompter.shown().empty()) << prompter.texts().join(QLatin1Char('|')).toStdString();
    // The saved pay type is the ID of the check entry, not a new item named after the typed text.
    EXPECT_EQ(loadReoccur(*db, id)->payTypeId, checkPayTypeId(*db));
}

TEST_F(ScheduleWindows, ATranslatedRuleIsShownButTheEnglishOneIsStored) {
    const QString id = addTemplate(rent(QStringLiteral("Biweekly"), today().addDays(4)));
    // Stays installed until the end of the test, so every translated text shown from here on comes
    // back marked.
    const test::MarkingTranslator marks;
    TfrmReoccurList* w = list();
    EXPECT_EQ(cell(w->grid(), 0, 1), QStringLiteral("«Biweekly»"));
    test::whenModal<TfrmReoccur>([](TfrmReoccur* d) {
        EXPECT_EQ(d->repeatBox()->currentText(), QStringLiteral("«Biweekly»"));
        // Selects the rule by its marked display text; the stored rule must still be the English
        // one.
        d->repeatBox()->setCurrentIndex(d->repeatBox()->findText(QStringLiteral("«Weekly»")));
        d->accept();
        if (d->isVisible()) {
            d->reject();
        }
    });
    w->editTemplate();
    EXPECT_TRUE(prompter.shown().empty()) << prompter.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(loadReoccur(*db, id)->repeat, QStringLiteral("Weekly"));
    EXPECT_EQ(cell(w->grid(), 0, 1), QStringLiteral("«Weekly»"));
}

TEST_F(ScheduleWindows, TitlesSortUpThenDownWithTheirArrowAndDeleteAsks) {
    ReoccurRecord gym = rent(QStringLiteral("Monthly"), today().addDays(9));
    gym.payeeId = payee(QStringLiteral("Gym"));
    addTemplate(gym);
    // Due two days ahead, this template sorts first by next date and is the one selected when the
    // window opens.
    const QString flat = addTemplate(rent(QStringLiteral("Monthly"), today().addDays(2)));
    TfrmReoccurList* w = list();
    SortHeader* header = w->header();
    EXPECT_EQ(cell(w->grid(), 0, 5), QStringLiteral("Landlord")) << "by next date at first";
    EXPECT_EQ(header->arrowColumn(), 0);
    const int payeeColumn = int(ReoccurColumn::Payee);
    w->show();
    // Captures the payee title's section of the header, to tell whether the sort arrow is painted
    // on it.
    const auto title = [&] {
        return header
            ->grab(QRect(header->sectionViewportPosition(payeeColumn), 0, header->sectionSize(payeeColumn),
                         header->height()))
            .toImage();
    };
    const QImage plain = title();
    // The first click sorts ascending by payee, which brings the gym template to the top.
    w->titleClicked(payeeColumn);
    EXPECT_NE(title(), plain) << "the arrow is drawn";
    EXPECT_EQ(cell(w->grid(), 0, 5), QStringLiteral("Gym"));
    EXPECT_EQ(w->order().orderByLine(), QStringLiteral("ORDER BY Payee.Payee ASC"));
    EXPECT_EQ(header->arrowColumn(), payeeColumn);
    EXPECT_TRUE(header->arrowAscending());
    EXPECT_EQ(w->currentId(), flat) << "the selected template stays selected";
    // A second click on the same title reverses the order.
    w->titleClicked(payeeColumn);
    EXPECT_EQ(w->order().orderByLine(), QStringLiteral("ORDER BY Payee.Payee DESC"));
    EXPECT_FALSE(header->arrowAscending());
    EXPECT_EQ(cell(w->grid(), 0, 5), QStringLiteral("Landlord"));
    // Clicking a title that does not sort leaves both the order and the arrow as they were.
    w->titleClicked(int(ReoccurColumn::Category));
    EXPECT_EQ(w->order().orderByLine(), QStringLiteral("ORDER BY Payee.Payee DESC"))
        << "Category does not sort";
    EXPECT_EQ(header->arrowColumn(), payeeColumn);

    // Answers are used in order: no to the first delete, which keeps both rows, then yes to the
    // second.
    prompter.answer(false).answer(true);
    w->deleteTemplate();
    EXPECT_EQ(w->rowCount(), 2);
    w->deleteTemplate();
    EXPECT_EQ(w->rowCount(), 1);
    // The template still current after the re-sorts is the one removed.
    EXPECT_FALSE(loadReoccur(*db, flat).has_value());
    EXPECT_EQ(prompter.texts(Kind::Confirm).value(0),
              QStringLiteral("Are you sure you want to delete selected reoccurring transaction?"));
    w->resize(700, 500);
    // Closing stores the size in 96-DPI units: at 96 DPI a 700-pixel width is stored as 700, at
    // 192 DPI as 350.
    w->accept();
    EXPECT_EQ(settings.ReadSettingInteger(QStringLiteral("Reoccur"), QStringLiteral("Width"), 0),
              700 * 96 / w->logicalDpiY());
}

TEST_F(ScheduleWindows, TheSortArrowLeavesEveryTitleWhole) {
    addTemplate(rent(QStringLiteral("Monthly"), today().addDays(2)));
    // The arrow grows with the title's height, the style's margins do not.
    for (const char* size : {"10", "20"}) {
        // Each pass rebuilds the window after writing a different grid font size to the settings.
        settings.WriteSettingString(QStringLiteral("Main Grid Font"), QStringLiteral("Size"),
                                    QString::fromLatin1(size));
        TfrmReoccurList* w = list();
        w->resize(2400, 400);
        w->show();
        SortHeader* header = w->header();
        // The header margin from the widget's style is the space before the title text begins.
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        // Sets the arrow on the given column, or on no column for -1, then captures that column's
        // section.
        const auto section = [&](int column, int arrow) {
            header->setArrow(arrow, true);
            return header
                ->grab(QRect(header->sectionViewportPosition(column), 0, header->sectionSize(column),
                             header->height()))
                .toImage();
        };
        // The last title stretches to the grid's edge.
        for (int c = 0; c + 1 < header->count(); ++c) {
            const QString title = header->model()->headerData(c, Qt::Horizontal).toString();
            SCOPED_TRACE(title.toStdString() + " at " + size);
            const QImage plain = section(c, -1);
            const QImage arrow = section(c, c);
            // The first x from the left where any pixel differs between the two captures is where
            // the arrow's drawing begins.
            int arrowLeft = -1;
            for (int x = 0; x < plain.width() && arrowLeft < 0; ++x) {
                for (int y = 0; y < plain.height(); ++y) {
                    if (plain.pixel(x, y) != arrow.pixel(x, y)) {
                        arrowLeft = x;
                        break;
                    }
                }
            }
            ASSERT_GE(arrowLeft, 0);
            // The arrow has to start past the margin plus the title's text width, so it never
            // overlaps the title.
            EXPECT_GT(arrowLeft, margin + header->fontMetrics().horizontalAdvance(title));
        }
    }
}

TEST_F(ScheduleWindows, DueGridTicksByClickCtrlClickAndTheViewCommands) {
    // Two unreviewed rows and one reviewed row; the default view shows only the two unreviewed
    // ones.
    addDue({.date = today().addDays(-2)});
    addDue({.date = today(), .expense = false});
    addDue({.date = today().addDays(-8), .reviewed = true});
    auto w = due();
    w->show();
    // Shortcuts reach only the active window.
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Due Transactions in file: ") + file.fileName);
    ASSERT_EQ(w->model().rowCount(), 2);
    // Column 2 shows the pay type name of the first due row.
    EXPECT_EQ(cell(w->grid(), 0, 2), QStringLiteral("Check"));
    click(w->grid(), 0, 3);
    EXPECT_FALSE(ticked(*w, 0)) << "a click beside the tick only selects";
    click(w->grid(), 0, 0);
    EXPECT_TRUE(ticked(*w, 0));
    // A ctrl-click anywhere on a row ticks it and also moves the current index to that row.
    click(w->grid(), 1, 4, Qt::ControlModifier);
    EXPECT_TRUE(ticked(*w, 1));
    EXPECT_EQ(w->grid()->currentIndex().row(), 1);
    // A plain click on the tick column turns an existing tick off again.
    click(w->grid(), 1, 0);
    EXPECT_FALSE(ticked(*w, 1));

    w->setView(DueView::Reviewed);
    ASSERT_EQ(w->model().rowCount(), 1);
    // Delete with no tick among the rows shown asks nothing.
    QTest::keyClick(w->grid(), Qt::Key_Delete);
    EXPECT_TRUE(prompter.shown().empty()) << "nothing ticked in this view: nothing asked";
    // Ctrl+A ticks every row of the current view.
    QTest::keyClick(w->grid(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(ticked(*w, 0));
    // Answering no to the delete question keeps the reviewed row.
    prompter.answer(false);
    QTest::keyClick(w->grid(), Qt::Key_Delete);
    EXPECT_EQ(prompter.texts(Kind::Confirm), QStringList{QStringLiteral("Delete selected due items?")});
    EXPECT_EQ(w->model().rowCount(), 1);
    w->setView(DueView::All);
    EXPECT_EQ(w->model().rowCount(), 3);
    // Ctrl+Shift+A clears the ticks in the whole view, including the one set earlier in the
    // default view.
    QTest::keyClick(w->grid(), Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    for (int r = 0; r < 3; ++r) {
        EXPECT_FALSE(ticked(*w, r)) << r;
    }
}

TEST_F(ScheduleWindows, ClosingTheDueWindowEntersTheTickedRowsAndStoresItsLook) {
    // Writes check 1040, so the two rows entered by check take the next two numbers.
    addCheck(1040);
    const QString first = addDue({.date = today().addDays(-2)});
    addDue({.date = today().addDays(-1)});
    // Paid online and left unticked, this row is still marked reviewed when the window closes.
    const QString other = addDue({.date = today(), .payType = QStringLiteral("Online")});
    auto w = due();
    w->show();
    // Ticks rows 0 and 1; the assertions below show that these are the two check rows.
    click(w->grid(), 0, 0);
    click(w->grid(), 1, 0);
    w->resize(640, 320);
    // Closing, even through reject(), enters the ticked rows as transactions and deletes their due
    // rows.
    w->reject();
    ASSERT_EQ(w->entered().size(), 2);
    EXPECT_EQ(loadTransaction(*db, w->entered()[0])->checkNo, 1041);
    EXPECT_EQ(loadTransaction(*db, w->entered()[1])->checkNo, 1042);
    // The last transaction entered carries a tag.
    EXPECT_EQ(loadTransaction(*db, w->entered()[1])->tag, true);
    EXPECT_TRUE(scalar(QStringLiteral("SELECT DueID FROM due WHERE DueID = '%1'").arg(first)).isEmpty());
    EXPECT_EQ(scalar(QStringLiteral("SELECT Reviewed FROM due WHERE DueID = '%1'").arg(other)),
              QStringLiteral("1"));
    // The window's in-memory working table no longer exists after closing.
    EXPECT_FALSE(db->tableExists(QStringLiteral("duememory"), QStringLiteral("Memory")));
    // The height is stored in 96-DPI units, just as the list window stores its width.
    EXPECT_EQ(settings.ReadSettingInteger(QStringLiteral("Due"), QStringLiteral("Height"), 0),
              320 * 96 / w->logicalDpiY());
    EXPECT_EQ(settings.ReadSettingString(QStringLiteral("Due Grid Font"), QStringLiteral("Name"), {}),
              w->grid()->font().family());
}

TEST_F(ScheduleWindows, TheTickIsDrawnInItsCell) {
    addDue({.date = today()});
    auto w = due();
    w->show();
    const QRect cellRect = w->grid()->visualRect(w->grid()->model()->index(0, 0));
    const QImage before = w->grid()->viewport()->grab(cellRect).toImage();
    // toggle() flips the tick on row 0, and the cell has to repaint after each change.
    w->toggle(0);
    const QImage after = w->grid()->viewport()->grab(cellRect).toImage();
    EXPECT_NE(before, after);
    w->toggle(0);
    // A second toggle restores exactly the drawing of the unticked cell.
    EXPECT_EQ(w->grid()->viewport()->grab(cellRect).toImage(), before);
}
