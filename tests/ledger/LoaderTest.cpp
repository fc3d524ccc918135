/*
 * Drives Loader::run against a real data folder in a TestFolder, with a ScriptedPrompter supplying
 * yes/no answers and recording message texts, and FakeHooks standing in for the login, file
 * choice, new-file and repair dialogs. Each test first shapes the database through the seed from
 * CreateDataFilesFromResources and direct SQL. It then checks the LoadOutcome, the prompts shown,
 * the hook calls and what the Session or the file holds afterwards. A manual clock fixes today, so
 * the dates the loader writes are predictable.
 */
#include "ledger/Clock.h"
#include "ledger/DataFiles.h"
#include "ledger/Folders.h"
#include "ledger/Records.h"
#include "ledger/Schema.h"
#include "ledger/SchemaGaps.h"
#include "ledger/Startup.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Statement.h"
#include "platform/db/UserVersion.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "support/TestFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace tv;
using Kind = ScriptedPrompter::Kind;

namespace {

// Returns scripted answers and records what the loader asked for; any optional answer left empty
// acts as a cancelled dialog.
struct FakeHooks : LoadHooks {
    std::optional<QString> loginAnswer;
    std::optional<QString> fileAnswer;
    std::optional<QString> newFileName; // nothing: the dialog is cancelled
    int logins = 0;
    QString offeredFile;
    QStringList opened;

    std::optional<QString> login(db::Database&) override {
        ++logins;
        return loginAnswer;
    }
    std::optional<QString> chooseFile(db::Database&, const UserRecord&, const QString& current) override {
        offeredFile = current;
        return fileAnswer;
    }
    // Writes a name into the record even when refusing, so the tests can show that a cancelled
    // dialog's text is not what gets stored.
    bool editNewFile(db::Database&, FileRecord& file) override {
        if (!newFileName) {
            file.fileName = QStringLiteral("typed but cancelled");
            return false;
        }
        file.fileName = *newFileName;
        return true;
    }
    // Collects names in the order the loader opens files.
    void fileOpened(const FileRecord& file) override { opened << file.fileName; }
    bool repairData(const QString& dataFolder) override {
        ++repairs;
        // Fills in the missing tables as a repair would, with Ann as the user, then reports
        // success so the load can continue.
        fillSchemaGaps(*openDataFolder(dataFolder), QStringLiteral("Ann"));
        return true;
    }
    int repairs = 0;
};

class LoaderTest : public ::testing::Test {
protected:
    // Today becomes 2026-12-13 for everything the loader dates; TearDown clears the pointer before
    // the clock member is destroyed.
    void SetUp() override { setAppClock(&clock); }
    void TearDown() override { setAppClock(nullptr); }

    Folders folders() const {
        Folders f;
        f.program = tmp.path();
        f.data = tmp.path() + QStringLiteral("data/");
        return f;
    }
    // A fresh Loader is built on each call but shares the fixture's prompter and hooks, so queued
    // answers and counts carry across the loads of one test.
    LoadOutcome load(Session& s) { return Loader(folders(), prompter, hooks, QStringLiteral("Ann")).run(s); }
    void createData() {
        // An empty string means success; a failure returns its message.
        ASSERT_EQ(CreateDataFilesFromResources(folders().data, QStringLiteral("Ann")), QString());
    }
    std::unique_ptr<db::Database> open() { return openDataFolder(folders().data); }

    test::TestFolder tmp;
    ManualClock clock{QDateTime(QDate(2026, 12, 13), QTime(9, 30))};
    ScriptedPrompter prompter;
    FakeHooks hooks;
};

} // namespace

TEST_F(LoaderTest, MissingDataAnsweredNoCreatesNothing) {
    prompter.answer(false);
    Session s;
    EXPECT_EQ(load(s), LoadOutcome::EndProgram);
    // The creation question uses CRLF breaks and native separators.
    EXPECT_EQ(prompter.texts(Kind::YesNo),
              QStringList{
                  QStringLiteral("Data files are missing in\r\n") + QDir::toNativeSeparators(folders().data) +
                  QStringLiteral(
                      " \r\nChoose Yes to create an empty database? \r\nChoose No to close the program")});
    EXPECT_FALSE(QDir(folders().data).exists());
}

