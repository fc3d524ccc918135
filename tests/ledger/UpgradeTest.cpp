#include "ledger/Upgrade.h"
#include "ledger/Schema.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/db/UserVersion.h"

#include "support/TestFolder.h"

#include <QRegularExpression>
#include <csignal>
#include <cstring>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tv;

namespace {

// Sorts without regard to case, so that two column lists compare equal whatever order the columns
// were declared or stored in.
QStringList sorted(QStringList l) {
    l.sort(Qt::CaseInsensitive);
    return l;
}

QStringList columnsOf(db::Database& db, const QString& table) {
    db::Statement st(db, QStringLiteral("SELECT name FROM pragma_table_info(:t)"));
    st.bind(":t", table);
    QStringList out;
    while (st.step()) {
        out << st.text(0);
    }
    return sorted(out);
}

// Gives the field names the schema declares for the table, sorted the same way as columnsOf so the
// two lists can be compared with EXPECT_EQ.
QStringList fieldsOf(const QString& table) {
    QStringList out;
    for (const auto& f : schema::table(table).fields) {
        out << QString::fromLatin1(f.name);
    }
    return sorted(out);
}

// Everything that describes the database: table and index SQL and every user version.
QString dump(db::Database& db) {
    // ifnull is needed because automatic primary-key indexes have a NULL sql, and concatenating
    // NULL with || makes the whole line NULL. Ordering by type and name makes two dumps of the
    // same schema equal text.
    db::Statement st(db,
                     QStringLiteral("SELECT type || ' ' || name || ' ' || ifnull(sql, '') FROM sqlite_master "
                                    "ORDER BY type, name"));
    QString out;
    while (st.step()) {
        out += st.text(0) + QLatin1Char('\n');
    }
    // User versions are appended as lines such as "register 4.8", so comparing dumps also catches
    // a changed version; row data is not part of the dump.
    db::Statement v(db,
                    QStringLiteral("SELECT TableName, Major, Minor FROM tv_user_version ORDER BY TableName"));
    while (v.step()) {
        out += QStringLiteral("%1 %2.%3\n").arg(v.text(0)).arg(v.int64(1)).arg(v.int64(2));
    }
    return out;
}

// Takes the column list as raw SQL, so callers must quote keyword column names themselves, as with
// "Select".
void oldTable(db::Database& db, const QString& name, const QString& columns, db::UserVersion version) {
    db.exec(QStringLiteral("CREATE TABLE \"%1\" (%2)").arg(name, columns));
    db::writeUserVersion(db, name, version);
}

// A data folder written by older versions: register at 4.5 with the old Select field, memo
// with Memo2..Memo4, payee without address lines, category at major version 5.
std::unique_ptr<db::Database> olderData() {
    auto db = db::Database::openInMemory();
    // register at 4.5 with the old Select column; one row is inserted into it below so the rename
    // to Tag can be checked.
    oldTable(
        *db, QStringLiteral("register"),
        QStringLiteral("RegisterID TEXT PRIMARY KEY, FileID TEXT, PayTypeID TEXT, PayeeID TEXT, MemoID TEXT, "
                       "TransDate TEXT, CheckNo INTEGER, Amount INTEGER, ClearDate TEXT, Expense INTEGER, "
                       "\"Select\" INTEGER, Print INTEGER, Note1 TEXT, Note2 TEXT, Note3 TEXT, Tax INTEGER, "
                       "Bank INTEGER, Balance INTEGER, CategoryID TEXT"),
        {4, 5});
    oldTable(*db, QStringLiteral("memo"),
             QStringLiteral(
                 "MemoID TEXT PRIMARY KEY, Memo TEXT, Memo2 TEXT, Memo3 TEXT, Memo4 TEXT, Expense INTEGER"),
             {4, 5});
    oldTable(*db, QStringLiteral("payee"),
             QStringLiteral("PayeeID TEXT PRIMARY KEY, Payee TEXT, Expense INTEGER"), {4, 5});
    // category is stored at 5.1, a higher major number than the other tables.
    oldTable(*db, QStringLiteral("category"), QStringLiteral("CategoryID TEXT PRIMARY KEY, Category TEXT"),
             {5, 1});
    // The empty UserVersion {} gives user a table with no usable version, which TableIsCurrent
    // treats as old.
    oldTable(*db, QStringLiteral("user"),
             QStringLiteral("UserID TEXT PRIMARY KEY, \"User\" TEXT, Password TEXT"), {});
    // The Select mark of 1 and the Amount of 50000 are read back after the upgrade under the new
    // column names.
    db->exec(QStringLiteral(
        "INSERT INTO register (RegisterID, \"Select\", Amount) VALUES ('zlQbq7Bc', 1, 50000)"));
    // The text in Memo2 is expected to end up in Description1 after the upgrade.
    db->exec(QStringLiteral("INSERT INTO memo (MemoID, Memo, Memo2) VALUES ('m1', 'Rent', 'Flat 3')"));
    return db;
}

} // namespace

