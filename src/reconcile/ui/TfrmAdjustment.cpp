/*
 * Asks for the pay type and category of a balance adjustment in a modal dialog and returns their
 * ids. It returns nothing when the dialog is cancelled or lists no pay type. The label says
 * whether a deposit or a withdrawal will be added, from the sign of the difference.
 */
#include "reconcile/ui/TfrmAdjustment.h"

#include "entry/LookupLists.h"
#include "entry/Transaction.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>

namespace tv::reconcile::ui {

std::optional<TfrmReconcile::AdjustmentChoice> askAdjustment(db::Database& db, Money difference,
                                                             QWidget* parent) {
    // The dialog lives on the stack; the widgets and layout below are its children and go with it.
    QDialog dialog(parent);
    dialog.setWindowTitle(QCoreApplication::translate("TfrmAdjustment", "Balance Adjustment"));
    auto* payTypes = new QComboBox(&dialog);
    payTypes->setObjectName(QStringLiteral("cboPayType"));
    const QString defaultId = defaultPayTypeId(db);
    for (const ListItem& item : listItems(db, ListKind::PayType)) {
        // A void expense would change no balance, so it cannot adjust one.
        if (item.name != QLatin1String("Void")) {
            payTypes->addItem(item.name, item.id);
        }
    }
    // A deposit proposes the pay type of deposits, where the list has one.
    const int deposit = payTypes->findText(QStringLiteral("Deposit"));
    // A zero or positive difference proposes the pay type named Deposit. Otherwise, or when there
    // is none, the default pay type is proposed, or the first entry when the default is not
    // listed, since findData then gives -1.
    payTypes->setCurrentIndex(
        !difference.isNegative() && deposit >= 0 ? deposit : std::max(0, payTypes->findData(defaultId)));
    auto* categories = new QComboBox(&dialog);
    categories->setObjectName(QStringLiteral("cboCategory"));
    // A blank first entry with an empty id lets the category be left unset.
    categories->addItem(QString(), QString());
    for (const ListItem& item : listItems(db, ListKind::Category)) {
        categories->addItem(item.name, item.id);
    }
    const QLocale locale;
    const Money amount = difference.isNegative() ? -difference : difference;
    auto* what = new QLabel(
        (difference.isNegative()
             ? QCoreApplication::translate("TfrmAdjustment", "A withdrawal of %1 will be added and ticked.")
             : QCoreApplication::translate("TfrmAdjustment", "A deposit of %1 will be added and ticked."))
            .arg(amount.toCurrency(locale)),
        &dialog);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* form = new QFormLayout(&dialog);
    form->addRow(what);
    form->addRow(QCoreApplication::translate("TfrmAdjustment", "&Pay Type:"), payTypes);
    form->addRow(QCoreApplication::translate("TfrmAdjustment", "&Category:"), categories);
    form->addRow(buttons);
    // With no pay type listed there is nothing to choose, so even OK returns nothing.
    if (dialog.exec() != QDialog::Accepted || payTypes->count() == 0) {
        return std::nullopt;
    }
    return TfrmReconcile::AdjustmentChoice{payTypes->currentData().toString(),
                                           categories->currentData().toString()};
}

} // namespace tv::reconcile::ui
