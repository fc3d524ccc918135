#pragma once

#include "accounts/Users.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace tv {
class Prompter;
}

namespace tv::ui {

// The user dialog: a new user, or the current user's own name and password. A stored password is
// never shown: editing leaves it as it is unless a new one is typed or "No password" is ticked.
class TfrmUser final : public QDialog {
    Q_OBJECT
public:
    // `userId` empty: add a user.
    TfrmUser(db::Database& db, Prompter& prompter, const QString& userId = {}, QWidget* parent = nullptr);

    QLineEdit* nameBox() const { return name_; }
    QLineEdit* passwordBox() const { return password_; }
    QLineEdit* retypeBox() const { return retype_; }
    QCheckBox* noPasswordBox() const { return noPassword_; }
    // The identifier of the user added or edited.
    QString userId() const { return userId_; }
    void accept() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    Users users_;
    Prompter& prompter_;
    QString userId_;
    QLineEdit* name_;
    QLineEdit* password_;
    QLineEdit* retype_;
    QCheckBox* noPassword_ = nullptr;
};

} // namespace tv::ui
