/*
 * Tests for program start and shutdown through TessavornStart, using a temporary program folder
 * and home folder, a settings file and scripted prompt answers. start() returns the main window or
 * nullptr, and the recorded prompts show which path it took. The paths covered are first-run data
 * creation, a data folder passed on the command line, the single-instance lock, a damaged or newer
 * database, settings that cannot be read or saved, and leftover restore folders. The closing tests
 * check what the window writes back to the settings and the database.
 */
#include "ledger/Clock.h"
#include "ledger/DataFiles.h"
#include "ledger/Folders.h"
#include "ledger/InstanceLock.h"
#include "ledger/RecordId.h"
#include "ledger/Records.h"
#include "ledger/SettingsStore.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "register/ui/TessavornApp.h"
#include "register/ui/TfrmMain.h"
#include "support/TestFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QSysInfo>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace tv;
using Kind = ScriptedPrompter::Kind;

namespace {

// The fixture's own clock is installed for every test, so start-up reads a fixed time.
class StartTest : public ::testing::Test {
protected:
    void SetUp() override { setAppClock(&clock); }
    void TearDown() override { setAppClock(nullptr); }

    // The data folder that is used unless the arguments name another one lies under the program
    // folder, as dataFolder() shows.
    ui::AppEnvironment env(QStringList args = {}) const {
        ui::AppEnvironment e;
        e.programFolder = tmp.path() + QStringLiteral("bin");
        e.userDataFolder = tmp.path() + QStringLiteral("home");
        e.arguments = std::move(args);
        e.firstUserName = QStringLiteral("Ann");
        return e;
    }
    QString dataFolder() const { return tmp.path() + QStringLiteral("bin/data/"); }

    test::TestFolder tmp;
    ManualClock clock{QDateTime(QDate(2026, 12, 13), QTime(9, 30))};
    SettingsStore settings{tmp.file(QStringLiteral("Tessavorn.ini"))};
    // Answers are queued with answer(), and each prompt shown is recorded by kind for the checks.
    ScriptedPrompter prompter;
};

} // namespace

// The first start asks whether to create the data. Answered yes, it creates the data, asks for a
// reopen and returns no window. The second start opens the seeded Checking file with a running
// five-second posting timer. It shows no new prompt, leaving two in total.
TEST_F(StartTest, FirstRunCreatesDataThenOpensTheSeededFile) {
    prompter.answer(true);
    {
        ui::TessavornStart start(env(), settings, prompter);
        EXPECT_EQ(start.start(), nullptr);
    }
    EXPECT_EQ(prompter.texts(Kind::Information), QStringList{QStringLiteral("Please reopen the program.")});

    ui::TessavornStart again(env(), settings, prompter);
    ui::TfrmMain* w = again.start();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Tessavorn - Checking"));
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->postingTimer().isActive());
    EXPECT_EQ(w->postingTimer().interval(), 5000);
    EXPECT_EQ(prompter.shown().size(), 2u) << "no further prompt on the second start";
}

TEST_F(StartTest, TheCheckLineFontIsKnownToTheProgram) {
    prompter.answer(true);
    ui::TessavornStart start(env(), settings, prompter);
    start.start();
    EXPECT_TRUE(QFontDatabase::families().contains(QStringLiteral("Tessavorn MICR E13B")));
}

// The folder is accepted with and without a trailing separator. Neither start creates a database
// in the default data folder.
TEST_F(StartTest, DataFolderOnTheCommandLineWithOrWithoutSeparator) {
    const QString folder = tmp.path() + QStringLiteral("elsewhere");
    ASSERT_EQ(CreateDataFilesFromResources(folder, QStringLiteral("Bo")), QString());
    for (const QString& arg : {folder, folder + QLatin1Char('/')}) {
        ui::TessavornStart start(env({arg, QStringLiteral("-r")}), settings, prompter);
        ui::TfrmMain* w = start.start();
        ASSERT_NE(w, nullptr) << arg.toStdString();
        EXPECT_EQ(w->session().user.name, QStringLiteral("Bo"));
        w->close();
    }
    EXPECT_FALSE(QFile::exists(databasePath(dataFolder())));
}

