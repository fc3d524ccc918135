/*
 * Drives the main register window over a small data folder of three transactions, and also tests
 * CommandRunner and the calculator launcher on their own. The MainWindowTest fixture fixes the
 * application clock, builds the data files and inserts rows with raw SQL. Each test then starts
 * the program through open and inspects the window's model, footer, status bar, actions and stored
 * settings. Settings written before open are read at start, and the window writes them back when
 * it closes. The scripted prompter records every message shown and supplies queued answers.
 */
#include "charts/ui/TfrmChart.h"
#include "ledger/Clock.h"
#include "ledger/DataFiles.h"
#include "ledger/Records.h"
#include "ledger/SettingsStore.h"
#include "ledger/ui/Language.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Statement.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "register/TitleSort.h"
#include "register/ui/CommandRunner.h"
#include "register/ui/Periphery.h"
#include "register/ui/RegisterGrid.h"
#include "register/ui/TessavornApp.h"
#include "register/ui/TfrmMain.h"
#include "support/ModalDriver.h"
#include "support/ProgramStart.h"
#include "support/TestFolder.h"

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QGuiApplication>
#include <QLineSeries>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <gtest/gtest.h>

using namespace tv;
using ui::Cmd;

namespace {

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The clock must be installed before any program code runs. TearDown removes it so that no
        // later test reads a pointer to this fixture's clock.
        setAppClock(&clock);
        // An empty string means the data files were created.
        ASSERT_EQ(CreateDataFilesFromResources(data(), QStringLiteral("Ann")), QString());
        auto db = openDataFolder(data());
        fileId = allUsers(*db).front().fileId;
        // The footer shows this as "Beginning $100.00", so stored amounts are ten-thousandths of a
        // dollar. The rows below are $25 in, $125 out and $10 out.
        db->exec(QStringLiteral("UPDATE \"file\" SET BeginBal = 1000000"));
        add(*db, "zlOVc2a0", false, 250000, "Deposit", "2024-01-05", true);
        add(*db, "zlOVc2b0", true, 1250000, "Check", "2024-01-02", false, true);
        add(*db, "zlOVc2c0", true, 100000, "Debit Card", "2024-01-09", true);
    }
    void TearDown() override { setAppClock(nullptr); }

    QString data() const { return tmp.path() + QStringLiteral("data/"); }

    // Inserts one register row for this file. The pay type is looked up by its name in a subquery.
    // A cleared row gets the clear date 2024-01-10, and an uncleared row gets an empty string.
    void add(db::Database& db, const char* id, bool expense, qint64 raw, const char* payType,
             const char* date, bool cleared, bool tag = false) {
        db::Statement st(db, QStringLiteral("INSERT INTO register (RegisterID, FileID, PayTypeID, TransDate, "
                                            "Amount, Expense, ClearDate, Tag) VALUES "
                                            "(:id, :file, (SELECT PaytypeID FROM paytype WHERE Paytype = "
                                            ":pt), :date, :amount, :expense, :clear, :tag)"));
        st.bind(":id", QString::fromLatin1(id));
        st.bind(":file", fileId);
        st.bind(":pt", QString::fromLatin1(payType));
        st.bind(":date", QString::fromLatin1(date));
        st.bind(":amount", Money::fromRaw(raw));
        st.bind(":expense", expense);
        st.bind(":clear", cleared ? QStringLiteral("2024-01-10") : QString());
        st.bind(":tag", tag);
        st.run();
    }

    // The start object is kept in a member so the window it returns stays alive for the rest of
    // the test.
    ui::TfrmMain* open() {
        start = test::startProgram(tmp.path(), data(), settings, prompter);
        return start->start();
    }

    test::TestFolder tmp;
    ManualClock clock{QDateTime(QDate(2026, 12, 13), QTime(9, 30))};
    SettingsStore settings{tmp.file(QStringLiteral("Tessavorn.ini"))};
    ScriptedPrompter prompter;
    QString fileId;
    std::unique_ptr<ui::TessavornStart> start;
};

} // namespace

