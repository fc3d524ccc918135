/*
 * Tests user accounts and checkbook files against the database that LedgerFixture provides, with
 * its user, file, clock and temp folder. A ScriptedPrompter records every message by kind and
 * supplies yes or no answers, so each test can check the exact error text produced. They cover the
 * order of user checks, password hashing and migration, when users and files can be deleted,
 * per-user file names, how balances are summed from register rows, and the error raised when a
 * balance cannot be held.
 */
#include "accounts/Files.h"
#include "accounts/Passwords.h"
#include "accounts/Users.h"
#include "entry/Transaction.h"
#include "ledger/RecordId.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "support/LedgerFixture.h"

#include <QFile>
#include <sqlite3.h>

using namespace tv;
using Kind = ScriptedPrompter::Kind;

namespace {

class AccountsTest : public test::LedgerFixture {
protected:
    // Adds one register row to the given file with a fresh id; cents are turned into Money, and an
    // empty payTypeId means no pay type.
    void transaction(const QString& fileId, qint64 cents, bool expense, const QString& payTypeId = {}) {
        TransactionRecord r;
        r.registerId = NewRecordID();
        r.fileId = fileId;
        r.amount = Money::fromCents(cents);
        r.expense = expense;
        r.payTypeId = payTypeId;
        insertTransaction(*db, r);
    }
    ScriptedPrompter prompter;
};

} // namespace

// Each case breaks one rule, and the expected text is the message of the first rule the input
// breaks.
TEST_F(AccountsTest, UserChecksInOrder) {
    Users users(*db);
    struct Case {
        const char* name;
        const char* password;
        const char* retype;
        const char* message;
    } cases[] = {
        {"  ", "a", "a", "Sorry, 'User' cannot be blank.  Try again"},
        {"Bob", "a", "A", "Sorry, passwords do not match.  Try again"},
        {"ANN", "", "", "Sorry, this user alread exists.  Try again"},
        {" ann ", "x", "x", "Sorry, this user alread exists.  Try again"},
    };
    // The third and fourth cases match the fixture's user ignoring case, and " ann " also shows
    // that surrounding spaces are trimmed before the comparison.
    for (const auto& c : cases) {
        EXPECT_FALSE(users.add(QString::fromLatin1(c.name), QString::fromLatin1(c.password),
                               QString::fromLatin1(c.retype), prompter))
            << c.name;
        EXPECT_EQ(prompter.texts(Kind::Error).last(), QString::fromLatin1(c.message));
    }
    // No case added anyone, so the fixture's user is still the only row.
    EXPECT_EQ(allUsers(*db).size(), 1u);
    // The name clash check leaves out the user being updated, so changing only the case of one's
    // own name passes.
    EXPECT_TRUE(users.update(user.userId, QStringLiteral("ANN"), PasswordChange::Keep, {}, {}, prompter))
        << "renaming oneself in other letter case is allowed";
}

