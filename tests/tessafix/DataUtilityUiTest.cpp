/*
 * Drives the data utility window through its buttons, menu actions and startup, with the fixture's
 * session, scripted prompter and folders standing in for the user and the disk. Each test queues
 * prompter answers before the click that asks for them, because the prompter hands them out in
 * order. It then checks the dialogs recorded by kind, the files written and the state of the
 * session's connection. The last test builds a UtilityStart by hand over scratch process and
 * program folders to check what happens before any button is used.
 */
#include "UtilityFixture.h"

#include "ledger/Environment.h"
#include "tessafix/ui/TfrmDataUtility.h"
#include "tessafix/ui/UtilityStart.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

using namespace tv;
using namespace tv::tessafix;
using Kind = ScriptedPrompter::Kind;

namespace {

class DataUtilityUi : public test::UtilityFixture {
protected:
    // Builds a fresh window over the fixture's session. A default-constructed Restore001 hands in
    // no reader, which is what leaves the Restore 001 button disabled.
    std::unique_ptr<TfrmDataUtility> window(Restore001 restore001 = {}) {
        return std::make_unique<TfrmDataUtility>(
            TfrmDataUtility::Context{session.get(), std::move(restore001)});
    }
};

TEST_F(DataUtilityUi, ShowsTheCaptionButtonsAndMenu) {
    auto w = window();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Data Utility - ") + QDir::toNativeSeparators(folders.data));
    for (const char* text : {"Backup Data", "Restore Data", "Repair Data", "Copy Data", "Restore 001",
                             "Clear Position", "Fix Indexes", "About", "Exit"}) {
        EXPECT_NE(w->button(QString::fromLatin1(text)), nullptr) << text;
    }
    EXPECT_TRUE(w->button(QStringLiteral("Exit"))->isDefault());
    EXPECT_FALSE(w->button(QStringLiteral("Restore 001"))->isEnabled()) << "no reader handed in";
    for (const char* text : {"Update Primary Keys", "Fix indexes", "Fix Lookup", "Delete Sorting"}) {
        EXPECT_NE(w->menuAction(QString::fromLatin1(text)), nullptr) << text;
    }
    // The same four commands must be reachable in two ways: as the window's right-click actions
    // and on the More Commands button's menu, in the same order, which the list comparison checks.
    EXPECT_EQ(w->contextMenuPolicy(), Qt::ActionsContextMenu);
    QPushButton* more = w->button(QStringLiteral("More Commands"));
    ASSERT_NE(more, nullptr) << "the right-click commands are found on the window too";
    ASSERT_NE(more->menu(), nullptr);
    QStringList onTheButton;
    for (const QAction* a : more->menu()->actions()) {
        onTheButton << a->text();
    }
    EXPECT_EQ(onTheButton, (QStringList{QStringLiteral("Update Primary Keys"), QStringLiteral("Fix indexes"),
                                        QStringLiteral("Fix Lookup"), QStringLiteral("Delete Sorting")}));
    EXPECT_FALSE(w->findChildren<QLabel*>().isEmpty());
}

TEST_F(DataUtilityUi, ButtonsRunTheirCommandsAndErrorsAreShown) {
    auto w = window();
    // The backup asks for a destination folder, and answering with the backups folder makes the
    // archive land where the next line looks for it.
    prompter.answer(backups.path());
    w->button(QStringLiteral("Backup Data"))->click();
    EXPECT_TRUE(QFile::exists(backups.file(QStringLiteral("data12132026_1.zip"))));
    EXPECT_EQ(w->progressValue(), 0) << "the bar starts again after the work";

    w->button(QStringLiteral("About"))->click();
    EXPECT_EQ(prompter.texts(Kind::Information).last(),
              QStringLiteral("Data Utility for Tessavorn\nVersion ") +
                  QCoreApplication::applicationVersion());

    // Delete Sorting confirms first. Reading the value back with a fallback of x tells a stored
    // empty value apart from the fallback.
    prompter.answer(true);
    w->menuAction(QStringLiteral("Delete Sorting"))->trigger();
    EXPECT_EQ(mainSettings.ReadSettingString(QStringLiteral("General"), QStringLiteral("Sort"),
                                             QStringLiteral("x")),
              QString());

    // An archive that is no zip: the error is shown and the window stays.
    test::writeFile(backups.file(QStringLiteral("bad.zip")), "nothing");
    // Answers are consumed in the order the window asks: yes to the first question, then the
    // broken archive as the file to restore. Exactly one error must be recorded, and the buttons
    // stay usable afterwards.
    prompter.answer(true).answer(backups.file(QStringLiteral("bad.zip")));
    w->button(QStringLiteral("Restore Data"))->click();
    EXPECT_EQ(prompter.texts(Kind::Error).size(), 1);
    EXPECT_TRUE(w->button(QStringLiteral("Backup Data"))->isEnabled());
}

TEST_F(DataUtilityUi, MissingDataEndsTheProgramAfterBackupData) {
    // Closing the session and deleting the database file leaves the data folder without
    // tessavorn.db. Backing up then reports one error and hides the window that was shown.
    session->close();
    QFile::remove(folders.data + QStringLiteral("tessavorn.db"));
    auto w = window();
    w->show();
    w->button(QStringLiteral("Backup Data"))->click();
    EXPECT_EQ(prompter.texts(Kind::Error).size(), 1);
    EXPECT_FALSE(w->isVisible());
}

TEST_F(DataUtilityUi, Restore001RunsWithTheConnectionClosed) {
    bool closedMeanwhile = false;
    QString folderGiven;
    // The reader records whether the session's connection is closed while it runs and which data
    // folder it was given. It also reports progress through the callback and talks through the
    // prompter it is handed.
    auto w = window(
        [&](Prompter& p, const QString& dataFolder, const QString&, const std::function<void(int)>& told) {
            closedMeanwhile = session->db() == nullptr;
            folderGiven = dataFolder;
            told(50);
            p.information(QStringLiteral("read"));
        });
    ASSERT_TRUE(w->button(QStringLiteral("Restore 001"))->isEnabled());
    w->button(QStringLiteral("Restore 001"))->click();
    EXPECT_TRUE(closedMeanwhile);
    EXPECT_EQ(folderGiven, folders.data);
    EXPECT_NE(session->db(), nullptr) << "opened again after";
    EXPECT_EQ(prompter.texts(Kind::Information), QStringList{QStringLiteral("read")});
}

TEST_F(DataUtilityUi, TheWindowKeepsItsSize) {
    {
        auto w = window();
        // The size set here is stored when the window is accepted and destroyed at the end of the
        // block, so a second window built afterwards must come up at the same size.
        w->resize(700, 300);
        w->accept();
    }
    auto again = window();
    EXPECT_EQ(again->size(), QSize(700, 300));
}

TEST(DataUtilityStart, WarnsWhenTessavornRuns) {
    test::TestFolder program, config, proc, bin;
    test::writeFile(bin.file(QStringLiteral("tessavorn")), "x");
    // The exe link of process 99 points at a file named tessavorn, which is what makes the
    // start-up check report that the main program is running.
    QDir().mkpath(proc.file(QStringLiteral("99")));
    ASSERT_TRUE(QFile::link(bin.file(QStringLiteral("tessavorn")), proc.file(QStringLiteral("99/exe"))));
    AppEnvironment env;
    env.programFolder = program.path();
    env.arguments = {program.file(QStringLiteral("Data"))};
    // A leftover staging folder from an interrupted restore, holding a partial database, which the
    // start must remove.
    const QString stale = program.file(QStringLiteral("Data/.tessavorn-restore-x1"));
    test::writeFile(stale + QStringLiteral("/tessavorn.db"), "half");
    SettingsStore mainSettings(config.file(QStringLiteral("Tessavorn.ini")));
    ScriptedPrompter prompter;
    tessafix::UtilityStart start(env, config.path(), mainSettings, prompter, {}, proc.path());
    EXPECT_EQ(prompter.texts(Kind::Information),
              QStringList{QStringLiteral(
                  "It appears that Tessavorn is also running.\n\nMake sure Tessavorn is closed "
                  "before using the command buttons.")});
    EXPECT_EQ(start.session().db(), nullptr) << "no database yet; nothing is made at start";
    EXPECT_FALSE(QFileInfo::exists(stale)) << "a restore that was killed leaves nothing behind";
    EXPECT_TRUE(start.window().windowTitle().endsWith(
        QDir::toNativeSeparators(program.file(QStringLiteral("Data/")))));
}

} // namespace