TEST_F(MainWindowTest, ShowsEveryRowWithFooterStatusAndStoredBalance) {
    ui::TfrmMain* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->model().rowCount(), 3);
    EXPECT_EQ(w->footerText(0), QStringLiteral("Beginning $100.00"));
    // Actual counts every row: 100 + 25 - 125 - 10 = -10. Bank leaves out the uncleared check: 100
    // + 25 - 10 = 115.
    EXPECT_EQ(w->footerText(1), QStringLiteral("Actual ($10.00)"));
    EXPECT_EQ(w->footerText(2), QStringLiteral("Bank $115.00"));
    EXPECT_EQ(w->statusText(1), QStringLiteral("User: Ann"));
    EXPECT_EQ(w->statusText(2), QStringLiteral("No Filter"));
    auto db = openDataFolder(data());
    // The balance written back to the file record matches the Actual footer.
    EXPECT_EQ(fileById(*db, fileId)->balance, Money::fromCents(-1000));
    const int balance = w->model().columnOf(QStringLiteral("Balance"));
    // Rows come in RegisterID order, so row 1 is the check, with a running balance of 100 + 25 -
    // 125 = 0.
    EXPECT_EQ(w->model().data(w->model().index(1, balance), Qt::DisplayRole).toString(),
              QStringLiteral("$0.00"));
    EXPECT_TRUE(prompter.shown().empty());
}

TEST_F(MainWindowTest, AnAmountPastTheLargestIsToldAndTheRowsStay) {
    {
        auto db = openDataFolder(data());
        // Sets the deposit's amount close to the 64-bit limit, then adds another deposit. The test
        // expects a single error message and all four rows still listed.
        db->exec(QStringLiteral("UPDATE register SET Amount = 9223372036854775000 WHERE Expense = 0"));
        add(*db, "zlOVc2d0", false, 1, "Deposit", "2024-01-11", false);
    }
    ui::TfrmMain* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(
        prompter.texts(ScriptedPrompter::Kind::Error),
        QStringList{QStringLiteral("One transaction of this file holds an amount that cannot be read. It "
                                   "shows \"unreadable\" and counts as 0 until you correct it; Repair "
                                   "Database lists it.")});
    EXPECT_EQ(w->model().rowCount(), 4);
}

TEST_F(MainWindowTest, TitleSortTogglesAscendingDescendingAscending) {
    settings.WriteSettingBool(QStringLiteral("General"), QStringLiteral("Title Sort"), true);
    ui::TfrmMain* w = open();
    ASSERT_NE(w, nullptr);
    const int date = w->model().columnOf(QStringLiteral("TransDate"));
    const QString asc =
        QStringLiteral("ORDER BY Register.FileID ASC, Register.TransDate ASC, Register.RegisterID ASC");
    const QString desc =
        QStringLiteral("ORDER BY Register.FileID ASC, Register.TransDate DESC, Register.RegisterID ASC");
    // Selects a row first, so each click can be checked to keep the same transaction selected
    // after the reload.
    w->grid()->selectVisibleRow(2);
    const QString selected = w->selectedRegisterId();
    for (const QString& expected : {asc, desc, asc}) {
        emit w->grid()->header()->sectionClicked(date);
        EXPECT_EQ(w->lastRefresh().orderByLine, expected);
        EXPECT_EQ(
            sortArrowIndex(QStringLiteral("TransDate"), w->settings().sort, w->lastRefresh().orderByLine),
            expected == asc ? 0 : 1);
        EXPECT_EQ(w->selectedRegisterId(), selected) << "the selected transaction stays selected";
    }
    // After the last click sorts ascending, the earliest transaction, the check dated 2024-01-02,
    // comes first.
    EXPECT_EQ(w->model().rowAt(0).registerId, QStringLiteral("zlOVc2b0"));
    // Moving a row up is disabled while a sort order is in place, and the status tip tells the
    // user how to enable it.
    EXPECT_FALSE(w->actions().action(Cmd::MoveUp)->isEnabled());
    EXPECT_EQ(w->actions().action(Cmd::MoveUp)->statusTip(),
              QStringLiteral("Enable: Sort button && remove all Sort Order"));
    emit w->grid()->header()->sectionClicked(w->model().columnOf(QStringLiteral("Balance")));
    // Clicking a column other than TransDate leaves the order unchanged.
    EXPECT_EQ(w->lastRefresh().orderByLine, asc) << "other titles only reload";
}