TEST_F(AccountsTest, PasswordsAreHashedCaseSensitiveAndNeverStoredPlain) {
    Users users(*db);
    const auto bob = users.add(QStringLiteral("Bob"), QStringLiteral("Secret-Word-42"),
                               QStringLiteral("Secret-Word-42"), prompter);
    ASSERT_TRUE(bob);
    EXPECT_TRUE(isPasswordHash(userById(*db, *bob)->password));
    // Logging in compares with case, so the lowercased password is refused with "Invalid
    // password."
    EXPECT_FALSE(users.logIn(*bob, QStringLiteral("secret-word-42"), prompter));
    EXPECT_EQ(prompter.texts(Kind::Error), QStringList{QStringLiteral("Invalid password.")});
    EXPECT_TRUE(users.logIn(*bob, QStringLiteral("Secret-Word-42"), prompter));
    // The fixture's user has no password, so an empty entry is accepted.
    EXPECT_TRUE(users.logIn(user.userId, QString(), prompter)) << "no password: an empty box logs in";

    // A plain password from an older table works once and is replaced by its hash.
    db->exec(
        QStringLiteral("UPDATE \"user\" SET Password = 'OldPlain' WHERE UserID = '%1'").arg(user.userId));
    // A plain stored password is also compared with case.
    EXPECT_FALSE(users.logIn(user.userId, QStringLiteral("oldplain"), prompter));
    EXPECT_TRUE(users.logIn(user.userId, QStringLiteral("OldPlain"), prompter));
    // After the one successful login with the plain text, the row holds a hash in its place.
    EXPECT_TRUE(isPasswordHash(userById(*db, user.userId)->password));

    // Remove leaves the password empty, and the Set that follows stores a new hash for Bob.
    EXPECT_TRUE(users.update(*bob, QStringLiteral("Bob"), PasswordChange::Remove, {}, {}, prompter));
    EXPECT_TRUE(userById(*db, *bob)->password.isEmpty());
    EXPECT_TRUE(users.update(*bob, QStringLiteral("Bob"), PasswordChange::Set,
                             QStringLiteral("Another-Secret"), QStringLiteral("Another-Secret"), prompter));

    // Nothing in the database file reads as a typed password.
    db.reset();
    // The connection is closed first so the whole file, as written, is read byte by byte.
    QFile raw(tmp.path() + QStringLiteral("tessavorn.db"));
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    const QByteArray bytes = raw.readAll();
    // None of the three passwords used above may appear anywhere in the bytes.
    for (const char* secret : {"Secret-Word-42", "Another-Secret", "OldPlain"}) {
        EXPECT_FALSE(bytes.contains(secret)) << secret;
    }
    // A second check through the SQLite C API, opened read-only and apart from the ledger's own
    // database code.
    sqlite3* plain = nullptr;
    ASSERT_EQ(sqlite3_open_v2((tmp.path() + QStringLiteral("tessavorn.db")).toUtf8().constData(), &plain,
                              SQLITE_OPEN_READONLY, nullptr),
              SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(
        sqlite3_prepare_v2(plain, "SELECT Password FROM user WHERE Password IS NOT NULL", -1, &st, nullptr),
        SQLITE_OK);
    int rows = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        ++rows;
        // Each stored password must be in argon2id's encoded form.
        EXPECT_TRUE(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)))
                        .startsWith(QStringLiteral("$argon2id$")));
    }
    // Two rows: the fixture's user, migrated from OldPlain, and Bob, with Another-Secret.
    EXPECT_EQ(rows, 2);
    sqlite3_finalize(st);
    sqlite3_close(plain);
}

TEST_F(AccountsTest, DeleteUserOnlyWithoutDataAndWithTheirEmptyFiles) {
    Users users(*db);
    const auto bob = users.add(QStringLiteral("Bob"), {}, {}, prompter);
    FileRecord bobs{{}, *bob, QStringLiteral("Bob's"), clock.today(), {}, {}};
    insertFile(*db, bobs);
    // Putting a transaction in the fixture's file means the fixture's user has data, so their
    // removal is refused.
    transaction(file.fileId, 100, true);
    EXPECT_FALSE(users.remove(user.userId, prompter));
    EXPECT_EQ(prompter.texts(Kind::Error).last(),
              QStringLiteral("Cannot Delete User.  Files with Data exist for this user."));
    // The scripted yes confirms the question, and Bob's file has no transactions, so it goes with
    // him.
    prompter.answer(true);
    EXPECT_TRUE(users.remove(*bob, prompter));
    EXPECT_FALSE(fileById(*db, bobs.fileId).has_value());
    // An empty id is refused with its own message.
    EXPECT_FALSE(users.remove({}, prompter));
    EXPECT_EQ(prompter.texts(Kind::Error).last(), QStringLiteral("Cannot Delete.  No User is Selected."));
}