TEST(TableIsCurrent, ByVersionAndExistence) {
    auto db = olderData();
    // due is not in olderData at all, yet it is reported as current, so nothing tries to upgrade a
    // table that is absent.
    EXPECT_TRUE(TableIsCurrent(*db, QStringLiteral("due"), 5)) << "a missing table counts as current";
    // register is stored at 4.5: it passes with an argument of 4 and fails with 5.
    EXPECT_TRUE(TableIsCurrent(*db, QStringLiteral("register"), 4));
    EXPECT_FALSE(TableIsCurrent(*db, QStringLiteral("register"), 5));
    EXPECT_FALSE(TableIsCurrent(*db, QStringLiteral("category"), 5)) << "major 5 counts as old by its minor";
    EXPECT_FALSE(TableIsCurrent(*db, QStringLiteral("user"), 5)) << "no version at all is old";
}

TEST(Upgrade, OlderLayoutsEndAtTheCurrentLayoutsAndVersions) {
    auto db = olderData();
    // Every table created by olderData must end up with exactly the schema's columns and version.
    upgradeTables(*db);
    for (const QString& t : {QStringLiteral("register"), QStringLiteral("memo"), QStringLiteral("payee"),
                             QStringLiteral("category"), QStringLiteral("user")}) {
        EXPECT_EQ(columnsOf(*db, t), fieldsOf(t)) << t.toStdString();
        EXPECT_EQ(db::readUserVersion(*db, t), schema::table(t).version) << t.toStdString();
    }
    // These seven indexes on register must all exist after the upgrade, besides the index on payee
    // and the one on memo checked below.
    for (const char* index : {"TransDateTime", "ClearDateTime", "PayTypeID", "PayeeID", "MemoID",
                              "CategoryID", "SubcategoryID"}) {
        EXPECT_TRUE(dump(*db).contains(QStringLiteral("index register_") + QLatin1String(index))) << index;
    }
    EXPECT_TRUE(dump(*db).contains(QStringLiteral("index payee_PayeeIdx")));
    EXPECT_TRUE(dump(*db).contains(QStringLiteral("index memo_MemoIdx")));
    // The upgrade creates no new tables, so due stays absent.
    EXPECT_FALSE(db->tableExists(QStringLiteral("due"))) << "missing tables are left alone";

    // The single register row from olderData must keep its values through the column changes.
    db::Statement tag(*db, QStringLiteral("SELECT Tag, Amount FROM register"));
    ASSERT_TRUE(tag.step());
    EXPECT_EQ(tag.int64(0), 1) << "the old Select mark survives as Tag";
    EXPECT_EQ(tag.int64(1), 50000);
    db::Statement memo(*db, QStringLiteral("SELECT Description1 FROM memo"));
    ASSERT_TRUE(memo.step());
    EXPECT_EQ(memo.text(0), QStringLiteral("Flat 3"));
}

TEST(Upgrade, RegisterAt46GetsItsIndexesAndColumnsInOneStart) {
    auto db = db::Database::openInMemory();
    // Builds the 4.6 layout from the current field list, minus the three columns that later steps
    // add.
    QStringList at46 = fieldsOf(QStringLiteral("register"));
    for (const char* later : {"ClearTime", "IncomeCalc", "ExpenseCalc"}) {
        at46.removeAll(QString::fromLatin1(later));
    }
    oldTable(*db, QStringLiteral("register"), at46.join(QStringLiteral(", ")), {4, 6});
    upgradeTables(*db);
    EXPECT_EQ(columnsOf(*db, QStringLiteral("register")), fieldsOf(QStringLiteral("register")));
    // A single run goes from 4.6 straight to 4.8 without a second start.
    EXPECT_EQ(db::readUserVersion(*db, QStringLiteral("register")), (db::UserVersion{4, 8}));
    // The filter counts only lines that begin with "index register_". The automatic primary-key
    // index is named sqlite_autoindex_register_1, so it is not counted, and the result must be
    // exactly the seven named indexes.
    EXPECT_EQ(dump(*db)
                  .split(QLatin1Char('\n'))
                  .filter(QRegularExpression(QStringLiteral("^index register_")))
                  .size(),
              7);
}

TEST(Upgrade, ASecondStartChangesNothing) {
    auto db = olderData();
    upgradeTables(*db);
    cleanUpTables(*db);
    // The dump taken after the first upgrade and cleanup is the baseline; a second pass must leave
    // schema and versions identical to it.
    const QString once = dump(*db);
    upgradeTables(*db);
    cleanUpTables(*db);
    EXPECT_EQ(dump(*db), once);
}