TEST_F(MainWindowTest, TitleClicksDoNothingWithTitleSortOff) {
    ui::TfrmMain* w = open();
    ASSERT_NE(w, nullptr);
    const QString before = w->settings().sort;
    emit w->grid()->header()->sectionClicked(w->model().columnOf(QStringLiteral("TransDate")));
    EXPECT_EQ(w->settings().sort, before);
    EXPECT_EQ(w->lastRefresh().orderByLine,
              QStringLiteral("ORDER BY Register.FileID ASC, Register.RegisterID ASC"));
}

TEST_F(MainWindowTest, ToolsCaptionsFollowTheSelectedRow) {
    ui::TfrmMain* w = open();
    ASSERT_NE(w, nullptr);
    QMenu* tools = w->actions().toolsMenu();
    w->grid()->selectVisibleRow(1); // uncleared, tagged
    // The captions are set when the menu is about to show, so the signal is emitted by hand after
    // each selection change.
    emit tools->aboutToShow();
    EXPECT_EQ(w->actions().action(Cmd::Cleared)->text(), QStringLiteral("Set Transaction Cleared"));
    EXPECT_EQ(w->actions().action(Cmd::Tag)->text(), QStringLiteral("Untag Transaction"));
    w->grid()->selectVisibleRow(0);
    emit tools->aboutToShow();
    // Row 0 is the cleared, untagged deposit, so both captions flip.
    EXPECT_EQ(w->actions().action(Cmd::Cleared)->text(), QStringLiteral("Set Transaction Uncleared"));
    EXPECT_EQ(w->actions().action(Cmd::Tag)->text(), QStringLiteral("Tag Transaction"));
}

TEST_F(MainWindowTest, SettingsAppliedAtStartAndStoredAtClose) {
    settings.WriteSettingBool(QStringLiteral("General"), QStringLiteral("Insert Shortcut"), false);
    settings.WriteSettingString(QStringLiteral("General"), QStringLiteral("Timer"), QStringLiteral("2500"));
    settings.WriteSettingString(QStringLiteral("Register Grid"), QStringLiteral("Columns"),
                                QStringLiteral("\"TransDate\t7\tDate\tF\",\"Select\t3\tTagged\tF\","));
    ui::TfrmMain* w = open();
    ASSERT_NE(w, nullptr);
    // With Insert Shortcut off, Add has no key and F11 goes to AddUsingDate.
    EXPECT_TRUE(w->actions().action(Cmd::Add)->shortcut().isEmpty());
    EXPECT_EQ(w->actions().action(Cmd::AddUsingDate)->shortcut(), QKeySequence(Qt::Key_F11));
    EXPECT_EQ(w->postingTimer().interval(), 2500);
    // The stored column list names Select second, and it comes up as the Tag column at index 1.
    EXPECT_EQ(w->model().columnOf(QStringLiteral("Tag")), 1);
    w->actions().action(Cmd::FooterBold)->trigger();
    w->close();
    // Closing the window is what stores the footer choice and the column layout.
    EXPECT_TRUE(settings.ReadSettingBool(QStringLiteral("Footer"), QStringLiteral("Bold"), false));
    EXPECT_TRUE(settings.ReadSettingString(QStringLiteral("Register Grid"), QStringLiteral("Columns"), {})
                    .startsWith(QStringLiteral("\"TransDate\t")));
    EXPECT_TRUE(settings.ReadSettingString(QStringLiteral("Register Grid"), QStringLiteral("Columns"), {})
                    .contains(QStringLiteral("\"Tag\t")));
}

