#include "ledger/Clock.h"
#include "ledger/DataFiles.h"
#include "ledger/Folders.h"
#include "ledger/InstanceLock.h"
#include "ledger/Records.h"
#include "ledger/SettingsStore.h"
#include "platform/db/Database.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "register/ui/TessavornApp.h"
#include "register/ui/TfrmMain.h"
#include "support/TestFolder.h"

#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <gtest/gtest.h>

using namespace tv;
using Kind = ScriptedPrompter::Kind;

namespace {

class StartTest : public ::testing::Test {
protected:
    void SetUp() override { setAppClock(&clock); }
    void TearDown() override { setAppClock(nullptr); }

    ui::AppEnvironment env(QStringList args = {}) const {
        ui::AppEnvironment e;
        e.programFolder = tmp.path() + QStringLiteral("bin");
        e.userDataFolder = tmp.path() + QStringLiteral("home");
        e.lockFolder = tmp.path() + QStringLiteral("run");
        e.arguments = std::move(args);
        e.firstUserName = QStringLiteral("Ann");
        return e;
    }
    QString dataFolder() const { return tmp.path() + QStringLiteral("bin/data/"); }

    test::TestFolder tmp;
    ManualClock clock{QDateTime(QDate(2026, 12, 13), QTime(9, 30))};
    SettingsStore settings{tmp.file(QStringLiteral("Tessavorn.ini"))};
    ScriptedPrompter prompter;
};

} // namespace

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

TEST_F(StartTest, ASecondCopyIsRefusedButADeadOnesLockIsNot) {
    {
        InstanceLock running(env().lockFolder, env().programName);
        ASSERT_TRUE(running.acquired());
        ui::TessavornStart start(env(), settings, prompter);
        EXPECT_EQ(start.start(), nullptr);
        EXPECT_EQ(prompter.texts(Kind::Error), QStringList{QStringLiteral("Tessavorn is already running!")});
    }
    // The lock a crashed copy left behind: its process is gone.
    QProcess dead;
    dead.start(QStringLiteral("true"));
    ASSERT_TRUE(dead.waitForStarted());
    const qint64 pid = dead.processId();
    ASSERT_TRUE(dead.waitForFinished());
    test::writeFile(env().lockFolder + QStringLiteral("/tessavorn.lock"),
                    QByteArray::number(pid) + "\ntessavorn\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    prompter.answer(false);
    ui::TessavornStart start(env(), settings, prompter);
    start.start();
    EXPECT_EQ(prompter.texts(Kind::YesNo).size(), 1) << "the start went past the lock to the data question";
}

TEST_F(StartTest, DamagedDatabaseShowsTheEngineMessageAndTheWindowStays) {
    test::writeFile(databasePath(dataFolder()), QByteArray(8192, '\x42'));
    ui::TessavornStart start(env(), settings, prompter);
    ui::TfrmMain* w = start.start();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(prompter.texts(Kind::Error).size(), 1);
    EXPECT_TRUE(prompter.texts(Kind::Error).front().contains(QStringLiteral("not a database")));
}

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
}
