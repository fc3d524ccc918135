#include "accounts/ui/TfrmBankDetails.h"

#include "platform/prompt/Guard.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace tv::ui {

TfrmBankDetails::TfrmBankDetails(db::Database& db, QString fileId, const QString& fileName,
                                 Prompter& prompter, QWidget* parent)
    : QDialog(parent), db_(db), fileId_(std::move(fileId)), prompter_(prompter) {
    setWindowTitle(tr("Bank Details - %1").arg(fileName));
    auto* form = new QFormLayout(this);
    const std::pair<QString, int> rows[] = {{tr("Account &holder:"), kHolderWidth},
                                            {tr("&Address:"), kHolderWidth},
                                            {QString(), kHolderWidth},
                                            {tr("&Bank name:"), kBankNameWidth},
                                            {tr("&Routing number:"), 9},
                                            {tr("A&ccount number:"), kAccountNumberWidth},
                                            {tr("&Fraction form:"), kRoutingFractionWidth}};
    for (int i = 0; i < 7; ++i) {
        boxes_[i] = new QLineEdit(this);
        boxes_[i]->setMaxLength(rows[i].second);
        form->addRow(rows[i].first, boxes_[i]);
    }
    box(Box::Routing)->setToolTip(tr("The nine digits between the transit symbols of the bank's checks"));
    box(Box::Fraction)->setToolTip(tr("The routing number as a fraction, printed by the check number"));
    auto* note = new QLabel(tr("The routing and account numbers print in the MICR line that the bank's "
                               "reader reads; the holder, address, bank and fraction print on the check."),
                            this);
    note->setWordWrap(true);
    form->addRow(note);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &TfrmBankDetails::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TfrmBankDetails::reject);
    form->addRow(buttons);
    // Wide enough for a holder's name and address as the check prints them.
    resize(fontMetrics().averageCharWidth() * 64, sizeHint().height());
    guarded(prompter_, [this] {
        const BankDetails d = bankDetailsOf(db_, fileId_);
        const QString values[] = {d.holderName,    d.holderAddress1, d.holderAddress2, d.bankName,
                                  d.routingNumber, d.accountNumber,  d.routingFraction};
        for (int i = 0; i < 7; ++i) {
            boxes_[i]->setText(values[i]);
        }
    });
}

BankDetails TfrmBankDetails::details() const {
    const auto text = [this](Box b) { return box(b)->text(); };
    return {text(Box::Holder),  text(Box::Address1), text(Box::Address2), text(Box::BankName),
            text(Box::Routing), text(Box::Account),  text(Box::Fraction)};
}

void TfrmBankDetails::accept() {
    if (guarded(prompter_, [this] { storeBankDetails(db_, fileId_, details()); })) {
        QDialog::accept();
    }
}

bool editBankDetails(db::Database& db, const QString& fileId, const QString& fileName, Prompter& prompter,
                     QWidget* parent) {
    TfrmBankDetails window(db, fileId, fileName, prompter, parent);
    return window.exec() == QDialog::Accepted;
}

} // namespace tv::ui