TEST_F(LoaderTest, MissingDataAnsweredYesCreatesItAndAsksForAReopen) {
    prompter.answer(true);
    Session s;
    EXPECT_EQ(load(s), LoadOutcome::EndProgram);
    EXPECT_EQ(prompter.texts(Kind::Information), QStringList{QStringLiteral("Please reopen the program.")});
    EXPECT_TRUE(registerDataPresent(folders().data));

    // The second start loads the seed and opens its Checking file, reporting it through
    // fileOpened.
    Session again;
    ASSERT_EQ(load(again), LoadOutcome::Loaded);
    EXPECT_EQ(again.user.name, QStringLiteral("Ann"));
    EXPECT_EQ(again.file.fileName, QStringLiteral("Checking"));
    EXPECT_EQ(hooks.logins, 0) << "one user without a password needs no login";
    EXPECT_EQ(hooks.opened, QStringList{QStringLiteral("Checking")});
}

TEST_F(LoaderTest, SeedHasTheSpecialPayTypesWithCheckTheOnlyDefault) {
    createData();
    auto db = open();
    // Default is quoted because it is an SQL keyword.
    db::Statement st(*db, QStringLiteral("SELECT Paytype FROM paytype WHERE \"Default\" = 1"));
    QStringList defaults;
    while (st.step()) {
        defaults << st.text(0);
    }
    EXPECT_EQ(defaults, QStringList{QStringLiteral("Check")});
    db::Statement v(*db, QStringLiteral("SELECT count(*) FROM paytype WHERE Paytype IN ('Check', 'Void')"));
    ASSERT_TRUE(v.step());
    EXPECT_EQ(v.int64(0), 2);
    db::Statement c(*db, QStringLiteral("SELECT count(*) FROM category"));
    ASSERT_TRUE(c.step());
    EXPECT_GT(c.int64(0), 5);
}

// A database that lacks a table is damaged, not missing: the load names the table, offers the repair
// and goes on with the rows that were there.
TEST_F(LoaderTest, ATableMissingInAnExistingDatabaseIsNamedAndRepaired) {
    createData();
    open()->exec(QStringLiteral("DROP TABLE register"));
    // The first answer refuses the repair, so the load ends and the hook is not called.
    prompter.answer(false);
    Session s;
    EXPECT_EQ(load(s), LoadOutcome::EndProgram);
    EXPECT_EQ(
        prompter.texts(Kind::YesNo),
        QStringList{QStringLiteral("The database has no table \"register\".\n\nRepair the database now?")});
    EXPECT_EQ(hooks.repairs, 0);

    prompter.answer(true);
    // The same Session is reused; accepting runs the repair hook once, and the load completes with
    // the rebuilt table.
    EXPECT_EQ(load(s), LoadOutcome::Loaded);
    EXPECT_EQ(hooks.repairs, 1);
    EXPECT_TRUE(s.db->tableExists(QStringLiteral("register")));
    db::Statement users(*s.db, QStringLiteral("SELECT count(*) FROM \"user\""));
    ASSERT_TRUE(users.step());
    EXPECT_EQ(users.int64(0), 1) << "tables that were there keep their rows and get no second seed";
}

TEST_F(LoaderTest, DamagedDatabaseRaisesTheEnginesMessage) {
    // An 8192-byte file of one repeated byte sits where the database should be; the engine's error
    // escapes run as db::DbError instead of becoming a prompt.
    test::writeFile(databasePath(folders().data), QByteArray(8192, '\x5a'));
    Session s;
    try {
        load(s);
        FAIL() << "a damaged database loaded";
    } catch (const db::DbError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("not a database"))) << e.what();
    }
}

