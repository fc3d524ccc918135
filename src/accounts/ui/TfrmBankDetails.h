#pragma once

#include "accounts/BankDetails.h"

#include <QDialog>

class QLineEdit;

namespace tv {
class Prompter;
}

namespace tv::db {
class Database;
}

namespace tv::ui {

// "Bank Details": what a checkbook file's checks print about its account. Ok stores them; numbers the
// bank's reader would refuse are refused with the reason, and the window stays open as typed.
class TfrmBankDetails final : public QDialog {
    Q_OBJECT
public:
    enum class Box { Holder, Address1, Address2, BankName, Routing, Account, Fraction };

    TfrmBankDetails(db::Database& db, QString fileId, const QString& fileName, Prompter& prompter,
                    QWidget* parent = nullptr);

    QLineEdit* box(Box which) const { return boxes_[int(which)]; }
    BankDetails details() const;
    void accept() override;

private:
    db::Database& db_;
    QString fileId_;
    Prompter& prompter_;
    QLineEdit* boxes_[7] = {};
};

// Opens the window for a file; true when the details were stored.
bool editBankDetails(db::Database& db, const QString& fileId, const QString& fileName, Prompter& prompter,
                     QWidget* parent);

} // namespace tv::ui
