/*
 * Tests the database wrapper on real SQLite connections. They cover named parameter binding (an
 * empty QString binds as NULL) and DbError carrying SQLite's own message. They also check the
 * UNOCASE collation and Transaction objects that roll back unless committed and nest as
 * savepoints. The remaining tests check the attached Memory schema, per-table user versions, how a
 * missing or non-database file is reported, statement metadata, and a ReadOnly connection whose
 * values are copied into another connection.
 */
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "platform/db/UserVersion.h"
#include "support/TestFolder.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace tv::db;
using tv::test::TestFolder;

namespace {

std::unique_ptr<Database> withNames() {
    auto db = Database::openInMemory();
    // Gives each test a table t with a text key, a name and an integer amount, plus a
    // case-insensitive index on Name.
    db->exec(QStringLiteral("CREATE TABLE t (ID TEXT PRIMARY KEY, Name TEXT, Amount INTEGER)"));
    db->exec(QStringLiteral("CREATE INDEX t_name ON t (Name COLLATE NOCASE)"));
    return db;
}

void insert(Database& db, const QString& id, const QString& name) {
    // Prepares the statement on every call, which is enough for the few rows these tests insert.
    Statement st(db, QStringLiteral("INSERT INTO t (ID, Name) VALUES (:id, :name)"));
    st.bind(":id", id);
    st.bind(":name", name);
    st.run();
}

// Collects column 0 of every row as text, in the order the query returns them.
QStringList names(Database& db, const QString& sql) {
    Statement st(db, sql);
    QStringList out;
    while (st.step()) {
        out << st.text(0);
    }
    return out;
}

} // namespace

TEST(Database, NamedParametersRoundTripAndEmptyTextIsNull) {
    auto db = withNames();
    Statement ins(*db, QStringLiteral("INSERT INTO t (ID, Name, Amount) VALUES (:id, :name, :amount)"));
    ins.bind(":id", QStringLiteral("a"));
    // A default-constructed QString is bound and is expected to be stored as NULL, not as empty
    // text.
    ins.bind(":name", QString());
    // 1234567890123 is larger than 2^31, so the round trip would fail if the value went through a
    // 32-bit integer.
    ins.bind(":amount", qint64(1234567890123));
    ins.run();
    Statement sel(*db, QStringLiteral("SELECT Name, Amount FROM t WHERE ID = :id"));
    sel.bind(":id", QStringLiteral("a"));
    ASSERT_TRUE(sel.step());
    EXPECT_TRUE(sel.isNull(0));
    EXPECT_EQ(sel.int64(1), 1234567890123);
    // Only one row matches, so a second step must report the end.
    EXPECT_FALSE(sel.step());
}

TEST(Database, BoundValuesNeverBecomeSql) {
    auto db = withNames();
    // The name contains a quote, a semicolon and a comment marker; as a bound value it must be
    // stored as text and leave table t in place.
    insert(*db, QStringLiteral("x"), QStringLiteral("O'Brien'); DROP TABLE t; --"));
    EXPECT_EQ(names(*db, QStringLiteral("SELECT Name FROM t")),
              QStringList{QStringLiteral("O'Brien'); DROP TABLE t; --")});
}

TEST(Database, ErrorsCarryTheEnginesOwnText) {
    auto db = withNames();
    insert(*db, QStringLiteral("a"), QStringLiteral("one"));
    try {
        insert(*db, QStringLiteral("a"), QStringLiteral("two"));
        FAIL() << "duplicate key accepted";
    } catch (const DbError& e) {
        // The message is SQLite's own constraint text.
        EXPECT_TRUE(e.message().contains(QStringLiteral("UNIQUE constraint failed"))) << e.what();
    }
    // Misspelled SQL fails while the Statement is being constructed, before any step.
    EXPECT_THROW(Statement(*db, QStringLiteral("SELEC 1")), DbError);
    Statement st(*db, QStringLiteral("SELECT 1"));
    // Binding a name the SQL does not contain throws instead of being ignored.
    EXPECT_THROW(st.bind(":missing", 1), DbError);
}