TEST_F(AccountsTest, FileNamesDefaultAndStayUniquePerUser) {
    CheckbookFiles files(*db, user.userId);
    FileRecord blank;
    // prepare() fills in the defaults and returns an error text only on a problem: the name
    // becomes Untitled and the date the fixture clock's today.
    EXPECT_FALSE(files.prepare(blank, clock).has_value());
    EXPECT_EQ(blank.fileName, QStringLiteral("Untitled"));
    EXPECT_EQ(blank.fileDate, QDate(2026, 12, 13));
    files.save(blank);
    FileRecord second;
    // The second blank record also becomes Untitled and clashes with the saved one.
    EXPECT_EQ(files.prepare(second, clock), duplicateFileNameText());

    Users users(*db);
    const auto bob = users.add(QStringLiteral("Bob"), {}, {}, prompter);
    CheckbookFiles bobs(*db, *bob);
    FileRecord same;
    same.fileName = QStringLiteral("Untitled");
    // The name check is per user, so Bob's Untitled is accepted.
    EXPECT_FALSE(bobs.prepare(same, clock).has_value()) << "two users may have files of the same name";
    EXPECT_FALSE(files.prepare(blank, clock).has_value()) << "a file does not clash with itself";
}

// Trace: the stored values 100000 and 10000 come out as 1000 and 100 cents, so 1000 + 5000 - 2000
// + 777 - 300 + 40 + 100 = 4617 cents; only the void expense of 999 is left out.
TEST_F(AccountsTest, BalancesAreTheRegistersAndDeleteTakesEverything) {
    CheckbookFiles files(*db, user.userId);
    db->exec(QStringLiteral("UPDATE \"file\" SET BeginBal = 100000"));
    transaction(file.fileId, 5000, false); // deposit, no pay type
    transaction(file.fileId, 2000, true, QStringLiteral("Check"));
    transaction(file.fileId, 999, true, QStringLiteral("Void"));  // changes neither balance
    transaction(file.fileId, 777, false, QStringLiteral("Void")); // a void income counts, as in the register
    transaction(file.fileId, 300, true);                          // an expense without a pay type
    transaction(file.fileId, 40, false, QStringLiteral("gone"));  // a pay type that names no row
    // Expense stored as NULL by another tool reads as an income, as the register reads it.
    db->exec(QStringLiteral("INSERT INTO register (RegisterID, FileID, Amount) VALUES ('n', '%1', 10000)")
                 .arg(file.fileId));
    const auto balances = files.computeBalances();
    ASSERT_EQ(balances.size(), 1u);
    EXPECT_EQ(balances.front().balance, Money::fromCents(1000 + 5000 - 2000 + 777 - 300 + 40 + 100));
    // computeBalances() also writes each balance back to its file row.
    EXPECT_EQ(fileById(*db, file.fileId)->balance, balances.front().balance);

    // One split per register row, then a due row, so removing the file must empty all four tables.
    db->exec(QStringLiteral(
        "INSERT INTO split (SplitID, RegisterID) SELECT 's' || RegisterID, RegisterID FROM register"));
    db->exec(QStringLiteral("INSERT INTO due (DueID, FileID) VALUES ('d1', '%1')").arg(file.fileId));
    files.remove(file.fileId);
    for (const char* table : {"register", "split", "due", "file"}) {
        EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM \"%1\"").arg(QLatin1String(table))),
                  QStringLiteral("0"))
            << table;
    }
}

// Each stored amount fits a signed 64-bit integer, but their sum of 1.8e19 is above its largest
// value of about 9.22e18, so the total must raise MoneyOverflow instead of wrapping.
TEST_F(AccountsTest, ABalanceTooLargeToHoldIsAnErrorThatNamesTheFile) {
    // Two expenses of 900,000,000,000,000 each: stored by an older version or another tool.
    db->exec(QStringLiteral("INSERT INTO register (RegisterID, FileID, Amount, Expense) VALUES "
                            "('a', '%1', 9000000000000000000, 1), ('b', '%1', 9000000000000000000, 1)")
                 .arg(file.fileId));
    try {
        CheckbookFiles(*db, user.userId).computeBalances();
        // Reached only when computeBalances returned without throwing.
        ADD_FAILURE() << "a wrapped balance was taken";
    } catch (const MoneyOverflow& e) {
        EXPECT_EQ(e.message(),
                  QStringLiteral("The balance of the file '%1' is too large to be held.").arg(file.fileName));
    }
}
