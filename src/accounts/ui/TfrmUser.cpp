/*
 * Adds a user when built with an empty id; otherwise edits that user's name and password. In edit
 * mode only, the constructor fills the name from userById and adds a No password check box. accept
 * hands the typed text to Users::add or Users::update with the prompter. The dialog closes only
 * when that call succeeds and guarded reports no failure.
 */
#include "accounts/ui/TfrmUser.h"

#include "ledger/Schema.h"
#include "platform/prompt/Guard.h"
#include "platform/prompt/Prompter.h"
#include "platform/ui/TextLimits.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tv::ui {

TfrmUser::TfrmUser(db::Database& db, Prompter& prompter, const QString& userId, QWidget* parent)
    : QDialog(parent), users_(db), prompter_(prompter), userId_(userId), name_(new QLineEdit(this)),
      password_(new QLineEdit(this)), retype_(new QLineEdit(this)) {
    setWindowTitle(tr("User"));
    auto* form = new QFormLayout(this);
    // Passwords are stored as hashes: no length limit, the same rule as the login box.
    limitText(name_, schema::textWidth(QStringLiteral("user"), QStringLiteral("User")));
    password_->setEchoMode(QLineEdit::Password);
    retype_->setEchoMode(QLineEdit::Password);
    form->addRow(tr("&User"), name_);
    form->addRow(tr("&Password"), password_);
    form->addRow(tr("&Retype"), retype_);
    // An id with no stored user leaves the name empty and is treated as having no password.
    if (!userId.isEmpty()) {
        const auto user = userById(db, userId);
        name_->setText(user ? user->name : QString());
        const bool hasPassword = user && !user->password.isEmpty();
        // The placeholder appears only when a password is stored, marking that empty boxes keep
        // it.
        password_->setPlaceholderText(hasPassword ? tr("unchanged") : QString());
        retype_->setPlaceholderText(password_->placeholderText());
        noPassword_ = new QCheckBox(tr("No password"), this);
        // No password can be ticked only when there is a password to remove.
        noPassword_->setEnabled(hasPassword);
        // Ticking disables both password boxes; accept then asks to remove the password whatever
        // the boxes still hold.
        connect(noPassword_, &QCheckBox::toggled, this, [this](bool on) {
            password_->setEnabled(!on);
            retype_->setEnabled(!on);
        });
        form->addRow(QString(), noPassword_);
        form->addRow(new QLabel(tr("Leave the password boxes empty to keep the password."), this));
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &TfrmUser::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TfrmUser::reject);
    form->addRow(buttons);
    name_->setFocus();
}

void TfrmUser::accept() {
    bool passed = false;
    guarded(prompter_, [&] {
        // A new user's returned id is kept for userId(); no id means the add was refused, and the
        // dialog stays open.
        if (userId_.isEmpty()) {
            const auto id = users_.add(name_->text(), password_->text(), retype_->text(), prompter_);
            if (!id) {
                return;
            }
            userId_ = *id;
        } else {
            // The tick wins over typed text. Otherwise text in either box, even the retype box
            // alone, asks for a new password, and two empty boxes keep the stored one. For
            // example, a ticked box with both boxes filled still removes the password.
            const bool typed = !password_->text().isEmpty() || !retype_->text().isEmpty();
            const PasswordChange change = noPassword_->isChecked() ? PasswordChange::Remove
                                          : typed                  ? PasswordChange::Set
                                                                   : PasswordChange::Keep;
            if (!users_.update(userId_, name_->text(), change, password_->text(), retype_->text(),
                               prompter_)) {
                return;
            }
        }
        passed = true;
    });
    if (passed) {
        QDialog::accept();
    }
}

// Enter moves to the next box except on a button, the retype box or the No password box. There it
// reaches QDialog's own handling.
void TfrmUser::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        !qobject_cast<QPushButton*>(focusWidget()) && focusWidget() != retype_ &&
        !(noPassword_ && focusWidget() == noPassword_)) {
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace tv::ui