TEST_F(MainWindowTest, NonsenseSettingsGiveAUsableWindow) {
    // Writes out-of-range placement, an oversized font and an unparseable colour. Start must still
    // give a window on screen with default values.
    for (const char* key : {"Width", "Height", "Left", "Top"}) {
        settings.WriteSettingString(QStringLiteral("Main"), QString::fromLatin1(key),
                                    QStringLiteral("999999"));
    }
    settings.WriteSettingString(QStringLiteral("Main Grid Font"), QStringLiteral("Size"),
                                QStringLiteral("5000"));
    settings.WriteSettingString(QStringLiteral("Main Grid Color"), QStringLiteral("Tag"),
                                QStringLiteral("purple-ish"));
    ui::TfrmMain* w = open();
    ASSERT_NE(w, nullptr);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(screen.contains(w->geometry().topLeft())) << "placement is brought onto the screen";
    EXPECT_LT(w->width(), 999999);
    // The font size of 5000 is dropped and the grid uses 10 points.
    EXPECT_EQ(w->grid()->font().pointSize(), 10);
    EXPECT_EQ(w->model().colors().tag, QColor(192, 220, 192));
}

TEST_F(MainWindowTest, CommandsAreEnabledAndHintsSplit) {
    ui::TfrmMain* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->actions().action(Cmd::Reports)->isEnabled());
    EXPECT_TRUE(w->actions().action(Cmd::Checks)->isEnabled());
    EXPECT_TRUE(w->actions().action(Cmd::Backup)->isEnabled());
    EXPECT_TRUE(w->actions().action(Cmd::Exit)->isEnabled());
    EXPECT_EQ(w->actions().action(Cmd::NewFile)->iconText(), QStringLiteral("New"));
    EXPECT_EQ(w->actions().action(Cmd::NewFile)->toolTip(), QStringLiteral("New Checkbook Register File"));
    // The text before "|" becomes the short hint, and the rest becomes the long hint.
    const ui::Hint h = ui::Hint::parse(QStringLiteral("Up|Move Transaction Up"));
    EXPECT_EQ(h.shortText, QStringLiteral("Up"));
    EXPECT_EQ(h.longText, QStringLiteral("Move Transaction Up"));
}

TEST_F(MainWindowTest, TheReportsMenuAfterToolsHoldsPrintReportsAndTheCharts) {
    ui::TfrmMain* w = open();
    ASSERT_NE(w, nullptr);
    QStringList titles;
    for (QAction* a : w->menuBar()->actions()) {
        titles << a->text();
    }
    EXPECT_EQ(titles, (QStringList{QStringLiteral("&File"), QStringLiteral("&Tools"),
                                   QStringLiteral("&Reports"), QStringLiteral("&Help")}));
    // The Print Reports action is shared: it appears in the File menu and first in the Reports
    // menu.
    const QList<QAction*> file = w->menuBar()->actions()[0]->menu()->actions();
    const QList<QAction*> reports = w->menuBar()->actions()[2]->menu()->actions();
    QAction* print = w->actions().action(Cmd::Reports);
    EXPECT_TRUE(file.contains(print));
    ASSERT_EQ(reports.size(), 6);
    EXPECT_EQ(reports[0], print);
    const Cmd charts[] = {Cmd::ChartBalance, Cmd::ChartSpending, Cmd::ChartIncomeExpense, Cmd::ChartPayees};
    for (int i = 0; i < 4; ++i) {
        // The four chart actions fill entries 2 to 5 of the Reports menu, in this order.
        EXPECT_EQ(reports[i + 2], w->actions().action(charts[i]));
        EXPECT_TRUE(reports[i + 2]->isEnabled()) << qPrintable(reports[i + 2]->text());
    }
}