TEST_F(LoaderTest, FolderThatCannotBeCreatedSaysWhy) {
    // A plain file named blocker makes the folder path impossible to create.
    test::writeFile(tmp.file(QStringLiteral("blocker")), "a file where a folder should be");
    const QString failure =
        CreateDataFilesFromResources(tmp.file(QStringLiteral("blocker/data/")), QStringLiteral("A"));
    EXPECT_TRUE(failure.startsWith(QStringLiteral("Cannot create the folder"))) << failure.toStdString();
}

TEST_F(LoaderTest, PasswordOrSeveralUsersAskForALoginAndCancelEnds) {
    createData();
    // A password means a login is needed; loginAnswer is empty, so the hook cancels and the load
    // ends after one call.
    open()->exec(QStringLiteral("UPDATE \"user\" SET Password = 'x'"));
    Session s;
    EXPECT_EQ(load(s), LoadOutcome::EndProgram);
    EXPECT_EQ(hooks.logins, 1);
}

TEST_F(LoaderTest, UserWithoutFilesMustCreateOneAndCancelStillMakesUntitled) {
    createData();
    // With no files the loader asks for a new one; newFileName is empty, so the hook cancels, yet
    // an Untitled file with a zero balance and the clock's date is still stored.
    open()->exec(QStringLiteral("DELETE FROM \"file\""));
    Session s;
    ASSERT_EQ(load(s), LoadOutcome::Loaded);
    EXPECT_EQ(s.file.fileName, QStringLiteral("Untitled"));
    EXPECT_EQ(s.file.beginBal, Money());
    EXPECT_EQ(s.file.fileDate, QDate(2026, 12, 13));
    EXPECT_EQ(filesOfUser(*s.db, s.user.userId).size(), 1u);

    s.db->exec(QStringLiteral("DELETE FROM \"file\""));
    // Now the dialog is accepted, but with an empty name.
    hooks.newFileName = QString();
    Session t;
    ASSERT_EQ(load(t), LoadOutcome::Loaded);
    EXPECT_EQ(t.file.fileName, QStringLiteral("Untitled")) << "an empty name is stored as Untitled";
}

TEST_F(LoaderTest, SeveralFilesOfferTheRememberedOneAndOpenTheChoice) {
    createData();
    Session first;
    ASSERT_EQ(load(first), LoadOutcome::Loaded);
    // Savings is added and stored as the user's remembered file, while the first load opened
    // Checking.
    FileRecord savings{{}, first.user.userId, QStringLiteral("Savings"), clock.today(), Money(), Money()};
    insertFile(*first.db, savings);
    storeUserFile(*first.db, first.user.userId, savings.fileId);
    FileRecord checking = first.file;

    hooks.opened.clear();
    hooks.fileAnswer = checking.fileId;
    Session s;
    ASSERT_EQ(load(s), LoadOutcome::Loaded);
    // The chooser is offered the remembered Savings, which is opened first, and the chosen
    // Checking is opened after it.
    EXPECT_EQ(hooks.offeredFile, savings.fileId);
    EXPECT_EQ(hooks.opened, (QStringList{QStringLiteral("Savings"), QStringLiteral("Checking")}));
    EXPECT_EQ(s.file.fileId, checking.fileId);
}

