/*
 * Login window: a combo of every user from allUsers, with each user's id as item data, a password
 * box, and buttons to add or delete users. The last user name and the window's left edge are read
 * from settings at start. Both are written back, and chosenUserId set, only after a login passes.
 */
#include "accounts/ui/TfrmLogin.h"

#include "accounts/Users.h"
#include "accounts/ui/TfrmUser.h"
#include "ledger/SettingsStore.h"
#include "platform/prompt/Guard.h"
#include "platform/prompt/Prompter.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>

namespace tv::ui {

TfrmLogin::TfrmLogin(db::Database& db, Prompter& prompter, SettingsStore& settings, QWidget* parent)
    : QDialog(parent), db_(db), prompter_(prompter), settings_(settings), user_(new QComboBox(this)),
      password_(new QLineEdit(this)) {
    setWindowTitle(tr("Tessavorn User Login"));
    auto* form = new QFormLayout(this);
    user_->setToolTip(tr("Select User"));
    user_->setMinimumWidth(240);
    user_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(user_, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        QMenu menu(this);
        menu.addAction(tr("Delete User"), this, &TfrmLogin::deleteUser);
        menu.exec(user_->mapToGlobal(p));
    });
    password_->setEchoMode(QLineEdit::Password);
    password_->setToolTip(tr("Enter Password"));
    form->addRow(tr("&User"), user_);
    form->addRow(tr("&Password"), password_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto* add = buttons->addButton(tr("Add User"), QDialogButtonBox::ActionRole);
    add->setToolTip(tr("Add New User"));
    add->setAutoDefault(false);
    connect(add, &QPushButton::clicked, this, &TfrmLogin::addUser);
    // F2 adds a user from anywhere in the window, just like the Add User button.
    new QShortcut(QKeySequence(Qt::Key_F2), this, [this] { addUser(); });
    connect(buttons, &QDialogButtonBox::accepted, this, &TfrmLogin::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TfrmLogin::reject);
    form->addRow(buttons);
    // The user saved by the last successful login is preselected by name.
    fill(settings_.read(keys::user));
    adjustSize();
    // A saved left edge below zero is ignored and the window is centred horizontally. The vertical
    // position is always centred, and without a primary screen the window is not moved.
    const int left = settings_.read(keys::loginLeft);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(left >= 0 ? left : area.center().x() - width() / 2, area.center().y() - height() / 2);
    }
    // Focus starts in the password box, with the remembered user already chosen.
    password_->setFocus();
}

void TfrmLogin::fill(const QString& selectName) {
    user_->clear();
    for (const UserRecord& u : allUsers(db_)) {
        user_->addItem(u.name, u.userId);
    }
    // MatchFixedString compares without regard to case. A name not found gives index -1 and leaves
    // no user chosen, which accept refuses.
    user_->setCurrentIndex(user_->findText(selectName, Qt::MatchFixedString));
}

void TfrmLogin::accept() {
    if (user_->currentIndex() < 0) {
        prompter_.error(tr("Select or create a User to log in."));
        return;
    }
    const QString id = user_->currentData().toString();
    bool passed = false;
    // logIn is given the prompter, and a false result or a failed call keeps the dialog open.
    guarded(prompter_, [&] { passed = Users(db_).logIn(id, password_->text(), prompter_); });
    if (!passed) {
        return;
    }
    // Settings change only after the login passes, so a failed attempt keeps the remembered user
    // and position.
    chosen_ = id;
    settings_.write(keys::user, user_->currentText());
    settings_.write(keys::loginLeft, x());
    QDialog::accept();
}

void TfrmLogin::addUser() {
    TfrmUser dialog(db_, prompter_, {}, this);
    if (dialog.exec() == QDialog::Accepted) {
        // The password typed for the user shown before is not the new user's.
        password_->clear();
        // The new user is chosen by the name typed in the add dialog.
        guarded(prompter_, [&] { fill(dialog.nameBox()->text()); });
        password_->setFocus();
    }
}

void TfrmLogin::deleteUser() {
    // With no user chosen, an empty id is passed on to remove.
    const QString id = user_->currentIndex() >= 0 ? user_->currentData().toString() : QString();
    guarded(prompter_, [&] {
        if (Users(db_).remove(id, prompter_)) {
            password_->clear();
            // After a removal the list is refilled without picking a user by name.
            fill({});
        }
    });
}

// Enter in the user combo moves to the password box instead of accepting. Everywhere else it falls
// to QDialog's own handling.
void TfrmLogin::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && focusWidget() == user_) {
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace tv::ui
