/*
 * Tests copying tables from a chosen data folder into the session's data folder. Each run takes a
 * yes to start and then a folder, plus a yes or no to replacing when target tables already hold
 * data; answers are queued in that order. Source folders are built with only the chosen tables,
 * each holding one row whose key starts with src-, so copied rows are easy to spot.
 */
#include "UtilityFixture.h"

#include "accounts/BankDetails.h"
#include "ledger/AddedTables.h"
#include "ledger/Folders.h"
#include "ledger/Schema.h"
#include "tessafix/CopyData.h"

#include <QDir>

using namespace tv;
using tessafix::CopyData;
using Kind = ScriptedPrompter::Kind;

namespace {

class CopyDataTest : public test::UtilityFixture {
protected:
    // A source folder whose database holds only the named tables, each with one row of its own.
    void makeSource(const QStringList& tables) {
        // Create mode makes a new database file inside the source folder.
        db::Database src(databasePath(source.path()), db::Database::Mode::Create);
        for (const QString& name : tables) {
            schema::createTable(src, schema::table(name));
            // The inserted row gives a value only to the table's first field.
            const QString key = QString::fromLatin1(schema::table(name).fields.front().name);
            // The value is src- followed by the table name, for example src-payee for the payee
            // table.
            src.exec(QStringLiteral("INSERT INTO \"%1\" (\"%2\") VALUES ('src-%1')").arg(name, key));
        }
    }
    // The finish message names both folders with native separators.
    void finishedExpected() {
        EXPECT_EQ(prompter.texts(Kind::Information).value(0),
                  QStringLiteral("Finished copying tables from \n\n") +
                      QDir::toNativeSeparators(source.path()) + QStringLiteral("\n\n to \n\n") +
                      QDir::toNativeSeparators(folders.data));
    }
    test::TestFolder source;
};

TEST_F(CopyDataTest, AFolderWithOnlySomeTablesCopiesThoseAndKeepsTheRest) {
    makeSource({QStringLiteral("payee"), QStringLiteral("register"), QStringLiteral("category")});
    // Gives the target's payee table a row, making it the one table named in the question; its
    // register is empty and is replaced without asking.
    db().exec(QStringLiteral("INSERT INTO payee (PayeeID, Payee) VALUES ('old', 'Old Payee')"));
    // Counted before the copy, to show that the source's category row is not taken.
    const QString categories = scalar(QStringLiteral("SELECT count(*) FROM category"));
    // Yes to start, the source folder, then yes to replacing.
    prompter.answer(true).answer(source.path()).answer(true);
    CopyData(*session).run();
    EXPECT_EQ(prompter.texts(Kind::YesNo),
              QStringList{QStringLiteral("These tables of the data folder hold data, which the tables of the "
                                         "folder you chose will replace:\n\npayee\n\nReplace them?")})
        << "the empty register is named in no question";
    EXPECT_EQ(column(QStringLiteral("SELECT PayeeID FROM payee")), QStringList{QStringLiteral("src-payee")});
    EXPECT_EQ(column(QStringLiteral("SELECT RegisterID FROM register")),
              QStringList{QStringLiteral("src-register")});
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM category")), categories)
        << "categories are never copied";
    // The target's user table, which the source lacks, keeps its one user.
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM user")), QStringLiteral("1"));
    finishedExpected();
}

// A file's bank details belong to its row: copying the file table takes them along, and a source
// without them leaves none behind that would name files no longer there.
TEST_F(CopyDataTest, TheFileTableTakesItsBankDetailsAlong) {
    makeSource({QStringLiteral("file")});
    {
        // Opened in its own scope so the source database is closed again before the copy.
        db::Database src(databasePath(source.path()), db::Database::Mode::OpenExisting);
        BankDetails bank;
        bank.routingNumber = QStringLiteral("021000021");
        storeBankDetails(src, QStringLiteral("src-file"), bank);
    }
    BankDetails ours;
    ours.routingNumber = QStringLiteral("011000015");
    // The target's own file gets different details, which must not survive the copy.
    storeBankDetails(db(), scalar(QStringLiteral("SELECT FileID FROM file")), ours);
    prompter.answer(true).answer(source.path()).answer(true);
    CopyData(*session).run();
    // Only the source file's details remain.
    EXPECT_EQ(column(QStringLiteral("SELECT FileID || ' ' || RoutingNumber FROM bank_details")),
              QStringList{QStringLiteral("src-file 021000021")});
}

// Nine tables with data are one question that names them; No copies none of them.
TEST_F(CopyDataTest, OneQuestionNamesTheTablesWithDataAndNoCopiesNothing) {
    // The source holds every table the utility copies.
    makeSource(CopyData::copiedTables());
    // Seven tables get a target row here; file, paytype and user already hold rows from the seeded
    // folder, which makes ten names in the question.
    for (const QString& table :
         {QStringLiteral("check"), QStringLiteral("due"), QStringLiteral("lookup"), QStringLiteral("memo"),
          QStringLiteral("payee"), QStringLiteral("register"), QStringLiteral("reoccur")}) {
        const QString key = QString::fromLatin1(schema::table(table).fields.front().name);
        db().exec(QStringLiteral("INSERT INTO \"%1\" (\"%2\") VALUES ('mine')").arg(table, key));
    }
    const QStringList users = column(QStringLiteral("SELECT UserID FROM user"));
    // No to replacing: nothing is copied, and the target rows stay as they were.
    prompter.answer(true).answer(source.path()).answer(false);
    CopyData(*session).run();
    EXPECT_EQ(prompter.texts(Kind::YesNo),
              QStringList{QStringLiteral("These tables of the data folder hold data, which the tables of the "
                                         "folder you chose will replace:\n\ncheck, due, file, lookup, memo, "
                                         "payee, paytype, register, reoccur, user\n\nReplace them?")});
    EXPECT_EQ(prompter.texts(Kind::Information), QStringList{QStringLiteral("Nothing was copied.")});
    EXPECT_EQ(column(QStringLiteral("SELECT PayeeID FROM payee")), QStringList{QStringLiteral("mine")});
    EXPECT_EQ(column(QStringLiteral("SELECT UserID FROM user")), users);

    // A second run answered yes replaces them all.
    prompter.answer(true).answer(source.path()).answer(true);
    CopyData(*session).run();
    // Two questions over the two runs, one for each.
    EXPECT_EQ(prompter.texts(Kind::YesNo).size(), 2) << "one question a run";
    EXPECT_EQ(column(QStringLiteral("SELECT PayeeID FROM payee")), QStringList{QStringLiteral("src-payee")});
    EXPECT_EQ(column(QStringLiteral("SELECT UserID FROM user")), QStringList{QStringLiteral("src-user")});
}

// A source row the target cannot take stops the copy: every table keeps its old rows, and the end
// is reported all the same.
TEST_F(CopyDataTest, AFailedCopyLeavesEveryTableAsItWas) {
    {
        db::Database src(databasePath(source.path()), db::Database::Mode::Create);
        schema::createTable(src, schema::table(QStringLiteral("payee")));
        src.exec(QStringLiteral("INSERT INTO payee (PayeeID, Payee) VALUES ('src-payee', 'New')"));
        // A hand-made user table with a row whose UserID is NULL, the row the copy cannot take.
        src.exec(QStringLiteral("CREATE TABLE \"user\" (UserID TEXT, \"User\" TEXT)"));
        src.exec(QStringLiteral("INSERT INTO \"user\" (UserID, \"User\") VALUES (NULL, 'Nobody')"));
    }
    db().exec(QStringLiteral("INSERT INTO payee (PayeeID, Payee) VALUES ('old', 'Old Payee')"));
    const QStringList users = column(QStringLiteral("SELECT UserID FROM user"));
    prompter.answer(true).answer(source.path()).answer(true);
    CopyData(*session).run();
    EXPECT_EQ(prompter.texts(Kind::Error).size(), 1);
    // The payee copy does not remain either: only the old row is there.
    EXPECT_EQ(column(QStringLiteral("SELECT PayeeID FROM payee")), QStringList{QStringLiteral("old")});
    EXPECT_EQ(column(QStringLiteral("SELECT UserID FROM user")), users);
    // The finish message still appears after the error.
    finishedExpected();
}

TEST_F(CopyDataTest, CancelOrNoFolderCopiesNothing) {
    makeSource({QStringLiteral("payee")});
    // No to the first question ends the run; the second run gets a yes and then no folder.
    prompter.answer(false);
    CopyData(*session).run();
    prompter.answer(true).answer(std::optional<QString>());
    CopyData(*session).run();
    EXPECT_TRUE(prompter.texts(Kind::Information).isEmpty());
    // The target payee table is still empty.
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM payee")), QStringLiteral("0"));
}

TEST_F(CopyDataTest, CopiesIntoAFolderThatHasNoDatabaseYet) {
    makeSource({QStringLiteral("payee")});
    session->close();
    // The whole data folder is removed and the session reopened, so the copy has to create the
    // database.
    QDir(folders.data).removeRecursively();
    session->open();
    // No replace answer is queued, since a new database has no tables holding data.
    prompter.answer(true).answer(source.path());
    CopyData(*session).run();
    EXPECT_EQ(column(QStringLiteral("SELECT PayeeID FROM payee")), QStringList{QStringLiteral("src-payee")});
    // The recreated data folder is not readable by group or others, nor enterable by others.
    EXPECT_EQ(QFile::permissions(folders.data) & (QFile::ReadOther | QFile::ExeOther | QFile::ReadGroup),
              QFile::Permissions());
}

} // namespace
