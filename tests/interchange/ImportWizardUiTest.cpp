/*
 * GUI tests of the TfrmImport wizard. The start page takes a path by Browse or directly, and Next
 * reads the file. The selection page shows the staged rows with tick boxes, and Finish adds the
 * ticked rows. The fixture builds an ImportPlace on the ledger with a scripted prompter and a
 * settings file in the temporary folder. ticks() turns each model row's select flag into "x" or
 * "-". ProgressWatch wraps the scripted prompter to record, at each error, whether a progress
 * window was visible. The last tests start the whole program to check that the main window's
 * Import command refreshes the register.
 */
#include "interchange/ImportModel.h"
#include "interchange/ui/TfrmImport.h"
#include "ledger/SettingsStore.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "platform/ui/TfrmProgress.h"
#include "register/ui/TessavornApp.h"
#include "register/ui/TfrmMain.h"
#include "support/LedgerFixture.h"
#include "support/ModalDriver.h"
#include "support/ProgramStart.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

using namespace tv;
using namespace tv::ui;
using Kind = ScriptedPrompter::Kind;

namespace {

QString u(const char* text) {
    return QString::fromUtf8(text);
}

QString fixture(const char* name) {
    // TV_FIXTURES is a folder path supplied to the build as a string literal, and the name is
    // appended after a slash.
    return QStringLiteral(TV_FIXTURES "/") + QLatin1String(name);
}

// Forwards to the script, and notes at each error whether a progress window was still on screen.
class ProgressWatch final : public Prompter {
public:
    explicit ProgressWatch(ScriptedPrompter& script) : script_(script) {}

    // Looks over the top-level widgets at the moment the error arrives and records one flag per
    // error. It then forwards the error, so the script still collects its text.
    void error(const QString& text) override {
        const auto windows = QApplication::topLevelWidgets();
        progressShown.push_back(std::any_of(windows.begin(), windows.end(), [](QWidget* w) {
            return qobject_cast<TfrmProgress*>(w) && w->isVisible();
        }));
        script_.error(text);
    }
    void information(const QString& text) override { script_.information(text); }
    bool askYesNo(const QString& text) override { return script_.askYesNo(text); }
    bool confirm(const QString& text) override { return script_.confirm(text); }
    bool okCancel(const QString& text) override { return script_.okCancel(text); }
    std::optional<QString> textInput(const QString& caption, const QString& label,
                                     const QString& initial) override {
        return script_.textInput(caption, label, initial);
    }
    std::optional<QString> openFile(const QString& caption, const QString& folder,
                                    const QString& filter) override {
        return script_.openFile(caption, folder, filter);
    }
    std::optional<QString> saveFile(const QString& caption, const QString& path,
                                    const QString& filter) override {
        return script_.saveFile(caption, path, filter);
    }
    std::optional<QString> chooseFolder(const QString& caption, const QString& folder) override {
        return script_.chooseFolder(caption, folder);
    }

    std::vector<bool> progressShown;

private:
    ScriptedPrompter& script_;
};

class ImportWizard : public test::LedgerFixture {
protected:
    ImportPlace place() {
        return ImportPlace{*db, file.fileId, prompter, settings, tmp.path(), QDate(2024, 6, 30)};
    }
    int registerCount() { return scalar(QStringLiteral("SELECT count(*) FROM register")).toInt(); }
    QStringList ticks(TfrmImport& wizard) {
        QStringList out;
        for (int r = 0; r < wizard.model().rowCount(); ++r) {
            out << (wizard.model().rowAt(r).select ? u("x") : u("-"));
        }
        return out;
    }

    SettingsStore settings{tmp.file(QStringLiteral("Tessavorn.ini"))};
    ScriptedPrompter prompter;
};

} // namespace

