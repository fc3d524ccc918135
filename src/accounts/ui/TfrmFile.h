#pragma once

#include "ledger/Records.h"

#include <QDialog>
#include <functional>

class QLineEdit;

namespace tv {
class Clock;
class Prompter;
} // namespace tv

namespace tv::db {
class Database;
}

namespace tv::ui {

class DateBox;
class MoneyBox;

// The file dialog: name, date and beginning balance of one checkbook file. The caller saves it.
class TfrmFile final : public QDialog {
    Q_OBJECT
public:
    TfrmFile(db::Database& db, FileRecord file, Prompter& prompter, const Clock& clock,
             QWidget* parent = nullptr);

    FileRecord file() const { return file_; }
    // Writes the file on Ok, before the dialog closes: when it fails, the message is shown and the
    // dialog stays open with what the user typed.
    void setSave(std::function<void(FileRecord&)> save) { save_ = std::move(save); }
    QLineEdit* nameBox() const { return name_; }
    MoneyBox* beginBox() const { return begin_; }
    void accept() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    db::Database& db_;
    FileRecord file_;
    Prompter& prompter_;
    const Clock& clock_;
    QLineEdit* name_;
    DateBox* date_;
    MoneyBox* begin_;
    std::function<void(FileRecord&)> save_;
};

} // namespace tv::ui