TEST_F(MainWindowTest, BalanceOverTimeEndsAtTheFooterInTheIncomeColour) {
    settings.WriteSettingString(QStringLiteral("Main Grid Color"), QStringLiteral("Income"),
                                QStringLiteral("$00008000"));
    ui::TfrmMain* w = open();
    ASSERT_NE(w, nullptr);
    bool shown = false;
    // The chart dialog is modal, so the handler is registered before the trigger. It inspects the
    // dialog, then rejects it so the trigger returns.
    test::whenModal<charts::ui::TfrmChart>([&](charts::ui::TfrmChart* chart) {
        shown = true;
        QLineSeries* balance = nullptr;
        for (QAbstractSeries* s : chart->chart()->series()) {
            if (s->name() == QLatin1String("Balance")) {
                balance = qobject_cast<QLineSeries*>(s);
            }
        }
        EXPECT_NE(balance, nullptr);
        if (balance) {
            // 100 + 25 - 125 - 10
            EXPECT_DOUBLE_EQ(balance->at(balance->count() - 1).y(), -10.0);
            // The Income colour setting written above becomes the balance line's pen colour.
            EXPECT_EQ(balance->pen().color(), QColor(0, 128, 0));
        }
        chart->reject();
    });
    w->actions().action(Cmd::ChartBalance)->trigger();
    EXPECT_TRUE(shown);
    // Opening the chart leaves the Actual footer unchanged.
    EXPECT_EQ(w->footerText(1), QStringLiteral("Actual ($10.00)"));
}

TEST(CommandRunner, RestartsTheTimerAndShowsEngineErrors) {
    QTimer timer;
    timer.setInterval(5000);
    timer.start();
    ScriptedPrompter prompter;
    QStringList refreshed;
    // The callback records each id that a finished command asks to refresh.
    ui::CommandRunner runner(timer, prompter, [&](const QString& id, const RowChanges&) { refreshed << id; });
    runner.run([&] {
        // The timer is stopped while the work runs and is restarted once it ends.
        EXPECT_FALSE(timer.isActive());
        return ui::CommandOutcome{true, QStringLiteral("zlQbq7Bc"), RowChanges::everything()};
    });
    EXPECT_TRUE(timer.isActive());
    EXPECT_EQ(refreshed, QStringList{QStringLiteral("zlQbq7Bc")});
    // The variable is static so the capture-free lambda below can reach it; only a lambda without
    // captures converts to the function pointer that qInstallMessageHandler takes.
    static QStringList logged;
    logged.clear();
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& line) { logged << line; });
    runner.run([]() -> ui::CommandOutcome {
        // Code 8 comes with a readonly-database error. The runner must log it exactly once, show a
        // plain message with the engine text as details, and still restart the timer.
        throw db::DbError(QStringLiteral("attempt to write a readonly database"), 8);
    });
    qInstallMessageHandler(nullptr);
    EXPECT_EQ(logged, QStringList{QStringLiteral(
                          "shown: engine error 8 while writing: attempt to write a readonly database")})
        << "one line in the log for one message shown";
    EXPECT_TRUE(timer.isActive());
    EXPECT_EQ(
        prompter.texts(ScriptedPrompter::Kind::Error),
        QStringList{QStringLiteral("The change could not be saved. The checkbook's file or folder cannot be "
                                   "written; check its permissions.\n\nDetails: attempt to write a "
                                   "readonly database")});

    // A total that cannot be held, raised by the work or by the recalculation, is shown the same way.
    runner.run([]() -> ui::CommandOutcome {
        throw MoneyOverflow(QStringLiteral("The balance cannot be held: it passes the largest amount."));
    });
    EXPECT_TRUE(timer.isActive());
    // The overflow text is shown as it stands, as the second error after the database one.
    EXPECT_EQ(prompter.texts(ScriptedPrompter::Kind::Error).value(1),
              QStringLiteral("The balance cannot be held: it passes the largest amount."));
}

TEST(Periphery, MissingCalculatorSaysSo) {
    ScriptedPrompter prompter;
    // The only program name given does not exist, so starting it fails and the error text is
    // shown.
    ui::startCalculator(prompter, {QStringLiteral("no-such-calculator-here")});
    EXPECT_EQ(prompter.texts(ScriptedPrompter::Kind::Error),
              QStringList{QStringLiteral("There is a problem executing Calculator.\rUse Add/Remove Programs "
                                         "in Control Panel to Install it.")});
}

