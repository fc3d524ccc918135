/*
 * Lists the file's finished reconciliations, in the order finishedReconciliations returns them, in
 * a read-only table. undoLast takes row 0 as the last one and confirms using that row's date and
 * count. It then unclears through undoLastReconciliation and refills the table. Uncleared ids
 * accumulate in uncleared_ across several undos, and every close saves the window size.
 */
#include "reconcile/ui/TfrmReconciliations.h"

#include "ledger/DateText.h"
#include "ledger/SettingKeys.h"
#include "ledger/SettingsStore.h"
#include "platform/prompt/Guard.h"
#include "platform/prompt/Prompter.h"
#include "reconcile/Reconciler.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tv::reconcile::ui {

TfrmReconciliations::TfrmReconciliations(db::Database& db, QString fileId, Prompter& prompter,
                                         SettingsStore& settings, QWidget* parent)
    : QDialog(parent), db_(db), fileId_(std::move(fileId)), prompter_(prompter), settings_(settings) {
    setWindowTitle(tr("Reconciliations"));
    list_ = new QTableWidget(0, 5, this);
    list_->setObjectName(QStringLiteral("gridReconciliations"));
    list_->setHorizontalHeaderLabels(
        {tr("Statement Date"), tr("Ending Balance"), tr("Finished"), tr("By"), tr("Transactions")});
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->verticalHeader()->hide();
    list_->horizontalHeader()->setStretchLastSection(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    undo_ = buttons->addButton(tr("&Undo Last"), QDialogButtonBox::ActionRole);
    undo_->setToolTip(tr("Unclear the transactions the last reconciliation cleared"));
    connect(undo_, &QPushButton::clicked, this, &TfrmReconciliations::undoLast);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_, 1);
    layout->addWidget(buttons);
    const int dpi = logicalDpiY();
    resize(settings.read(keys::reconciliationsWindow.width, dpi),
           settings.read(keys::reconciliationsWindow.height, dpi));
    fill();
}

void TfrmReconciliations::fill() {
    std::vector<Finished> all;
    // If the query fails, all stays empty: the table shows no rows and Undo Last is disabled.
    guarded(prompter_, [&] { all = finishedReconciliations(db_, fileId_); });
    const QLocale locale;
    const QString dateFormat = shortDateFormat(locale);
    list_->setRowCount(int(all.size()));
    for (int i = 0; i < int(all.size()); ++i) {
        const Finished& f = all[std::size_t(i)];
        const QString cells[] = {locale.toString(f.statementDate, dateFormat),
                                 f.endingBalance.toCurrency(locale),
                                 locale.toString(f.when, dateFormat + QStringLiteral(" hh:mm")), f.userName,
                                 QString::number(f.rows)};
        for (int c = 0; c < 5; ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            // Ending balance and transaction count are right-aligned like numbers.
            if (c == 1 || c == 4) {
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            list_->setItem(i, c, item);
        }
    }
    list_->resizeColumnsToContents();
    undo_->setEnabled(!all.empty());
    if (!all.empty()) {
        // Row 0 is the one undoLast describes and undoes.
        list_->selectRow(0);
    }
}

void TfrmReconciliations::undoLast() {
    if (list_->rowCount() == 0) {
        return;
    }
    // The question quotes the shown texts of row 0, its statement date and its transaction count.
    const QString question =
        tr("Undo the reconciliation with the statement of %1? Its %2 transactions become uncleared.")
            .arg(list_->item(0, 0)->text(), list_->item(0, 4)->text());
    if (!prompter_.confirm(question)) {
        return;
    }
    QStringList ids;
    if (guarded(prompter_, [&] { ids = undoLastReconciliation(db_, fileId_); })) {
        // Appended, not replaced, so unclearedIds() holds every transaction this window's undos
        // uncleared. The refill disables Undo when no reconciliation is left.
        uncleared_ << ids;
        fill();
    }
}

// Saves the size on every close, including the Close button's reject.
void TfrmReconciliations::done(int result) {
    const int dpi = logicalDpiY();
    settings_.write(keys::reconciliationsWindow.width, width(), dpi);
    settings_.write(keys::reconciliationsWindow.height, height(), dpi);
    QDialog::done(result);
}

} // namespace tv::reconcile::ui
