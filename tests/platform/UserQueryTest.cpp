#include "platform/db/UserQuery.h"
#include "platform/db/Database.h"
#include "support/TestFolder.h"

#include <QFile>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace tv::db;

namespace {

const QStringList kTables{QStringLiteral("register"), QStringLiteral("payee")};

std::unique_ptr<Database> ledger() {
    auto db = Database::openInMemory();
    db->exec(
        QStringLiteral("CREATE TABLE register (RegisterID TEXT PRIMARY KEY, PayeeID TEXT, Amount INTEGER)"));
    db->exec(QStringLiteral("CREATE TABLE payee (PayeeID TEXT PRIMARY KEY, Payee TEXT)"));
    db->exec(QStringLiteral("CREATE TABLE user (UserID TEXT PRIMARY KEY, Password TEXT)"));
    db->exec(QStringLiteral("INSERT INTO register VALUES ('r1', 'p1', 12345600), ('r2', 'p1', 10000)"));
    db->exec(QStringLiteral("INSERT INTO payee VALUES ('p1', 'Acme')"));
    db->exec(QStringLiteral("INSERT INTO user VALUES ('u1', 'secret')"));
    return db;
}

// A watch that stops the statement once it has looked in `looks` times.
class CountingWatch final : public QueryWatch {
public:
    explicit CountingWatch(int looks) : QueryWatch(3600), looks_(looks) {}
    int looked = 0;

protected:
    bool cancelled(qint64) override { return ++looked >= looks_; }

private:
    int looks_;
};

const char* const kRunaway = "WITH RECURSIVE t(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM t)\n"
                             "SELECT count(*) FROM t, register";

qint64 count(Database& db, const char* table) {
    Statement st(db, QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table)));
    st.step();
    return st.int64(0);
}

} // namespace

TEST(UserQuery, ASelectOverTheOfferedTablesRunsWithItsParameters) {
    auto db = ledger();
    QueryWatch watch(30);
    UserQuery q(*db,
                QStringLiteral(
                    "WITH t AS (SELECT * FROM Register)\nSELECT t.RegisterID, UPPER(Payee.Payee), t.Amount\n"
                    "FROM t LEFT OUTER JOIN Payee ON (Payee.PayeeID = t.PayeeID)\n"
                    "WHERE t.RegisterID = :r1;  -- the check\n"),
                kTables, watch);
    q.statement().bind(":r1", QStringLiteral("r1"));
    ASSERT_TRUE(q.step());
    EXPECT_EQ(q.statement().text(1), QStringLiteral("ACME"));
    EXPECT_EQ(q.statement().int64(2), 12345600);
    EXPECT_FALSE(q.step());
    EXPECT_EQ(watch.stopped(), Stopped::No);
}

// A read that names no column of its table reads the main database's table all the same.
TEST(UserQuery, ACountOfAnOfferedTableRuns) {
    auto db = ledger();
    QueryWatch watch(30);
    for (const char* text : {"SELECT count(*) FROM register", "SELECT count(*) FROM main.register",
                             "SELECT 1 FROM payee", "SELECT count(*) FROM register, payee"}) {
        UserQuery q(*db, QString::fromUtf8(text), kTables, watch);
        ASSERT_TRUE(q.step()) << text;
        EXPECT_GE(q.statement().int64(0), 1) << text;
    }
    db->exec(QStringLiteral("CREATE TABLE Memory.register (RegisterID TEXT)"));
    EXPECT_THROW(UserQuery(*db, QStringLiteral("SELECT count(*) FROM Memory.register"), kTables, watch),
                 QueryRefused);
}

// The watch is asked between steps; a query it stops ends at once and says why, and the connection
// is left as it was.
TEST(UserQuery, AQueryThatNeverEndsIsStoppedByTheWatch) {
    auto db = ledger();
    CountingWatch user(3);
    {
        UserQuery q(*db, QString::fromUtf8(kRunaway), kTables, user);
        try {
            q.step();
            ADD_FAILURE() << "ran to its end";
        } catch (const QueryStopped& e) {
            EXPECT_EQ(e.why(), Stopped::ByUser);
        }
    }
    EXPECT_EQ(user.looked, 3);
    QueryWatch timed(1);
    {
        UserQuery q(*db, QString::fromUtf8(kRunaway), kTables, timed);
        try {
            q.step();
            ADD_FAILURE() << "ran to its end";
        } catch (const QueryStopped& e) {
            EXPECT_EQ(e.why(), Stopped::TimeLimit);
            EXPECT_TRUE(e.message().contains(QStringLiteral("did not finish within 1 seconds")))
                << e.message().toStdString();
        }
    }
    EXPECT_EQ(count(*db, "register"), 2) << "the handler went with the query";
}