// While another lock holds the default data folder, start shows an error and returns nullptr. A
// start on another folder gets past the lock to the create-data question, and answering no leaves
// no folder. A lock file naming a process id on this host that holds no lock does not block the
// start.
TEST_F(StartTest, ASecondCopyOnTheSameDataIsRefusedButNotOneOnOtherData) {
    {
        InstanceLock running(dataFolder(), QStringLiteral("tessavorn"));
        ASSERT_TRUE(running.acquire());
        ui::TessavornStart start(env(), settings, prompter);
        EXPECT_EQ(start.start(), nullptr);
        EXPECT_EQ(prompter.texts(Kind::Error), QStringList{QStringLiteral("Tessavorn is already running!")});

        // Another data folder is another set of books.
        prompter.answer(false);
        ui::TessavornStart other(env({tmp.path() + QStringLiteral("other")}), settings, prompter);
        other.start();
        EXPECT_EQ(prompter.texts(Kind::YesNo).size(), 1)
            << "the start went past the lock to the data question";
    }
    EXPECT_FALSE(QDir(tmp.path() + QStringLiteral("other")).exists())
        << "declining the data leaves no folder";
    // What a crashed copy left in the lock file names a process, but holds nothing.
    test::writeFile(InstanceLock::pathIn(dataFolder()),
                    "999999\n" + QSysInfo::machineHostName().toUtf8() + "\ntessavorn\n");
    prompter.answer(false);
    ui::TessavornStart start(env(), settings, prompter);
    start.start();
    EXPECT_EQ(prompter.texts(Kind::YesNo).size(), 2) << "the start went past the lock to the data question";
}

// Masking out the User flags leaves only the Owner bits, so the lock file is readable and writable
// by its owner alone. A second lock's acquire with a wait argument fails, yet it can still report
// the holder's process id, that the holder is not a window, and its name.
TEST_F(StartTest, TheLockIsTheDataFoldersOwnAndNamesItsHolder) {
    InstanceLock held(dataFolder(), QStringLiteral("tessavorn-cli import"));
    ASSERT_TRUE(held.acquire());
    EXPECT_EQ(QFileInfo(InstanceLock::pathIn(dataFolder())).permissions() &
                  ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
              QFile::ReadOwner | QFile::WriteOwner);
    InstanceLock waiting(dataFolder(), QStringLiteral("tessavorn"));
    EXPECT_FALSE(waiting.acquire(120));
    const auto holder = waiting.holder();
    ASSERT_TRUE(holder.has_value());
    EXPECT_EQ(holder->pid, QCoreApplication::applicationPid());
    EXPECT_FALSE(holder->isWindow());
    EXPECT_TRUE(lockHeldText(holder).contains(QStringLiteral("tessavorn-cli import")));
}

TEST_F(StartTest, DamagedDatabaseShowsTheEngineMessageAndTheWindowStays) {
    // A file of repeated bytes in place of the database still gives a window, along with one error
    // carrying the database engine's own message.
    test::writeFile(databasePath(dataFolder()), QByteArray(8192, '\x42'));
    ui::TessavornStart start(env(), settings, prompter);
    ui::TfrmMain* w = start.start();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(prompter.texts(Kind::Error).size(), 1);
    EXPECT_TRUE(prompter.texts(Kind::Error).front().contains(QStringLiteral("not a database")));
}