TEST(Database, CollationIgnoresCaseAcrossUnicode) {
    auto db = withNames();
    const QStringList input{QStringLiteral("zeta"),  QStringLiteral("Émile"), QStringLiteral("alpha"),
                            QStringLiteral("émile"), QStringLiteral("Beta"),  QStringLiteral("ÉMILE")};
    // IDs are the strings "0" to "5" in input order, so the three Émile spellings get IDs "1", "3"
    // and "5".
    for (int i = 0; i < input.size(); ++i) {
        insert(*db, QString::number(i), input[i]);
    }
    const QStringList sorted =
        names(*db, QStringLiteral("SELECT Name FROM t ORDER BY Name COLLATE UNOCASE, ID"));
    // Accented É sorts after z here. The three spellings compare equal under UNOCASE, so the ID
    // tie-break gives "1", "3", "5": Émile, émile, ÉMILE.
    EXPECT_EQ(sorted,
              (QStringList{QStringLiteral("alpha"), QStringLiteral("Beta"), QStringLiteral("zeta"),
                           QStringLiteral("Émile"), QStringLiteral("émile"), QStringLiteral("ÉMILE")}));
    Statement same(*db, QStringLiteral("SELECT count(*) FROM t WHERE Name = :n COLLATE UNOCASE"));
    same.bind(":n", QStringLiteral("éMiLe"));
    ASSERT_TRUE(same.step());
    // All three stored spellings match the mixed-case éMiLe, which shows the case folding goes
    // beyond ASCII.
    EXPECT_EQ(same.int64(0), 3);
}

TEST(Database, TransactionRollsBackUnlessCommitted) {
    auto db = withNames();
    {
        // The Transaction is destroyed without commit, so the insert is rolled back.
        Transaction tx(*db);
        insert(*db, QStringLiteral("a"), QStringLiteral("kept?"));
    }
    EXPECT_TRUE(names(*db, QStringLiteral("SELECT Name FROM t")).isEmpty());
    {
        Transaction tx(*db);
        insert(*db, QStringLiteral("b"), QStringLiteral("kept"));
        tx.commit();
    }
    EXPECT_EQ(names(*db, QStringLiteral("SELECT Name FROM t")), QStringList{QStringLiteral("kept")});
}

TEST(Database, InnerTransactionsAreSavepoints) {
    auto db = withNames();
    {
        Transaction outer(*db);
        insert(*db, QStringLiteral("a"), QStringLiteral("outer"));
        {
            // This inner Transaction is not committed, so only row b is undone and row a of the
            // outer one survives.
            Transaction inner(*db);
            insert(*db, QStringLiteral("b"), QStringLiteral("inner, undone"));
        }
        {
            Transaction inner(*db);
            insert(*db, QStringLiteral("c"), QStringLiteral("inner, kept"));
            inner.commit();
        }
        outer.commit();
    }
    EXPECT_EQ(names(*db, QStringLiteral("SELECT Name FROM t ORDER BY ID")),
              (QStringList{QStringLiteral("outer"), QStringLiteral("inner, kept")}));
    {
        Transaction outer(*db);
        // The inner commit only releases its savepoint; the outer is never committed, so row d is
        // rolled back with it and the count stays 2.
        Transaction inner(*db);
        insert(*db, QStringLiteral("d"), QStringLiteral("gone with the outer"));
        inner.commit();
    }
    EXPECT_EQ(names(*db, QStringLiteral("SELECT count(*) FROM t")), QStringList{QStringLiteral("2")});
}

TEST(Database, MemoryDatabaseIsAttachedAndSeparate) {
    TestFolder folder;
    // A database in Create mode gets a schema named Memory, in which this test can create a table.
    Database db(folder.file(QStringLiteral("a.db")), Database::Mode::Create);
    db.exec(QStringLiteral("CREATE TABLE Memory.work (x INTEGER)"));
    EXPECT_TRUE(db.tableExists(QStringLiteral("work"), QStringLiteral("Memory")));
    // A table in Memory is not visible under the main schema.
    EXPECT_FALSE(db.tableExists(QStringLiteral("work")));
}

