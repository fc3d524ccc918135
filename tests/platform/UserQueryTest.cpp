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

qint64 count(Database& db, const char* table) {
    Statement st(db, QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table)));
    st.step();
    return st.int64(0);
}

} // namespace

TEST(UserQuery, ASelectOverTheOfferedTablesRunsWithItsParameters) {
    auto db = ledger();
    UserQuery q(*db,
                QStringLiteral(
                    "WITH t AS (SELECT * FROM Register)\nSELECT t.RegisterID, UPPER(Payee.Payee), t.Amount\n"
                    "FROM t LEFT OUTER JOIN Payee ON (Payee.PayeeID = t.PayeeID)\n"
                    "WHERE t.RegisterID = :r1;  -- the check\n"),
                kTables);
    q.statement().bind(":r1", QStringLiteral("r1"));
    ASSERT_TRUE(q.statement().step());
    EXPECT_EQ(q.statement().text(1), QStringLiteral("ACME"));
    EXPECT_EQ(q.statement().int64(2), 12345600);
    EXPECT_FALSE(q.statement().step());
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
    for (const char* text : texts) {
        try {
            UserQuery q(*db, QString::fromUtf8(text), kTables);
            q.statement().step();
            ADD_FAILURE() << "ran: " << text;
        } catch (const DbError& e) {
            EXPECT_TRUE(
                e.message().startsWith(QStringLiteral("Only one SELECT statement that reads the tables "
                                                      "register, payee may run here.")) ||
                e.code() == SQLITE_ERROR)
                << text << ": " << e.message().toStdString();
        }
    }
    try {
        UserQuery q(*db, QStringLiteral("ATTACH '%1' AS o").arg(other), kTables);
        ADD_FAILURE() << "ATTACH ran";
    } catch (const DbError& e) {
        EXPECT_EQ(e.code(), SQLITE_AUTH);
    }
    EXPECT_FALSE(QFile::exists(other));
    EXPECT_EQ(count(*db, "register"), 2);
    EXPECT_EQ(count(*db, "payee"), 1);
    // The rules last only while a user's query is prepared.
    db->exec(QStringLiteral("INSERT INTO payee VALUES ('p2', 'Grocer')"));
    EXPECT_EQ(count(*db, "payee"), 2);
}