// The user has no file and the timer setting is not a number, so start picks a file and uses 5000
// ms. Closing stops the timer and stores the width, the timer and the default tag colour name. It
// also saves the chosen file for the user and the last record identifier given out.
TEST_F(StartTest, ClosingStoresSettingsAndTheUsersFile) {
    ASSERT_EQ(CreateDataFilesFromResources(dataFolder(), QStringLiteral("Ann")), QString());
    {
        auto db = openDataFolder(dataFolder());
        db->exec(QStringLiteral("UPDATE \"user\" SET FileID = NULL"));
    }
    settings.WriteSettingString(QStringLiteral("General"), QStringLiteral("Timer"),
                                QStringLiteral("nonsense"));
    ui::TessavornStart start(env(), settings, prompter);
    ui::TfrmMain* w = start.start();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->postingTimer().interval(), 5000);
    w->resize(900, 640);
    w->close();
    EXPECT_FALSE(w->postingTimer().isActive());
    EXPECT_EQ(settings.ReadSettingInteger(QStringLiteral("Main"), QStringLiteral("Width"), 0), 900);
    EXPECT_EQ(settings.ReadSettingInteger(QStringLiteral("General"), QStringLiteral("Timer"), 0), 5000);
    EXPECT_EQ(settings.ReadSettingString(QStringLiteral("Main Grid Color"), QStringLiteral("Tag"), {}),
              QStringLiteral("clMoneyGreen"));
    auto db = openDataFolder(dataFolder());
    EXPECT_EQ(allUsers(*db).front().fileId, w->session().file.fileId);
    // The last identifier handed out is kept, so the next start never hands it out again.
    db::Statement mark(*db, QStringLiteral("SELECT LastID FROM tv_record_id"));
    ASSERT_TRUE(mark.step());
    EXPECT_EQ(mark.text(0), recordIds().last());
}

// A folder at the filter file's path makes the active filter unreadable: one error is shown and
// every loaded row stays visible. Replacing the settings file with a folder makes every write on
// close fail, yet only one more error is shown.
TEST_F(StartTest, UnsavedSettingsAndAnUnreadableActiveFilterAreToldOnce) {
    ASSERT_EQ(CreateDataFilesFromResources(dataFolder(), QStringLiteral("Ann")), QString());
    // The saved-filter file is a folder: it cannot be read, so the active filter cannot be applied.
    QDir().mkpath(tmp.path() + QStringLiteral("bin/filter.txt"));
    settings.WriteSettingString(QStringLiteral("General"), QStringLiteral("Filter"), QStringLiteral("Rent"));
    ui::TessavornStart start(env(), settings, prompter);
    ui::TfrmMain* w = start.start();
    ASSERT_NE(w, nullptr);
    const QStringList atStart = prompter.texts(Kind::Error);
    ASSERT_EQ(atStart.size(), 1);
    EXPECT_TRUE(atStart[0].startsWith(QStringLiteral("The saved filter 'Rent' cannot be used")))
        << atStart[0].toStdString();
    EXPECT_EQ(w->model().rowCount(), int(w->model().allRows().size()));

    // Every later write fails (the settings file became a folder): one message, however many writes.
    QFile::remove(settings.path());
    QDir().mkpath(settings.path() + QStringLiteral("/x"));
    w->resize(900, 640);
    w->close();
    const QStringList errors = prompter.texts(Kind::Error);
    ASSERT_EQ(errors.size(), 2) << errors.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(errors[1].startsWith(QStringLiteral("The settings could not be saved")))
        << errors[1].toStdString();
}

// The staging folder holds a file, so removing it at start must remove its contents too.
TEST_F(StartTest, AStagingFolderLeftByAKilledRestoreIsRemovedAtStart) {
    ASSERT_EQ(CreateDataFilesFromResources(dataFolder(), QStringLiteral("Ann")), QString());
    const QString staging = dataFolder() + QStringLiteral(".tessavorn-restore-Ab12Cd");
    ASSERT_TRUE(QDir().mkpath(staging));
    test::writeFile(staging + QStringLiteral("/tessavorn.db"), QByteArray(4096, 'h'));
    ui::TessavornStart start(env(), settings, prompter);
    ASSERT_NE(start.start(), nullptr);
    EXPECT_FALSE(QFileInfo::exists(staging));
}

// The register table's version is raised past what this build reads, so start ends with no window
// and an error naming that version.
TEST_F(StartTest, ADatabaseOfANewerVersionEndsTheStartWithWhy) {
    ASSERT_EQ(CreateDataFilesFromResources(dataFolder(), QStringLiteral("Ann")), QString());
    openDataFolder(dataFolder())
        ->exec(
            QStringLiteral("UPDATE tv_user_version SET Major = 5, Minor = 99 WHERE TableName = 'register'"));
    ui::TessavornStart start(env(), settings, prompter);
    EXPECT_EQ(start.start(), nullptr);
    EXPECT_EQ(prompter.texts(Kind::Error),
              QStringList{QStringLiteral("The checkbook database was made by a newer version of "
                                         "Tessavorn (5.99); this version cannot read it.")});
}