TEST_F(MainWindowTest, TheLanguageMenuTranslatesTheWindowAtOnceAndIsRemembered) {
    // The destructor switches back to English even when an ASSERT below ends the test early, so
    // later tests do not start in Spanish.
    struct EnglishAgain {
        ~EnglishAgain() { ui::applyLanguage(ui::UiLanguage::English); }
    } englishAgain;
    ui::TfrmMain* w = open();
    ASSERT_NE(w, nullptr);
    // Language changes reach the widgets through events, so the queue is flushed before any text
    // is checked.
    const auto settle = [] {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    };
    QAction* fileMenu = w->menuBar()->actions().first();
    w->actions().action(Cmd::LanguageSpanish)->trigger();
    settle();
    EXPECT_EQ(fileMenu->text(), QStringLiteral("&Archivo"));
    EXPECT_EQ(w->actions().action(Cmd::NewFile)->text(), QStringLiteral("&Nuevo..."));
    EXPECT_EQ(w->actions().action(Cmd::Add)->text(), QStringLiteral("Agregar transacción...\tIns"));
    EXPECT_EQ(w->actions().action(Cmd::Add)->iconText(), QStringLiteral("Agregar"));
    EXPECT_EQ(w->statusText(1), QStringLiteral("Usuario: Ann"));
    EXPECT_EQ(w->footerText(0), QStringLiteral("Inicial $100.00"));
    EXPECT_EQ(w->statusText(2), QStringLiteral("Sin filtro"));
    EXPECT_EQ(w->model().headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Fecha"));
    EXPECT_EQ(w->model().rowCount(), 3);
    EXPECT_TRUE(w->actions().action(Cmd::LanguageSpanish)->isChecked());
    EXPECT_EQ(ui::storedLanguage(settings), ui::UiLanguage::Spanish);

    w->actions().action(Cmd::LanguageEnglish)->trigger();
    settle();
    EXPECT_EQ(fileMenu->text(), QStringLiteral("&File"));
    EXPECT_EQ(w->actions().action(Cmd::Add)->iconText(), QStringLiteral("Add"));
    EXPECT_EQ(w->statusText(1), QStringLiteral("User: Ann"));
    EXPECT_EQ(w->statusText(2), QStringLiteral("No Filter"));
    EXPECT_EQ(w->footerText(0), QStringLiteral("Beginning $100.00"));
    EXPECT_TRUE(w->actions().action(Cmd::LanguageEnglish)->isChecked());
    EXPECT_EQ(settings.ReadSettingString(QStringLiteral("General"), QStringLiteral("Language"), {}),
              QStringLiteral("English"));
    // An unknown stored language name reads back as English.
    settings.WriteSettingString(QStringLiteral("General"), QStringLiteral("Language"),
                                QStringLiteral("Klingon"));
    EXPECT_EQ(ui::storedLanguage(settings), ui::UiLanguage::English);
    EXPECT_TRUE(prompter.shown().empty());
}

TEST_F(MainWindowTest, SpanishTitlesShowWholeAndProportionalColumnsStillFitTheGrid) {
    struct EnglishAgain {
        ~EnglishAgain() { ui::applyLanguage(ui::UiLanguage::English); }
    } englishAgain;
    ui::TfrmMain* w = open();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->settings().proportionalColumnResize);
    ui::RegisterGrid* grid = w->grid();
    // At each width, switching to Spanish must leave every column at least as wide as its header's
    // size hint. The columns must still fit the viewport with no horizontal scroll.
    for (const int width : {1000, 1100, 1250}) {
        w->resize(width, 600);
        w->actions().action(Cmd::LanguageSpanish)->trigger();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        ASSERT_EQ(w->model().headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(),
                  QStringLiteral("Tipo de pago"));
        int sum = 0;
        for (int c = 0; c < w->model().columnCount(); ++c) {
            EXPECT_GE(grid->columnWidth(c), grid->header()->sectionSizeHint(c))
                << width << " "
                << w->model().headerData(c, Qt::Horizontal, Qt::DisplayRole).toString().toStdString();
            sum += grid->columnWidth(c);
        }
        EXPECT_LE(sum, grid->viewport()->width()) << width;
        EXPECT_EQ(grid->horizontalScrollBar()->maximum(), 0) << width;
        // Switches back to English so the next width starts from the English titles.
        w->actions().action(Cmd::LanguageEnglish)->trigger();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}