// A template brought in from a file may try anything; nothing but reading the offered tables runs.
TEST(UserQuery, AnythingButReadingTheOfferedTablesIsRefusedAndChangesNothing) {
    tv::test::TestFolder folder;
    const QString other = folder.file(QStringLiteral("other.db"));
    const char* const texts[] = {
        "DELETE FROM register",
        "SELECT * FROM register; DELETE FROM register",
        "SELECT * FROM register; -- c\n DELETE FROM register",
        "UPDATE register SET Amount = 0",
        "INSERT INTO payee VALUES ('p2', 'x')",
        "DROP TABLE register",
        "CREATE TABLE x (a)",
        "PRAGMA writable_schema = 1",
        "BEGIN",
        "SELECT Password FROM user",
        "SELECT * FROM register, user",
        "SELECT * FROM sqlite_master",
        "SELECT * FROM Memory.sqlite_master",
        "",
        "   -- nothing",
        "WITH d AS (DELETE FROM register RETURNING *) SELECT * FROM d",
    };
    auto db = ledger();
    QueryWatch watch(30);
    for (const char* text : texts) {
        try {
            UserQuery q(*db, QString::fromUtf8(text), kTables, watch);
            q.step();
            ADD_FAILURE() << "ran: " << text;
        } catch (const QueryRefused& e) {
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("The check template's query was refused: ")))
                << text << ": " << e.message().toStdString();
            EXPECT_TRUE(e.message().endsWith(
                QStringLiteral("A template's query is one SELECT statement that reads only the tables "
                               "register, payee.")))
                << text;
            EXPECT_FALSE(e.message().contains(QStringLiteral("not authorized"))) << text;
        } catch (const DbError& e) {
            EXPECT_EQ(e.code(), SQLITE_ERROR) << text << ": " << e.message().toStdString();
        }
    }
    try {
        UserQuery q(*db, QStringLiteral("ATTACH '%1' AS o").arg(other), kTables, watch);
        ADD_FAILURE() << "ATTACH ran";
    } catch (const QueryRefused& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("another database file")))
            << e.message().toStdString();
    }
    EXPECT_FALSE(QFile::exists(other));
    EXPECT_EQ(count(*db, "register"), 2);
    EXPECT_EQ(count(*db, "payee"), 1);
    // The rules last only while a user's query is prepared.
    EXPECT_EQ(count(*db, "user"), 1);
    db->exec(QStringLiteral("INSERT INTO payee VALUES ('p2', 'Grocer')"));
    EXPECT_EQ(count(*db, "payee"), 2);
}

// Each refusal says why in the user's words, once.
TEST(UserQuery, ARefusalSaysWhy) {
    auto db = ledger();
    QueryWatch watch(30);
    const std::pair<const char*, const char*> cases[] = {
        {"SELECT Password FROM user", "it reads the table user."},
        {"SELECT * FROM sqlite_master", "it reads the database's own description (sqlite_master)."},
        {"SELECT * FROM Memory.sqlite_master", "it reads the database's own description"},
        {"UPDATE register SET Amount = 0", "it would change the checkbook."},
        {"DELETE FROM register", "it would change the checkbook."},
        {"VACUUM INTO '/tmp/never.db'", "it would write to the checkbook or to a file."},
        {"WITH user AS (SELECT 1) SELECT count(*) FROM user", "it reads the table user."},
        {"PRAGMA user_version", "it runs a PRAGMA."},
        {"SELECT 1; SELECT 2", "the text holds more than one statement."},
        {"  ", "the query is empty."},
    };
    for (const auto& [text, why] : cases) {
        try {
            UserQuery q(*db, QString::fromUtf8(text), kTables, watch);
            ADD_FAILURE() << "prepared: " << text;
        } catch (const QueryRefused& e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(why)))
                << text << ": " << e.message().toStdString();
            EXPECT_EQ(e.message().count(QStringLiteral("refused")), 1) << text;
        }
    }
}
