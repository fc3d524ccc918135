/*
 * Edits one checkbook file's name, date and beginning balance. The constructor fills the boxes
 * from the given record. accept takes the typed values into a copy, lets CheckbookFiles::prepare
 * refuse it, then runs the optional save callback. Only when every step passes does it store the
 * copy in file_ and close; otherwise the dialog stays open with what was typed.
 */
#include "accounts/ui/TfrmFile.h"

#include "accounts/Files.h"
#include "ledger/Clock.h"
#include "ledger/Schema.h"
#include "ledger/ui/DateBox.h"
#include "ledger/ui/MoneyBox.h"
#include "platform/prompt/Guard.h"
#include "platform/prompt/Prompter.h"
#include "platform/ui/TextLimits.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace tv::ui {

TfrmFile::TfrmFile(db::Database& db, FileRecord file, Prompter& prompter, const Clock& clock, QWidget* parent)
    : QDialog(parent), db_(db), file_(std::move(file)), prompter_(prompter), clock_(clock),
      name_(new QLineEdit(this)), date_(new DateBox(prompter, this)), begin_(new MoneyBox(prompter, this)) {
    setWindowTitle(tr("File"));
    auto* form = new QFormLayout(this);
    limitText(name_, schema::textWidth(QStringLiteral("file"), QStringLiteral("FileName")));
    name_->setText(file_.fileName);
    name_->setMinimumWidth(260);
    date_->setToday([&clock] { return clock.today(); });
    // A record without a valid date opens on the clock's today.
    date_->setDate(file_.fileDate.isValid() ? file_.fileDate : clock.today());
    begin_->setValue(file_.beginBal);
    form->addRow(tr("&File Name"), name_);
    form->addRow(tr("&Date"), date_);
    form->addRow(tr("&Begin Balance"), begin_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &TfrmFile::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TfrmFile::reject);
    form->addRow(buttons);
}

void TfrmFile::accept() {
    FileRecord f = file_;
    f.fileName = name_->text();
    std::optional<Money> begin;
    // The date is taken before the balance. When either box refuses its text the dialog stays
    // open, and a refused date means the balance box is never read.
    if (!date_->take(f.fileDate) || !begin_->take(begin)) {
        return;
    }
    // An empty balance box becomes a default Money value.
    f.beginBal = begin.value_or(Money());
    bool passed = false;
    guarded(prompter_, [&] {
        // A non-empty answer from prepare is the reason for refusing; it is shown and passed stays
        // false.
        if (const auto refused = CheckbookFiles(db_, f.userId).prepare(f, clock_)) {
            prompter_.information(*refused);
            return;
        }
        passed = true;
    });
    // Without a save callback the prepared record is only kept for file(), and the caller does the
    // writing.
    if (passed && save_) {
        passed = guarded(prompter_, [&] { save_(f); });
    }
    if (passed) {
        file_ = f;
        QDialog::accept();
    }
}

// Return or Enter in the name or date box moves to the next box. On a button or the balance box it
// falls to QDialog's own handling.
void TfrmFile::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        !qobject_cast<QPushButton*>(focusWidget()) && focusWidget() != begin_) {
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace tv::ui
