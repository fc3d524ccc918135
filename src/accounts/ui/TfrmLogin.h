#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;

namespace tv {
class Prompter;
class SettingsStore;
} // namespace tv

namespace tv::db {
class Database;
}

namespace tv::ui {

// "Tessavorn User Login": choose a user, type the password, or add and delete users.
class TfrmLogin final : public QDialog {
    Q_OBJECT
public:
    TfrmLogin(db::Database& db, Prompter& prompter, SettingsStore& settings, QWidget* parent = nullptr);

    QString chosenUserId() const { return chosen_; }
    QComboBox* userBox() const { return user_; }
    QLineEdit* passwordBox() const { return password_; }
    void accept() override;
    void addUser();
    void deleteUser();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void fill(const QString& selectName);

    db::Database& db_;
    Prompter& prompter_;
    SettingsStore& settings_;
    QComboBox* user_;
    QLineEdit* password_;
    QString chosen_;
};

} // namespace tv::ui
