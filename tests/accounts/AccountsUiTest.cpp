/*
 * Drives the accounts dialogs and the program's start-up through their widgets. A handler for the
 * next modal dialog of a given type is set up with test::whenModal before the call that opens that
 * dialog, and it fills boxes and accepts or rejects as a user would. Some dialogs, such as
 * TfrmFiles, TfrmUser and TfrmLogin, are instead built directly and called without being shown.
 * open() starts the whole program on the fixture's folder, and the ScriptedPrompter records each
 * message so the tests can check which errors were shown.
 */
#include "accounts/BankDetails.h"
#include "accounts/Files.h"
#include "accounts/Users.h"
#include "accounts/ui/TfrmBankDetails.h"
#include "accounts/ui/TfrmFile.h"
#include "accounts/ui/TfrmFiles.h"
#include "accounts/ui/TfrmLogin.h"
#include "accounts/ui/TfrmUser.h"
#include "entry/Transaction.h"
#include "ledger/SettingsStore.h"
#include "ledger/ui/MoneyBox.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "register/ui/TessavornApp.h"
#include "register/ui/TfrmMain.h"
#include "support/LedgerFixture.h"
#include "support/ModalDriver.h"
#include "support/ProgramStart.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

using namespace tv;
using namespace tv::ui;
using Kind = ScriptedPrompter::Kind;

namespace {

class AccountsUi : public test::LedgerFixture {
protected:
    // The fixture's connection is closed so the started program opens the database itself, then
    // reopened for the test's own checks; the result is nullptr when start() produced no window.
    TfrmMain* open() {
        db.reset();
        start = test::startProgram(tmp.path(), tmp.path(), settings, prompter);
        TfrmMain* w = start->start();
        db = openDataFolder(tmp.path());
        return w;
    }
    // The same text is passed as password and retype, so the add fails only on the name.
    QString addUser(const char* name, const char* password) {
        return *Users(*db).add(QString::fromLatin1(name), QString::fromLatin1(password),
                               QString::fromLatin1(password), prompter);
    }
    FileRecord addFile(const QString& userId, const char* name) {
        FileRecord f{{}, userId, QString::fromLatin1(name), clock.today(), {}, {}};
        insertFile(*db, f);
        return f;
    }
    // Picks the user by shown name; with expectRefusal a wrong password is submitted first and the
    // dialog must stay open, so exactly one "Invalid password." is recorded.
    static void logInAs(const QString& name, const QString& password, bool expectRefusal = false) {
        test::whenModal<TfrmLogin>([=](TfrmLogin* d) {
            d->userBox()->setCurrentIndex(d->userBox()->findText(name));
            if (expectRefusal) {
                d->passwordBox()->setText(password + QStringLiteral("-wrong"));
                d->accept();
                EXPECT_TRUE(d->isVisible());
            }
            d->passwordBox()->setText(password);
            d->accept();
        });
    }

    // The program writes the last user to this file, which the first test reads back.
    SettingsStore settings{tmp.file(QStringLiteral("Tessavorn.ini"))};
    ScriptedPrompter prompter;
    std::unique_ptr<TessavornStart> start;
};

} // namespace

TEST_F(AccountsUi, TwoUsersWithPasswordsEachOpenTheirOwnFile) {
    // The fixture's user becomes Ann with a password, so both users need one to log in.
    db->exec(QStringLiteral("UPDATE \"user\" SET \"User\" = 'Ann'"));
    Users(*db).update(user.userId, QStringLiteral("Ann"), PasswordChange::Set, QStringLiteral("Ann-Pass"),
                      QStringLiteral("Ann-Pass"), prompter);
    const QString bob = addUser("Bob", "Bob-Pass");
    const FileRecord bobs = addFile(bob, "Bob's Checking");

    // The handler is queued before open() so it answers the login dialog that start-up shows.
    logInAs(QStringLiteral("Bob"), QStringLiteral("Bob-Pass"), true);
    TfrmMain* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(prompter.texts(Kind::Error), QStringList{QStringLiteral("Invalid password.")});
    EXPECT_EQ(w->session().user.userId, bob);
    // The title and status show that Bob's login opened his own file, not Ann's.
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Tessavorn - Bob's Checking"));
    EXPECT_EQ(w->statusText(1), QStringLiteral("User: Bob"));
    EXPECT_EQ(settings.ReadSettingString(QStringLiteral("General"), QStringLiteral("User"), {}),
              QStringLiteral("Bob"));
}

TEST_F(AccountsUi, CancelledLoginEndsTheProgram) {
    addUser("Bob", "");
    // Rejecting the login leaves start() without a window.
    test::whenModal<TfrmLogin>([](TfrmLogin* d) { d->reject(); });
    EXPECT_EQ(open(), nullptr);
}