TEST_F(LoaderTest, StartingOverOlderLayoutsUpgradesThemOnceAndForAll) {
    createData();
    {
        auto db = open();
        // Replaces a table with an older column set and records an older major.minor version for
        // it.
        const auto oldTable = [&](const char* name, const char* columns, db::UserVersion version) {
            db->exec(QStringLiteral("DROP TABLE \"%1\"").arg(QLatin1String(name)));
            db->exec(
                QStringLiteral("CREATE TABLE \"%1\" (%2)").arg(QLatin1String(name), QLatin1String(columns)));
            db::writeUserVersion(*db, QString::fromLatin1(name), version);
        };
        oldTable("register",
                 "RegisterID TEXT PRIMARY KEY, FileID TEXT, PayTypeID TEXT, PayeeID TEXT, MemoID TEXT, "
                 "TransDate TEXT, "
                 "CheckNo INTEGER, Amount INTEGER, ClearDate TEXT, Expense INTEGER, \"Select\" INTEGER, "
                 "Print INTEGER",
                 {4, 4});
        oldTable("memo",
                 "MemoID TEXT PRIMARY KEY, Memo TEXT, Memo2 TEXT, Memo3 TEXT, Memo4 TEXT, Expense INTEGER",
                 {4, 5});
        // user keeps its table but loses a column and is marked 4.3.
        db->exec(QStringLiteral("ALTER TABLE \"user\" DROP COLUMN FileID"));
        db::writeUserVersion(*db, QStringLiteral("user"), {4, 3});
    }
    // Describes the layout as each table's version and sorted column names plus the named indexes,
    // and checks each table against schema::tables().
    const auto layout = [&] {
        auto db = open();
        QString out;
        for (const auto& t : schema::tables()) {
            // Sorting inside the subquery gives group_concat a stable order, so the text compares
            // equal across runs.
            db::Statement cols(
                *db, QStringLiteral("SELECT group_concat(name) FROM (SELECT name FROM pragma_table_info(:t) "
                                    "ORDER BY name)"));
            cols.bind(":t", QString::fromLatin1(t.name));
            cols.step();
            const auto v = db::readUserVersion(*db, QString::fromLatin1(t.name));
            out += QStringLiteral("%1 %2.%3 %4\n")
                       .arg(QLatin1String(t.name))
                       .arg(v->major)
                       .arg(v->minor)
                       .arg(cols.text(0));
            EXPECT_EQ(*v, t.version) << t.name;
            EXPECT_EQ(cols.text(0).split(QLatin1Char(',')).size(), int(t.fields.size())) << t.name;
        }
        // sql IS NOT NULL leaves out the indexes SQLite makes on its own for constraints.
        db::Statement idx(*db,
                          QStringLiteral("SELECT group_concat(name) FROM (SELECT name FROM sqlite_master "
                                         "WHERE type = 'index' AND sql IS NOT NULL ORDER BY name)"));
        idx.step();
        return out + idx.text(0);
    };
    Session first;
    ASSERT_EQ(load(first), LoadOutcome::Loaded);
    // The session's connection is closed before layout opens its own.
    first.db.reset();
    const QString once = layout();
    Session second;
    ASSERT_EQ(load(second), LoadOutcome::Loaded);
    second.db.reset();
    EXPECT_EQ(layout(), once) << "a second start changes nothing";
}

// A later version's marks, each alone: the data must be left exactly as it is.
TEST_F(LoaderTest, ADatabaseOfANewerVersionIsRefusedUntouched) {
    // Each mark on its own claims a newer version: either a version-table row for register or the
    // database-wide user_version.
    const struct {
        const char* mark;
        const char* version;
    } cases[] = {
        {"UPDATE tv_user_version SET Major = 5, Minor = 99 WHERE TableName = 'register'", "5.99"},
        {"PRAGMA user_version = 99", "99"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mark);
        // Each case starts from a freshly seeded folder.
        QDir(folders().data).removeRecursively();
        createData();
        open()->exec(QString::fromLatin1(c.mark));
        // A byte copy of the file taken before loading, compared with the file at the end.
        const QByteArray before = [&] {
            QFile f(databasePath(folders().data));
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        // A fresh prompter, so only this case's error texts are checked.
        prompter = ScriptedPrompter();
        Session s;
        EXPECT_EQ(load(s), LoadOutcome::EndProgram);
        EXPECT_EQ(
            prompter.texts(Kind::Error),
            QStringList{QStringLiteral("The checkbook database was made by a newer version of Tessavorn "
                                       "(%1); this version cannot read it.")
                            .arg(QString::fromLatin1(c.version))});
        EXPECT_EQ(s.db, nullptr);
        QFile f(databasePath(folders().data));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), before) << "nothing was upgraded or written";
    }
}
