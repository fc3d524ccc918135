/*
 * Tests the backup, restore, automatic backup and repair paths as a user reaches them from the
 * main window. The MaintenanceUi fixture writes rows straight into the fixture database. It then
 * drops its connection and starts the program on the same data folder, with settings kept in the
 * backup folder. Queued prompter answers stand in for the user's replies and file choices, and
 * modal dialogs are handled by whenModal.
 */
#include "backup/Backup.h"
#include "backup/ui/TfrmRepairReport.h"
#include "ledger/Folders.h"
#include "ledger/SettingKeys.h"
#include "ledger/SettingsStore.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "register/ui/TessavornApp.h"
#include "register/ui/TfrmMain.h"
#include "support/LedgerFixture.h"
#include "support/ModalDriver.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>

using namespace tv;
using namespace tv::ui;
using Kind = ScriptedPrompter::Kind;

namespace {

QString u(const char* text) {
    return QString::fromUtf8(text);
}

class MaintenanceUi : public test::LedgerFixture {
protected:
    // The amount is pasted into the SQL as written, so a test can store text such as '12 dollars'
    // where a number belongs.
    void addRow(const QString& id, const QString& amountSql = u("1000000")) {
        db->exec(u("INSERT INTO register (RegisterID, FileID, TransDate, Amount, Expense) "
                   "VALUES ('%1', '%2', '2026-01-05', %3, 0)")
                     .arg(id, file.fileId, amountSql));
    }
    TfrmMain* open(QStringList extra = {}) {
        // The fixture's connection is closed first so that the program opens the data folder
        // itself.
        db.reset();
        AppEnvironment env;
        env.programFolder = tmp.path() + u("bin");
        env.arguments = QStringList{tmp.path()} + extra;
        env.firstUserName = u("Ann");
        start = std::make_unique<TessavornStart>(env, settings, prompter);
        return start->start();
    }
    QString backups() const { return backupFolder.path(); }

    test::TestFolder backupFolder;
    SettingsStore settings{backupFolder.file(u("Tessavorn.ini"))};
    ScriptedPrompter prompter;
    std::unique_ptr<TessavornStart> start;
};

} // namespace

// A backup restores over later changes: the window comes back on the data of the backup.
TEST_F(MaintenanceUi, BackupThenRestoreBringsTheBackedUpRowsBack) {
    addRow(u("r1"));
    TfrmMain* w = open();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->model().rowCount(), 1);
    // The answer is the backup's name without an extension; the archive is written with ".zip"
    // added. The folder used is then remembered in the settings.
    prompter.answer(std::optional<QString>(backups() + u("monday")));
    w->actions().action(Cmd::Backup)->trigger();
    ASSERT_TRUE(QFileInfo::exists(backups() + u("monday.zip"))) << prompter.texts().join(u'\n').toStdString();
    EXPECT_EQ(settings.read(keys::backupFolder), backups());

    w->session().db->exec(u("DELETE FROM register"));
    w->RefreshRegister();
    ASSERT_EQ(w->model().rowCount(), 0);
    // Restore asks for confirmation first, then for the archive to use.
    prompter.answer(true).answer(std::optional<QString>(backups() + u("monday.zip")));
    w->actions().action(Cmd::Restore)->trigger();
    EXPECT_EQ(prompter.texts(Kind::Information), QStringList{u("Finished restoring database.")});
    EXPECT_EQ(w->model().rowCount(), 1);
    EXPECT_TRUE(w->isVisible());
    // After the restore the window is still shown and its posting timer runs again.
    EXPECT_TRUE(w->postingTimer().isActive());
}

// A refused archive leaves the window, its connection and the data as they were.
TEST_F(MaintenanceUi, ARefusedArchiveChangesNothing) {
    addRow(u("r1"));
    TfrmMain* w = open();
    const db::Database* connection = w->session().db.get();
    test::writeFile(backups() + u("notes.txt"), "x");
    // The archive holds only a text file, so restore must refuse it before it changes anything.
    zip::writeArchive(backups() + u("other.zip"), {backups() + u("notes.txt")});
    prompter.answer(true).answer(std::optional<QString>(backups() + u("other.zip")));
    w->actions().action(Cmd::Restore)->trigger();
    ASSERT_EQ(prompter.texts(Kind::Error).size(), 1);
    EXPECT_TRUE(prompter.texts(Kind::Error).front().contains(u("holds no Tessavorn database")));
    EXPECT_TRUE(prompter.texts(Kind::Information).isEmpty());
    EXPECT_EQ(w->session().db.get(), connection);
    EXPECT_EQ(w->model().rowCount(), 1);
    // Nothing from the refused archive is copied into the data folder.
    EXPECT_FALSE(QFileInfo::exists(tmp.file(u("notes.txt"))));
}

