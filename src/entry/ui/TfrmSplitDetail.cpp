/*
 * Edits one split in a form and hands it back through split() once accept succeeds. The
 * constructor copies the split, reads the Category and Subcategory prompt flags from settings, and
 * then builds the form in addRows. The category and subcategory boxes can add typed text as a new
 * list entry. Their F6 and F7 buttons open the list window through the openList hook and then
 * refill the box. accept copies the controls back into split_ only when every box reads, and done
 * writes the prompt flags back to settings.
 */
#include "entry/ui/TfrmSplitDetail.h"

#include "entry/ui/LookupCombo.h"
#include "ledger/Schema.h"
#include "ledger/SettingsStore.h"
#include "ledger/ui/MoneyBox.h"
#include "platform/prompt/Guard.h"
#include "platform/ui/TextLimits.h"

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>

namespace tv::ui {

namespace {

// Dereferences promptKey, so the list's metadata must carry a prompt key.
bool readPrompt(const SettingsStore& settings, ListKind kind) {
    return settings.read(*listMeta(kind).promptKey);
}
} // namespace

// The prompt flags are set in the initializer list, before addRows, because the not-in-list
// handlers capture them by value.
TfrmSplitDetail::TfrmSplitDetail(db::Database& db, SplitRow split, Prompter& prompter,
                                 SettingsStore& settings, QWidget* parent)
    : QDialog(parent), db_(db), split_(std::move(split)), prompter_(prompter), settings_(settings),
      amount_(new MoneyBox(prompter, this)), category_(new LookupCombo(ListKind::Category, this)),
      subcategory_(new LookupCombo(ListKind::Subcategory, this)), tax_(new QCheckBox(tr("Tax"), this)),
      promptCategory_(readPrompt(settings, ListKind::Category)),
      promptSubcategory_(readPrompt(settings, ListKind::Subcategory)) {
    setWindowTitle(tr("Split Detail"));
    addRows();
}

void TfrmSplitDetail::addRows() {
    auto* form = new QFormLayout(this);
    amount_->setValue(split_.amount);
    form->addRow(tr("Amount"), amount_);
    const std::pair<LookupCombo*, ListKind> boxes[] = {{category_, ListKind::Category},
                                                       {subcategory_, ListKind::Subcategory}};
    for (const auto& [box, kind] : boxes) {
        // Fills the box with the list, then selects the split's stored id.
        box->setItems(listItems(db_, kind));
        box->setCurrentId(kind == ListKind::Category ? split_.categoryId : split_.subcategoryId);
        const bool prompt = kind == ListKind::Category ? promptCategory_ : promptSubcategory_;
        // Caps typed text at the width of the list's name column in its table.
        box->setMaxLength(
            schema::textWidth(QLatin1String(listMeta(kind).table), QLatin1String(listMeta(kind).name)));
        // Runs when typed text matches no entry. On success it returns the new id and refills the
        // box. When guarded reports failure, it marks the answer failed.
        box->setNotInList([this, kind, prompt](const QString& typed) {
            LookupCombo::Answer answer;
            answer.failed = !guarded(prompter_, [&] {
                answer.id = addTypedEntry(db_, kind, typed, prompter_, prompt, true);
                (kind == ListKind::Category ? category_ : subcategory_)->setItems(listItems(db_, kind));
            });
            return answer;
        });
        auto* edit = new QPushButton(kind == ListKind::Category ? tr("Edit (F6)") : tr("Edit (F7)"), this);
        edit->setAutoDefault(false);
        // openList is tested on click because the caller sets it after construction. The current
        // id is kept across the refill, so the choice survives edits made in the list window.
        connect(edit, &QPushButton::clicked, this, [this, box = box, kind = kind] {
            if (openList) {
                guarded(prompter_, [&] {
                    openList(kind);
                    const QString keep = box->currentId();
                    box->setItems(listItems(db_, kind));
                    box->setCurrentId(keep);
                });
            }
        });
        // The key clicks the button, so F6 and F7 behave exactly like the button.
        new QShortcut(QKeySequence(kind == ListKind::Category ? Qt::Key_F6 : Qt::Key_F7), this,
                      [edit] { edit->click(); });
        auto* row = new QHBoxLayout;
        row->addWidget(box, 1);
        row->addWidget(edit);
        form->addRow(QCoreApplication::translate("LookupLists", listMeta(kind).caption), row);
    }
    const QString notes[] = {split_.description1, split_.description2, split_.description3};
    for (int i = 0; i < 3; ++i) {
        notes_[i] = new QLineEdit(notes[i], this);
        // Each note is capped at the width of its SplitDescription column.
        limitText(notes_[i], schema::textWidth(QStringLiteral("split"),
                                               QStringLiteral("SplitDescription%1").arg(i + 1)));
        notes_[i]->setToolTip(tr("Note %1").arg(i + 1));
        form->addRow(i == 0 ? tr("Notes") : QString(), notes_[i]);
    }
    tax_->setChecked(split_.tax);
    form->addRow(QString(), tax_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &TfrmSplitDetail::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
    amount_->setMinimumWidth(300);
}

TfrmSplitDetail::~TfrmSplitDetail() = default;

// Nothing is copied into split_ until every check passes. A failed commit, an unreadable amount or
// an exception leaves passed false and keeps the dialog open. A box whose commitText returns false
// without commitFailed does not stop the accept.
void TfrmSplitDetail::accept() {
    bool passed = false;
    guarded(prompter_, [&] {
        for (LookupCombo* box : {category_, subcategory_}) {
            if (!box->commitText() && box->commitFailed()) {
                return;
            }
        }
        std::optional<Money> amount;
        if (!amount_->take(amount)) {
            return;
        }
        split_.amount = amount.value_or(Money()); // an empty amount is 0
        split_.categoryId = category_->currentId();
        split_.subcategoryId = subcategory_->currentId();
        split_.description1 = notes_[0]->text();
        split_.description2 = notes_[1]->text();
        split_.description3 = notes_[2]->text();
        split_.tax = tax_->isChecked();
        passed = true;
    });
    if (passed) {
        QDialog::accept();
    }
}

// Return and Enter move to the next field unless a push button has focus, where they press it.
void TfrmSplitDetail::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        !qobject_cast<QPushButton*>(focusWidget())) {
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Shows both prompt flags as ticked or unticked. They are disabled, so this dialog never changes
// them.
void TfrmSplitDetail::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    for (const auto& [kind, on] : {std::pair{ListKind::Category, promptCategory_},
                                   std::pair{ListKind::Subcategory, promptSubcategory_}}) {
        QAction* a = menu.addAction(QCoreApplication::translate("LookupLists", listMeta(kind).promptItem));
        a->setCheckable(true);
        a->setChecked(on);
        a->setEnabled(false); // shown, not changed here
    }
    menu.exec(event->globalPos());
}

// Writes the flags read in the constructor back to settings on every close.
void TfrmSplitDetail::done(int result) {
    settings_.write(*listMeta(ListKind::Category).promptKey, promptCategory_);
    settings_.write(*listMeta(ListKind::Subcategory).promptKey, promptSubcategory_);
    QDialog::done(result);
}

} // namespace tv::ui