TEST_F(AccountsUi, EmptyUserTableAsksToCreateAUser) {
    db->exec(QStringLiteral("DELETE FROM \"user\""));
    db->exec(QStringLiteral("DELETE FROM \"file\""));
    // With no users, accepting is refused; addUser creates Cleo through TfrmUser, and the second
    // accept then asks for a first file through TfrmFile, which is rejected.
    test::whenModal<TfrmLogin>([this](TfrmLogin* d) {
        EXPECT_EQ(d->userBox()->count(), 0);
        d->accept();
        EXPECT_EQ(prompter.texts(Kind::Error),
                  QStringList{QStringLiteral("Select or create a User to log in.")});
        test::whenModal<TfrmUser>([](TfrmUser* u) {
            u->nameBox()->setText(QStringLiteral("Cleo"));
            u->accept();
        });
        // The TfrmUser handler was queued just above, so this call is answered by it.
        d->addUser();
        EXPECT_EQ(d->userBox()->currentText(), QStringLiteral("Cleo"));
        test::whenModal<TfrmFile>([](TfrmFile* f) { f->reject(); });
        d->accept();
    });
    TfrmMain* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->session().user.name, QStringLiteral("Cleo"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Tessavorn - Untitled"))
        << "a cancelled first file is Untitled";
}

TEST_F(AccountsUi, NewFileThenOpenSwitchesBetweenThem) {
    TfrmMain* w = open();
    ASSERT_NE(w, nullptr);
    test::whenModal<TfrmFile>([](TfrmFile* f) {
        f->nameBox()->setText(QStringLiteral("Savings"));
        f->beginBox()->setText(QStringLiteral("250.00"));
        f->accept();
    });
    // NewFile creates Savings with its beginning balance and opens it at once.
    w->actions().action(Cmd::NewFile)->trigger();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Tessavorn - Savings"));
    EXPECT_EQ(w->footerText(0), QStringLiteral("Beginning $250.00"));

    test::whenModal<TfrmFiles>([](TfrmFiles* files) {
        EXPECT_EQ(files->rowCount(), 2);
        EXPECT_TRUE(files->footerText().contains(QStringLiteral("$250.00")));
        // Selecting the open file and then rejecting keeps Savings open.
        files->select(files->selectedFileId()); // Savings is selected as the open file
        files->reject();
    });
    w->actions().action(Cmd::OpenFile)->trigger();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Tessavorn - Savings"));
}

TEST_F(AccountsUi, DeletingTheOpenFileForcesAChoice) {
    const FileRecord savings = addFile(user.userId, "Savings");
    TransactionRecord r;
    r.registerId = QStringLiteral("zaOVc220");
    r.fileId = file.fileId;
    insertTransaction(*db, r);
    // Built directly, so deleteFile, reject and accept are called here rather than by a handler.
    TfrmFiles files(*db, user, file.fileId, prompter, settings, clock);
    EXPECT_EQ(files.selectedFileId(), file.fileId);
    // The scripted yes confirms the delete question.
    prompter.answer(true);
    files.deleteFile();
    EXPECT_EQ(files.rowCount(), 1);
    // Rejecting after the open file was deleted is refused with the message checked below and
    // leaves the dialog to be accepted.
    files.reject();
    EXPECT_EQ(prompter.texts(Kind::Error),
              QStringList{QStringLiteral("You deleted the open file. Choose another File and click OK.")});
    files.accept();
    // Accepting picks the one remaining file, and the deleted file's register row is gone too.
    EXPECT_EQ(files.outcome(), savings.fileId);
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM register")), QStringLiteral("0"));
}

// Bank Details, opened from Files for the selected file: a routing number whose check digit does not
// fit is refused with why and the window keeps what was typed; a good one is stored, and deleting the
// file deletes them.
TEST_F(AccountsUi, BankDetailsRefuseAWrongRoutingNumberAndStoreAGoodOne) {
    const FileRecord savings = addFile(user.userId, "Savings");
    TfrmFiles files(*db, user, file.fileId, prompter, settings, clock);
    files.select(savings.fileId);
    bool stayed = false;
    QString title;
    test::whenModal<TfrmBankDetails>([&](TfrmBankDetails* d) {
        title = d->windowTitle();
        d->box(TfrmBankDetails::Box::Holder)->setText(QStringLiteral("Pat Doe"));
        // This number's check digit does not fit, so the first accept must be refused.
        d->box(TfrmBankDetails::Box::Routing)->setText(QStringLiteral("021000022"));
        d->box(TfrmBankDetails::Box::Account)->setText(QStringLiteral("12-345"));
        d->accept();
        // Recorded at once: the dialog is still open and the routing box still holds what was
        // typed.
        stayed =
            d->isVisible() && d->box(TfrmBankDetails::Box::Routing)->text() == QStringLiteral("021000022");
        d->box(TfrmBankDetails::Box::Routing)->setText(QStringLiteral("021000021"));
        d->accept();
    });
    files.bankDetails();
    EXPECT_EQ(title, QStringLiteral("Bank Details - Savings"));
    EXPECT_TRUE(stayed);
    // Only the first accept produced an error.
    ASSERT_EQ(prompter.texts(Kind::Error).size(), 1);
    EXPECT_TRUE(prompter.texts(Kind::Error)[0].contains(QStringLiteral("check digit")));
    const BankDetails stored = bankDetailsOf(*db, savings.fileId);
    EXPECT_EQ(stored.holderName, QStringLiteral("Pat Doe"));
    EXPECT_EQ(stored.routingNumber, QStringLiteral("021000021"));
    EXPECT_EQ(stored.accountNumber, QStringLiteral("12-345"));
    // A file that never had details reads back as an empty BankDetails.
    EXPECT_EQ(bankDetailsOf(*db, file.fileId), BankDetails{}) << "another file's are its own";
    QString shown;
    // Reopening shows the stored routing number in its box.
    test::whenModal<TfrmBankDetails>([&](TfrmBankDetails* d) {
        shown = d->box(TfrmBankDetails::Box::Routing)->text();
        d->reject();
    });
    files.bankDetails();
    EXPECT_EQ(shown, QStringLiteral("021000021"));
    // The scripted yes confirms deleting the selected Savings file.
    prompter.answer(true);
    files.deleteFile();
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM bank_details")), QStringLiteral("0"));
}

TEST_F(AccountsUi, DeletingTheLastFileAndCancelLeavesUntitled) {
    // The open file id names no file here, so deleting the only file leaves none, and reject then
    // makes a new Untitled one as the outcome.
    TfrmFiles files(*db, user, QStringLiteral("elsewhere"), prompter, settings, clock);
    prompter.answer(true);
    files.deleteFile();
    EXPECT_EQ(files.rowCount(), 0);
    files.reject();
    ASSERT_TRUE(files.outcome().has_value());
    EXPECT_EQ(fileById(*db, *files.outcome())->fileName, QStringLiteral("Untitled"));
}

TEST_F(AccountsUi, PasswordDialogKeepsChangesOrRemovesWithoutShowingIt) {
    Users(*db).update(user.userId, user.name, PasswordChange::Set, QStringLiteral("Kept-One"),
                      QStringLiteral("Kept-One"), prompter);
    // The stored hash is kept to show that a rename with an empty password box leaves it as it
    // was.
    const QString stored = userById(*db, user.userId)->password;
    {
        TfrmUser dialog(*db, prompter, user.userId);
        EXPECT_TRUE(dialog.passwordBox()->text().isEmpty()) << "the stored password is never shown";
        dialog.nameBox()->setText(QStringLiteral("ANN"));
        dialog.accept();
    }
    EXPECT_EQ(userById(*db, user.userId)->password, stored);
    EXPECT_EQ(userById(*db, user.userId)->name, QStringLiteral("ANN"));
    {
        TfrmUser dialog(*db, prompter, user.userId);
        // Checking no password and accepting clears the stored password.
        dialog.noPasswordBox()->setChecked(true);
        dialog.accept();
    }
    EXPECT_TRUE(userById(*db, user.userId)->password.isEmpty());
}

TEST_F(AccountsUi, ALongPasswordOpensAndTheLoginBoxForgetsItAfterAddUser) {
    // A 40-character password, to show that one this long is stored and logs in.
    const QString password(40, QLatin1Char('p'));
    TfrmLogin login(*db, prompter, settings);
    // Text typed before a user is added must not stay in the box for the newly added user.
    login.passwordBox()->setText(QStringLiteral("typed for the user shown before"));
    test::whenModal<TfrmUser>([&](TfrmUser* d) {
        d->nameBox()->insert(QStringLiteral("Carol\nSmith"));
        d->passwordBox()->setText(password);
        d->retypeBox()->setText(password);
        d->accept();
    });
    login.addUser();
    EXPECT_TRUE(login.passwordBox()->text().isEmpty());
    EXPECT_EQ(login.userBox()->currentText(), QStringLiteral("Carol Smith"))
        << "a pasted line break is a space";
    login.passwordBox()->setText(password);
    login.accept();
    // On failure the recorded messages are printed, joined by bars, to show why the login was
    // refused.
    EXPECT_EQ(login.result(), QDialog::Accepted) << prompter.texts().join(QLatin1Char('|')).toStdString();
}