TEST_F(ImportWizard, BrowseNextTickAndFinish) {
    TfrmImport wizard(place());
    // In Fatal mode, any inconsistency the model reports while the test runs stops the test at
    // once.
    QAbstractItemModelTester tester(&wizard.model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(wizard.windowTitle(), u("Import Wizard"));
    EXPECT_TRUE(wizard.button(u("&Next"))->isVisibleTo(&wizard));
    EXPECT_FALSE(wizard.button(u("Finish"))->isVisibleTo(&wizard));

    prompter.answer(FileChoice{fixture("bank.qif"), 1});
    wizard.browse();
    EXPECT_EQ(wizard.path(), fixture("bank.qif"));
    // Browsing stores the chosen file's folder under Import/Default; the second browse changes the
    // stored filter index under Import/Filter to 5.
    EXPECT_EQ(settings.ReadSettingString(u("Import"), u("Default"), {}), QStringLiteral(TV_FIXTURES));
    prompter.answer(FileChoice{fixture("bank-sgml.ofx"), 5});
    wizard.browse();
    EXPECT_EQ(settings.ReadSettingInteger(u("Import"), u("Filter"), 1), 5);

    // Next reads the path from the last browse, bank-sgml.ofx. That gives three rows, all ticked,
    // with row 0 current.
    wizard.next();
    ASSERT_TRUE(wizard.onSelectionPage());
    EXPECT_FALSE(wizard.button(u("&Next"))->isVisibleTo(&wizard));
    EXPECT_TRUE(wizard.button(u("&Back"))->isVisibleTo(&wizard));
    EXPECT_EQ(wizard.grid()->currentIndex().row(), 0);
    EXPECT_EQ(wizard.model().headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), u("Duplicate?"));
    EXPECT_EQ(ticks(wizard), (QStringList{u("x"), u("x"), u("x")}));

    // Ctrl and a click unticks the row clicked; Unselect All and Select All come back to the current row.
    QTableView* grid = wizard.grid();
    // Shown so that visualRect and the simulated clicks use real geometry.
    wizard.show();
    const QRect second = grid->visualRect(wizard.model().index(1, 3));
    // Ctrl-click lands on column 3 of row 1 and unticks that row; the grid's current row stays at
    // 1 after Unselect All.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ControlModifier, second.center());
    EXPECT_EQ(ticks(wizard), (QStringList{u("x"), u("-"), u("x")}));
    wizard.selectAll(false);
    EXPECT_EQ(ticks(wizard), (QStringList{u("-"), u("-"), u("-")}));
    EXPECT_EQ(grid->currentIndex().row(), 1);
    wizard.selectAll(true);
    // toggle(2) unticks the last row, so Finish adds two rows and no import table remains in the
    // Memory schema.
    wizard.model().toggle(2);
    EXPECT_EQ(ticks(wizard), (QStringList{u("x"), u("x"), u("-")}));

    wizard.finish();
    EXPECT_EQ(wizard.result(), QDialog::Accepted);
    EXPECT_EQ(registerCount(), 2);
    EXPECT_FALSE(db->tableExists(u("import"), u("Memory")));
}

TEST_F(ImportWizard, AFileThatFailsStaysOnTheStartPage) {
    TfrmImport wizard(place());
    test::TestFolder folder;
    test::writeFile(folder.file(u("statement.pdf")), QByteArray("%PDF"));
    test::writeFile(folder.file(u("broken.csv")), QByteArray("Date,Payee\n99/99/2024,x\n"));
    // Each bad path keeps the wizard on the start page. Only two error texts are collected: one
    // for the PDF and one for the bad date. missing.qif adds none, yet it is still not read.
    for (const char* name : {"statement.pdf", "broken.csv", "missing.qif"}) {
        wizard.setPath(folder.file(QLatin1String(name)));
        wizard.next();
        EXPECT_FALSE(wizard.onSelectionPage()) << name;
    }
    EXPECT_EQ(prompter.texts(Kind::Error),
              (QStringList{u("File Not Supported"),
                           u("Line 2, column 1 (Date): '99/99/2024' is not a valid date")}));

    wizard.setPath(fixture("running.csv"));
    wizard.next();
    ASSERT_TRUE(wizard.onSelectionPage());
    // After Back and a new path, Next reads bank.qif and shows its four rows instead of
    // running.csv's.
    wizard.back();
    EXPECT_FALSE(wizard.onSelectionPage());
    wizard.setPath(fixture("bank.qif"));
    wizard.next();
    EXPECT_EQ(wizard.model().rowCount(), 4) << "Next reads the file again";
    // Finish with nothing ticked still accepts the dialog and adds no rows.
    wizard.selectAll(false);
    wizard.finish();
    EXPECT_EQ(wizard.result(), QDialog::Accepted);
    EXPECT_EQ(registerCount(), 0);
}

TEST_F(ImportWizard, ARefusalIsShownAfterTheProgressWindowCloses) {
    ProgressWatch watch(prompter);
    // The wizard gets the watch as its prompter, so every error it raises passes through the
    // visibility check first.
    TfrmImport wizard(ImportPlace{*db, file.fileId, watch, settings, tmp.path(), QDate(2024, 6, 30)});
    wizard.show();
    test::TestFolder folder;
    test::writeFile(folder.file(u("broken.qif")), QByteArray("!Type:Bank\nD1/2/2024\nT12,34.5\n^\n"));
    wizard.setPath(folder.file(u("broken.qif")));
    wizard.next();
    EXPECT_EQ(prompter.texts(Kind::Error), QStringList{u("Line 3: '12,34.5' is not a valid amount")});
    // A single false flag: the progress window of the failed read was already closed when the
    // error was raised.
    EXPECT_EQ(watch.progressShown, std::vector<bool>{false});
}

