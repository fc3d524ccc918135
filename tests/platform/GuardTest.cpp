/*
 * Tests errorMessage and guarded. A table of SQLite result codes and operations checks the words
 * shown to the user: a sentence for the operation that failed, a plain reason, then the engine's
 * text after "Details:". withAction replaces the first sentence, and the program's own errors are
 * shown unchanged. A second test holds a real exclusive lock from one connection and checks that
 * guarded reports the other connection's write and read as busy.
 */
#include "platform/prompt/Guard.h"
#include "ledger/Money.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "support/TestFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace tv;

TEST(ErrorMessage, SaysWhatFailedWhyInPlainWordsAndTheEngineTextLast) {
    const QString busy = QStringLiteral("Another program is using the checkbook; close it or try again.");
    const QString disk = QStringLiteral("The disk is full or cannot be written.");
    // Extended codes such as SQLITE_BUSY_SNAPSHOT and SQLITE_IOERR_WRITE are expected to give the
    // same words as their primary code.
    const struct {
        int code;
        db::DbOperation operation;
        QString start;
    } cases[] = {
        {SQLITE_BUSY, db::DbOperation::Write, QStringLiteral("The change could not be saved. ") + busy},
        {SQLITE_BUSY_SNAPSHOT, db::DbOperation::Read,
         QStringLiteral("The checkbook could not be read. ") + busy},
        {SQLITE_LOCKED, db::DbOperation::Write, QStringLiteral("The change could not be saved. ") + busy},
        {SQLITE_IOERR_WRITE, db::DbOperation::Write,
         QStringLiteral("The change could not be saved. ") + disk},
        {SQLITE_FULL, db::DbOperation::Write, QStringLiteral("The change could not be saved. ") + disk},
        {SQLITE_IOERR_READ, db::DbOperation::Read,
         QStringLiteral("The checkbook could not be read. The disk cannot be read.")},
        {SQLITE_READONLY, db::DbOperation::Write,
         QStringLiteral("The change could not be saved. The checkbook's file or folder cannot be written; "
                        "check its permissions.")},
        {SQLITE_CORRUPT, db::DbOperation::Open,
         QStringLiteral("The checkbook database could not be opened. The checkbook database is damaged.")},
        {SQLITE_CONSTRAINT_PRIMARYKEY, db::DbOperation::Write,
         QStringLiteral("The change could not be saved. A record with the same key already exists.")},
        // A rule of a trigger says its own words; nothing is guessed for it.
        {SQLITE_CONSTRAINT_TRIGGER, db::DbOperation::Write, QStringLiteral("The change could not be saved.")},
    };
    // Every case must be the start text followed by a blank line and "Details: engine words", with
    // nothing between them.
    for (const auto& c : cases) {
        const QString text = errorMessage(db::DbError(QStringLiteral("engine words"), c.code, c.operation));
        EXPECT_EQ(text, c.start + QStringLiteral("\n\nDetails: engine words")) << c.code;
    }
    // A command may say what it was doing in its own words.
    EXPECT_EQ(errorMessage(db::DbError(QStringLiteral("database is locked"), SQLITE_BUSY)
                               .withAction(QStringLiteral("The file could not be copied."))),
              QStringLiteral("The file could not be copied. ") + busy +
                  QStringLiteral("\n\nDetails: database is locked"));
    // Our own errors already speak to the user.
    EXPECT_EQ(errorMessage(MoneyOverflow(QStringLiteral("Too large."))), QStringLiteral("Too large."));
}

TEST(ErrorMessage, ALockedDatabaseIsRetriedThenNamedAsBusyForTheGuard) {
    test::TestFolder tmp;
    const QString path = tmp.file(QStringLiteral("t.db"));
    // Both connections open the same file, so the exclusive transaction on other blocks one.
    db::Database one(path, db::Database::Mode::Create);
    one.exec(QStringLiteral("CREATE TABLE t (a)"));
    db::Database other(path, db::Database::Mode::OpenExisting);
    other.exec(QStringLiteral("BEGIN EXCLUSIVE"));
    // With a 50 ms busy timeout SQLite retries for a short time and then fails instead of waiting
    // for the lock.
    one.exec(QStringLiteral("PRAGMA busy_timeout = 50"));
    ScriptedPrompter prompter;
    // guarded returns false when the work threw, after showing the error through the prompter.
    EXPECT_FALSE(guarded(prompter, [&] { one.exec(QStringLiteral("INSERT INTO t VALUES (1)")); }));
    EXPECT_FALSE(guarded(prompter, [&] {
        db::Statement st(one, QStringLiteral("SELECT count(*) FROM t"));
        st.step();
    }));
    // The two shown errors follow the order of the calls: the INSERT as a write, then the SELECT
    // as a read.
    const QStringList shown = prompter.texts(ScriptedPrompter::Kind::Error);
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[0].startsWith(QStringLiteral("The change could not be saved. Another program")))
        << shown[0].toStdString();
    EXPECT_TRUE(shown[1].startsWith(QStringLiteral("The checkbook could not be read. Another program")))
        << shown[1].toStdString();
    // The engine's own words still end the read message after the plain text.
    EXPECT_TRUE(shown[1].endsWith(QStringLiteral("database is locked")));
}
