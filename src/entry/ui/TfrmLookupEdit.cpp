/*
 * Edits a copy of one lookup entry. The constructor fills the fields from entry_, entry() builds a
 * new ListItem from that copy with the current field values laid over it, and accept passes that
 * result to check_ before closing. The three extra lines exist only for payees and memos, and the
 * two check boxes only for pay types. entry() tests those pointers to know which fields exist.
 */
#include "entry/ui/TfrmLookupEdit.h"

#include "ledger/Schema.h"
#include "platform/ui/TextLimits.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace tv::ui {

TfrmLookupEdit::TfrmLookupEdit(ListKind kind, const QString& caption, ListItem entry, bool nameFixed,
                               std::function<bool(const ListItem&)> check, QWidget* parent)
    : QDialog(parent), kind_(kind), entry_(std::move(entry)), check_(std::move(check)),
      name_(new QLineEdit(this)) {
    setWindowTitle(caption);
    auto* form = new QFormLayout(this);
    const ListMeta& meta = listMeta(kind);
    // Typing stops at the width of the list's name column.
    limitText(name_, schema::textWidth(QLatin1String(meta.table), QLatin1String(meta.name)));
    name_->setText(entry_.name);
    // A fixed name cannot be edited, so entry() returns it unchanged.
    name_->setEnabled(!nameFixed);
    name_->setMinimumWidth(320);
    form->addRow(caption, name_);
    if (kind == ListKind::Payee || kind == ListKind::Memo) {
        const QString values[] = {entry_.extra1, entry_.extra2, entry_.extra3};
        for (int i = 0; i < 3; ++i) {
            extras_[i] = new QLineEdit(values[i], this);
            // Payee extras map to columns Payee2 to Payee4 and memo extras to Description1 to
            // Description3. Example: i = 0 gives Payee2 or Description1, matching the row label
            // below.
            limitText(
                extras_[i],
                kind == ListKind::Payee
                    ? schema::textWidth(QStringLiteral("payee"), QStringLiteral("Payee%1").arg(i + 2))
                    : schema::textWidth(QStringLiteral("memo"), QStringLiteral("Description%1").arg(i + 1)));
            form->addRow(kind == ListKind::Payee ? tr("Payee %1").arg(i + 2)
                                                 : tr("Description %1").arg(i + 1),
                         extras_[i]);
        }
    }
    if (kind == ListKind::PayType) {
        default_ = new QCheckBox(tr("Default"), this);
        default_->setChecked(entry_.isDefault);
        cleared_ = new QCheckBox(tr("Cleared"), this);
        cleared_->setChecked(entry_.cleared);
        form->addRow(QString(), default_);
        form->addRow(QString(), cleared_);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &TfrmLookupEdit::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TfrmLookupEdit::reject);
    form->addRow(buttons);
}

ListItem TfrmLookupEdit::entry() const {
    ListItem e = entry_;
    e.name = name_->text();
    // All three extras are created together, so testing the first is enough.
    if (extras_[0]) {
        e.extra1 = extras_[0]->text();
        e.extra2 = extras_[1]->text();
        e.extra3 = extras_[2]->text();
    }
    // cleared_ exists exactly when default_ does.
    if (default_) {
        e.isDefault = default_->isChecked();
        e.cleared = cleared_->isChecked();
    }
    return e;
}

void TfrmLookupEdit::accept() {
    // A refused check keeps the dialog open with what was typed.
    if (check_ && !check_(entry())) {
        return;
    }
    QDialog::accept();
}

void TfrmLookupEdit::keyPressEvent(QKeyEvent* event) {
    // Return in a field moves to the next field; only on a button does it reach QDialog.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        !qobject_cast<QPushButton*>(focusWidget())) {
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace tv::ui