TEST_F(ImportWizard, TheTickBoxTakesTheClickWhereItIsDrawn) {
    TfrmImport wizard(place());
    wizard.show();
    wizard.setPath(fixture("bank.qif"));
    wizard.next();
    ASSERT_TRUE(wizard.onSelectionPage());
    QTableView* grid = wizard.grid();
    // The tests rely on column 0 being the tick column.
    ASSERT_EQ(wizard.model().columnAt(0), StagedColumn::Select);
    const QRect cell = grid->visualRect(wizard.model().index(0, 0));
    // A click at the centre of the box unticks row 0. A click four pixels inside the cell's left
    // edge misses the box and changes nothing. A Ctrl-click on the box toggles once, not twice.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(ticks(wizard), (QStringList{u("-"), u("x"), u("x"), u("x")}));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(cell.left() + 4, cell.center().y()));
    EXPECT_EQ(ticks(wizard), (QStringList{u("-"), u("x"), u("x"), u("x")})) << "beside the box";
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ControlModifier, cell.center());
    EXPECT_EQ(ticks(wizard), (QStringList{u("x"), u("x"), u("x"), u("x")})) << "Ctrl and a click tick once";
}

TEST_F(ImportWizard, ItsFirstSizeShowsEveryColumn) {
    for (const char* name : {"bank.qif", "general.csv"}) {
        TfrmImport wizard(place());
        wizard.show();
        wizard.setPath(fixture(name));
        wizard.next();
        // Lets the show and the read finish their layout before the widths are measured.
        QApplication::processEvents();
        QTableView* grid = wizard.grid();
        // As wide as the columns need, or as the screen allows.
        const int room = wizard.screen()->availableGeometry().width();
        EXPECT_GT(wizard.width(), 700) << name;
        // Either the whole header fits in the viewport, or the wizard has grown to the screen's
        // available width.
        EXPECT_TRUE(grid->horizontalHeader()->length() <= grid->viewport()->width() || wizard.width() == room)
            << name << ": " << grid->horizontalHeader()->length() << " in " << grid->viewport()->width();
        wizard.reject();
    }
}

TEST_F(ImportWizard, TheMainWindowRefreshesAfterFinish) {
    // Releases the fixture's connection before the program is started on the same folder.
    db.reset();
    auto start = test::startProgram(tmp.path(), tmp.path(), settings, prompter);
    TfrmMain* w = start->start();
    ASSERT_TRUE(w);
    const int before = w->model().rowCount();
    // Registered before the trigger because the wizard is modal; the callback reads a two-row card
    // statement and finishes.
    test::whenModal<TfrmImport>([](TfrmImport* d) {
        d->setPath(fixture("card-xml.ofx"));
        d->next();
        d->finish();
    });
    prompter.answer(false); // not now: the statement's balance is offered for reconciling
    w->actions().action(Cmd::Import)->trigger();
    EXPECT_EQ(w->model().rowCount(), before + 2);
    test::whenModal<TfrmImport>([](TfrmImport* d) {
        d->setPath(fixture("card-xml.ofx"));
        d->next();
        // On the second import the same first row comes in unticked. Column 1 shows "Yes", and its
        // tooltip names the register row it matches. Rejecting then leaves the row count at before
        // + 2.
        EXPECT_EQ(d->model().rowAt(0).select, false) << "already imported";
        EXPECT_EQ(d->model().index(0, 1).data(Qt::DisplayRole).toString(), u("Yes"));
        EXPECT_EQ(d->model().index(0, 1).data(Qt::ToolTipRole).toString(),
                  u("Already in the register: 3/10/2024  Caf\xC3\xA9 & Bar"));
        d->reject();
    });
    w->actions().action(Cmd::Import)->trigger();
    EXPECT_EQ(w->model().rowCount(), before + 2);
}

TEST_F(ImportWizard, TheSelectionPageSaysHowDatesWereReadAndWhatWasLeftOut) {
    ImportPlace open = place();
    open.locale = QLocale(QLocale::English, QLocale::UnitedStates);
    TfrmImport wizard(open);
    test::TestFolder folder;
    const QString path = folder.file(u("older.tv3"));
    // A Tv3 file with fields separated by \a and CRLF line ends, two-digit years, and an
    // unreadable third line.
    test::writeFile(path, QStringList{u("Date\aPay Type\aCheck No.\aPayee\aMemo\aAmount\aCleared\a"),
                                      u("6/1/94\a\a\aShop\a\a1\a0\a\a"), u("junk"),
                                      u("7/2/94\a\a\aShop\a\a2\a0\a\a")}
                              .join(u("\r\n"))
                              .toUtf8());
    wizard.setPath(path);
    wizard.next();
    ASSERT_TRUE(wizard.onSelectionPage());
    // With the locale set to US English and every date valid in either order, the note reports
    // month/day/year. The "junk" line is dropped from the two rows and named by its line number.
    EXPECT_EQ(wizard.notes(), u("Dates read as month/day/year (every date of the file reads both ways).\n"
                                "1 line could not be read and was left out: line 3 'junk'."));
    EXPECT_EQ(wizard.model().rowCount(), 2);

    wizard.back();
    // A fresh read of an OFX file leaves no notes, so notes from the previous file do not carry
    // over.
    wizard.setPath(fixture("bank-sgml.ofx"));
    wizard.next();
    ASSERT_TRUE(wizard.onSelectionPage());
    EXPECT_EQ(wizard.notes(), QString());
}