TEST(Database, UserVersionsPerTable) {
    auto db = withNames();
    // A table whose version was never written reads as an empty optional, not as 0.0.
    EXPECT_FALSE(readUserVersion(*db, QStringLiteral("t")).has_value());
    writeUserVersion(*db, QStringLiteral("t"), {4, 6});
    writeUserVersion(*db, QStringLiteral("u"), {5, 1});
    // Writing under "T" replaces the version written under "t", so table names in the version
    // store match without regard to case.
    writeUserVersion(*db, QStringLiteral("T"), {4, 8});
    EXPECT_EQ(readUserVersion(*db, QStringLiteral("t")), (UserVersion{4, 8}));
    EXPECT_EQ(readUserVersion(*db, QStringLiteral("u")), (UserVersion{5, 1}));
}

TEST(Database, BadFilesAreReportedNotCrashed) {
    TestFolder folder;
    // OpenExisting on a missing path throws, and the next line checks that it did not create the
    // file.
    EXPECT_THROW(Database(folder.file(QStringLiteral("missing.db")), Database::Mode::OpenExisting), DbError);
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("missing.db"))));

    // 4096 bytes of 'x' give a file of page size that SQLite rejects as not a database.
    tv::test::writeFile(folder.file(QStringLiteral("text.db")), QByteArray(4096, 'x'));
    try {
        Database db(folder.file(QStringLiteral("text.db")), Database::Mode::OpenExisting);
        FAIL() << "a text file opened as a database";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("not a database"))) << e.what();
        // Told as the file that cannot be read, never as a change that was not saved.
        EXPECT_EQ(e.operation(), DbOperation::Read);
    }
}

TEST(Database, ReadOnlyAndColumnChecks) {
    auto db = withNames();
    Statement sel(*db, QStringLiteral("SELECT ID, Name FROM t WHERE ID = :id"));
    EXPECT_TRUE(sel.isReadOnly());
    EXPECT_EQ(sel.columnCount(), 2);
    EXPECT_EQ(sel.parameterCount(), 1);
    // columnIndex finds "Name" from "name", so the lookup ignores case.
    EXPECT_EQ(sel.columnIndex(QStringLiteral("name")), 1);
    Statement del(*db, QStringLiteral("DELETE FROM t"));
    EXPECT_FALSE(del.isReadOnly());
}

// A read-only connection reads the file and changes nothing; its values pass to another connection as
// they are stored (integer, text, blob and NULL alike).
TEST(Database, ReadOnlyConnectionAndValuesCopiedAcrossConnections) {
    TestFolder folder;
    const QString path = folder.file(QStringLiteral("source.db"));
    {
        // The writing connection is closed at the end of this scope, before the file is reopened
        // read-only.
        Database db(path, Database::Mode::Create);
        db.exec(QStringLiteral("CREATE TABLE t (v)"));
        db.exec(QStringLiteral("INSERT INTO t VALUES (42), ('text'), (x'00ff'), (NULL)"));
    }
    Database source(path, Database::Mode::ReadOnly);
    // A write on a ReadOnly connection fails with DbError.
    EXPECT_THROW(source.exec(QStringLiteral("DELETE FROM t")), DbError);
    auto target = Database::openInMemory();
    target->exec(QStringLiteral("CREATE TABLE t (v)"));
    Statement read(source, QStringLiteral("SELECT v FROM t ORDER BY rowid"));
    Statement write(*target, QStringLiteral("INSERT INTO t VALUES (:v)"));
    while (read.step()) {
        // Resetting before each rebind lets one prepared INSERT be run once per source row.
        write.reset();
        // bindColumnOf takes the value straight from the reading statement's column 0, keeping its
        // storage class.
        write.bindColumnOf(":v", read, 0);
        write.run();
    }
    Statement check(*target, QStringLiteral("SELECT group_concat(typeof(v)) FROM t"));
    ASSERT_TRUE(check.step());
    // The storage classes arrive in the source's rowid order: integer, text, blob and NULL.
    EXPECT_EQ(check.text(0), QStringLiteral("integer,text,blob,null"));
    // ReadOnly mode, like OpenExisting, does not create a missing file.
    EXPECT_THROW(Database(folder.file(QStringLiteral("none.db")), Database::Mode::ReadOnly), DbError);
}
