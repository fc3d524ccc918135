#include "accounts/ui/TfrmFile.h"

#include "accounts/Files.h"
#include "ledger/Clock.h"
#include "platform/db/DbError.h"
#include "platform/prompt/Prompter.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace tv::ui {

TfrmFile::TfrmFile(db::Database& db, FileRecord file, Prompter& prompter, const Clock& clock, QWidget* parent)
    : QDialog(parent), db_(db), file_(std::move(file)), prompter_(prompter), clock_(clock),
      name_(new QLineEdit(this)), date_(new QDateEdit(this)), begin_(new QLineEdit(this)) {
    setWindowTitle(QStringLiteral("File"));
    auto* form = new QFormLayout(this);
    name_->setMaxLength(30);
    name_->setText(file_.fileName);
    name_->setMinimumWidth(260);
    date_->setCalendarPopup(true);
    date_->setDisplayFormat(QLocale().dateFormat(QLocale::ShortFormat));
    date_->setDate(file_.fileDate.isValid() ? file_.fileDate : clock.today());
    begin_->setAlignment(Qt::AlignRight);
    begin_->setText(file_.beginBal.toPlainString(2));
    form->addRow(QStringLiteral("&File Name"), name_);
    form->addRow(QStringLiteral("&Date"), date_);
    form->addRow(QStringLiteral("&Begin Balance"), begin_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &TfrmFile::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TfrmFile::reject);
    form->addRow(buttons);
}

void TfrmFile::accept() {
    FileRecord f = file_;
    f.fileName = name_->text();
    f.fileDate = date_->date();
    f.beginBal = Money::fromText(begin_->text(), QLocale()).value_or(Money());
    try {
        if (const auto refused = CheckbookFiles(db_, f.userId).prepare(f, clock_)) {
            prompter_.information(*refused);
            return;
        }
    } catch (const db::DbError& e) {
        prompter_.error(e.message());
        return;
    }
    file_ = f;
    QDialog::accept();
}

void TfrmFile::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        !qobject_cast<QPushButton*>(focusWidget()) && focusWidget() != begin_) {
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace tv::ui