TEST(Upgrade, AFailingStatementIsSkippedAndTheRestRuns) {
    auto db = db::Database::openInMemory();
    oldTable(*db, QStringLiteral("register"),
             QStringLiteral(
                 "RegisterID TEXT PRIMARY KEY, FileID TEXT, TransDate TEXT, TransTime TEXT, ClearDate TEXT"),
             {4, 6});
    // A view in the way of one index makes exactly that statement fail.
    db->exec(QStringLiteral("CREATE VIEW \"register_TransDateTime\" AS SELECT 1"));
    // The failure must be absorbed inside upgradeTables, since nothing here catches an exception.
    upgradeTables(*db);
    EXPECT_TRUE(db->columnExists(QStringLiteral("register"), QStringLiteral("ClearTime")));
    EXPECT_TRUE(db->columnExists(QStringLiteral("register"), QStringLiteral("ExpenseCalc")));
    EXPECT_TRUE(dump(*db).contains(QStringLiteral("index register_ClearDateTime")));
    EXPECT_FALSE(dump(*db).contains(QStringLiteral("index register_TransDateTime")));
    // The version still reaches 4.8 even though one index statement failed.
    EXPECT_EQ(db::readUserVersion(*db, QStringLiteral("register")), (db::UserVersion{4, 8}));
}

namespace {

// Ends the process the moment the statement that makes the ClearDateTime index starts.
int killAtClearDateTime(unsigned, void*, void*, void* sql) {
    // With SQLITE_TRACE_STMT the fourth argument is the statement's SQL text, so matching the
    // index name stops the process exactly at that step. SIGKILL cannot be caught, so no cleanup
    // runs, much like a crash.
    if (std::strstr(static_cast<const char*>(sql), "register_ClearDateTime")) {
        ::raise(SIGKILL);
    }
    // SQLite ignores the trace callback's return value; 0 is returned by convention.
    return 0;
}

} // namespace

TEST(Upgrade, AStepKilledHalfwayIsDoneAgainAtTheNextStart) {
    // A file on disk is used because the state must outlive the child process that gets killed.
    test::TestFolder folder;
    const QString path = folder.file(QStringLiteral("tessavorn.db"));
    {
        // The inner scope closes this connection before fork, so parent and child each open a
        // connection of their own instead of sharing one across the fork.
        db::Database db(path, db::Database::Mode::Create);
        oldTable(db, QStringLiteral("register"),
                 QStringLiteral("RegisterID TEXT PRIMARY KEY, FileID TEXT, TransDate TEXT, TransTime TEXT, "
                                "ClearDate TEXT, PayTypeID TEXT, PayeeID TEXT, MemoID TEXT, CategoryID TEXT, "
                                "SubcategoryID TEXT"),
                 {4, 6});
    }
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        db::Database db(path, db::Database::Mode::OpenExisting);
        // The trace hook is installed only on the child's connection, so only the child is killed.
        sqlite3_trace_v2(db.handle(), SQLITE_TRACE_STMT, &killAtClearDateTime, nullptr);
        upgradeTables(db);
        // _exit skips atexit handlers and gtest teardown in the child; if the child reaches it,
        // the parent's SIGKILL assertion fails.
        _exit(0); // not reached when the kill came
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Exit status 0 here would mean the upgrade never ran the ClearDateTime statement.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child was killed during the step";

    db::Database db(path, db::Database::Mode::OpenExisting);
    // Still 4.6 after the kill, so the version write of the interrupted step was undone together
    // with the step's schema change.
    EXPECT_EQ(db::readUserVersion(db, QStringLiteral("register")), (db::UserVersion{4, 6}))
        << "the step's version went with the step";
    // A normal run on the same file must then complete the interrupted step and the ones after it.
    upgradeTables(db);
    EXPECT_TRUE(dump(db).contains(QStringLiteral("index register_ClearDateTime")));
    EXPECT_TRUE(db.columnExists(QStringLiteral("register"), QStringLiteral("IncomeCalc")));
    EXPECT_EQ(db::readUserVersion(db, QStringLiteral("register")), (db::UserVersion{4, 8}));
}

TEST(CleanUp, RemovesMemoryOfNamelessPayeesAndOrphanedSchedules) {
    // All four tables are made from the current schema, so only the inserted rows differ between
    // cases.
    auto db = db::Database::openInMemory();
    for (const char* t : {"lookup", "payee", "reoccur", "due"}) {
        schema::createTable(*db, schema::table(QString::fromLatin1(t)));
    }
    // p1 has a NULL payee name and p2 has a name.
    db->exec(QStringLiteral("INSERT INTO payee (PayeeID, Payee) VALUES ('p1', NULL), ('p2', 'Grocer')"));
    db->exec(QStringLiteral(
        "INSERT INTO lookup (LookupID, PayeeID) VALUES ('l1', 'p1'), ('l2', 'p2'), ('l3', 'p9')"));
    // d1 has a NULL FileID and d2 has a FileID.
    db->exec(QStringLiteral("INSERT INTO due (DueID, FileID) VALUES ('d1', NULL), ('d2', 'f')"));
    cleanUpTables(*db);
    db::Statement left(*db, QStringLiteral("SELECT group_concat(LookupID) FROM lookup"));
    ASSERT_TRUE(left.step());
    // Only l1 is removed: a link to a nameless payee is deleted, while l3's link to an id with no
    // payee row is kept.
    EXPECT_EQ(left.text(0), QStringLiteral("l2,l3"));
    db::Statement due(*db, QStringLiteral("SELECT group_concat(DueID) FROM due"));
    ASSERT_TRUE(due.step());
    // The due row without a FileID is deleted and the other is kept.
    EXPECT_EQ(due.text(0), QStringLiteral("d2"));
}