TEST_F(MaintenanceUi, TheAutomaticBackupAtClose) {
    struct Case {
        const char* what;
        bool prompt;
        std::optional<bool> answer;
        QString folder;
        int archives;
        const char* error;
    } cases[] = {
        {"silent", false, std::nullopt, backups(), 1, nullptr},
        {"asked and declined", true, false, backups(), 0, nullptr},
        {"asked and accepted", true, true, backups(), 1, nullptr},
        {"a missing folder", false, std::nullopt, backups() + u("gone/"), 0,
         "Error: Tessavorn Automatic Backup %1 is not accessible."},
    };
    // Each case starts with no archives and a fresh prompter holding at most one answer. Closing
    // the window runs the automatic backup, and start.reset ends the program before the archives
    // are counted.
    for (const Case& c : cases) {
        for (const QString& zip : QDir(backups()).entryList({u("*.zip")})) {
            QFile::remove(backups() + zip);
        }
        settings.write(keys::automaticBackup, true);
        settings.write(keys::automaticBackupPrompt, c.prompt);
        settings.write(keys::backupFolder, c.folder);
        prompter = ScriptedPrompter();
        if (c.answer) {
            prompter.answer(*c.answer);
        }
        TfrmMain* w = open();
        ASSERT_NE(w, nullptr) << c.what;
        w->close();
        start.reset();
        const QStringList made = QDir(backups()).entryList({u("*.zip")});
        EXPECT_EQ(made.size(), c.archives) << c.what;
        if (c.archives == 1) {
            EXPECT_EQ(made.front(), u("tessavorn20261213_1.zip")) << c.what;
        }
        const QStringList errors = prompter.texts(Kind::Error);
        EXPECT_EQ(errors,
                  c.error ? QStringList{u(c.error).arg(QDir::toNativeSeparators(c.folder))} : QStringList())
            << c.what;
        // The fixture is given its connection back, as it had at the start of the loop.
        db = openDataFolder(tmp.path());
    }
}

// Values that cannot be read are listed for the user to correct; the register reads the rest.
TEST_F(MaintenanceUi, RepairListsWhatCannotBeRead) {
    addRow(u("r1"));
    // The second row's amount is text that cannot be read as a number.
    addRow(u("r2"), u("'12 dollars'"));
    TfrmMain* w = open();
    ASSERT_EQ(prompter.texts(Kind::Error).size(), 1) << "told when the file opens";
    prompter = ScriptedPrompter();
    QString report;
    test::whenModal<TfrmRepairReport>([&](TfrmRepairReport* d) {
        report = d->text();
        d->reject();
    });
    w->actions().action(Cmd::Repair)->trigger();
    // The report names the unreadable row by its date, its empty payee and the file name, and
    // quotes the stored text.
    EXPECT_TRUE(report.contains(u("register (2026-01-05, , Checking): Amount holds \"12 dollars\"")))
        << report.toStdString();
    EXPECT_FALSE(report.contains(u("r1")));
    EXPECT_TRUE(prompter.texts(Kind::Error).isEmpty()) << prompter.texts().join(u'\n').toStdString();
    ASSERT_NE(w->session().db, nullptr);
    // Both rows are still shown after the report, and the same file stays open.
    EXPECT_EQ(w->model().rowCount(), 2);
    EXPECT_EQ(w->session().file.fileId, file.fileId);
}

// A database that lacks a table says which and offers the repair; No ends the program.
TEST_F(MaintenanceUi, AMissingTableAtStartIsNamedAndRepaired) {
    db->exec(u("DROP TABLE payee"));
    // Answering No to the repair question makes start return no window.
    prompter.answer(false);
    EXPECT_EQ(open(), nullptr);
    ASSERT_EQ(prompter.texts(Kind::YesNo).size(), 1);
    EXPECT_EQ(prompter.texts(Kind::YesNo).front(),
              u("The database has no table \"payee\".\n\nRepair the database now?"));

    db = openDataFolder(tmp.path());
    prompter = ScriptedPrompter();
    prompter.answer(true);
    QString report;
    test::whenModal<TfrmRepairReport>([&](TfrmRepairReport* d) {
        report = d->text();
        d->reject();
    });
    TfrmMain* w = open();
    ASSERT_NE(w, nullptr) << prompter.texts().join(u'\n').toStdString();
    EXPECT_TRUE(report.contains(u("Made again, empty:\nThe database has no table \"payee\".")))
        << report.toStdString();
    EXPECT_TRUE(w->session().db->tableExists(u("payee")));
    // After the repair the program goes on to open the file as usual.
    EXPECT_EQ(w->windowTitle(), u("Tessavorn - Checking"));
}

TEST_F(MaintenanceUi, TheRepairSwitchRepairsBeforeTheLoad) {
    TfrmMain* w = open({u("-r")});
    ASSERT_NE(w, nullptr);
    // With "-r" the database is repaired before the register loads, and a copy is saved next to it
    // first.
    EXPECT_TRUE(QFileInfo::exists(tmp.file(u("tessavorn-before-repair.db"))));
    EXPECT_TRUE(prompter.texts(Kind::Error).isEmpty());
}
