/*
 * Builds one row per lookup list kind: a label, a LookupCombo, an Edit button with its key, and a
 * checkable prompt action. Each row's parts are kept in arrays indexed by the kind's integer
 * value. The constructor builds all rows and then connectBoxes wires the not-in-list hook and the
 * payee autofill. addTo places the rows in a layout later, and setOpenList enables the Edit
 * buttons once the dialog can open a list window. The reactions that reach the editor run inside
 * guarded with the prompter, after readControls has copied the controls into the row.
 */
#include "entry/ui/LookupRows.h"

#include "ledger/Schema.h"
#include "ledger/SettingsStore.h"
#include "platform/prompt/Guard.h"

#include <QAction>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>

namespace tv::ui {

namespace {

QString shown(const char* text) {
    return QCoreApplication::translate("LookupLists", text);
}

// Only payees and memos are split by expense or income, so only they are loaded for one direction
// and get detail lines.
bool filtered(ListKind kind) {
    return kind == ListKind::Payee || kind == ListKind::Memo;
}

QLabel* detailLine(QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    l->setStyleSheet(QStringLiteral("color: palette(dark);"));
    return l;
}

} // namespace

LookupRows::LookupRows(QWidget* dialog, db::Database& db, Prompter& prompter, SettingsStore& settings,
                       EntrySettings& prompts, const EntrySettings& defaults, Hooks hooks)
    : QObject(dialog), dialog_(dialog), db_(db), prompter_(prompter), settings_(settings), switches_(prompts),
      hooks_(std::move(hooks)) {
    for (ListKind kind : kListKinds) {
        const ListMeta& meta = listMeta(kind);
        // The saved setting wins and the default fills in for a missing one. The result goes into
        // switches_, which the editor reads.
        switches_.setPrompt(kind, settings_.read(*meta.promptKey, defaults.prompt(kind)));
        QAction* a = prompts_[static_cast<int>(kind)] = new QAction(shown(meta.promptItem), dialog);
        a->setCheckable(true);
        a->setChecked(switches_.prompt(kind));
        connect(a, &QAction::toggled, this, [this, kind](bool on) { switches_.setPrompt(kind, on); });
        // The row comes after its prompt action. connectBoxes runs only after the loop, because it
        // fetches every kind's box.
        buildRow(kind);
    }
    connectBoxes();
}

void LookupRows::buildRow(ListKind kind) {
    const ListMeta& meta = listMeta(kind);
    const int i = static_cast<int>(kind);
    auto* combo = boxes_[i] = new LookupCombo(kind, dialog_);
    combo->setObjectName(QLatin1String(meta.caption));
    // A pay-type box cannot be emptied: commitText reverts an empty text to the committed entry.
    combo->setClearable(kind != ListKind::PayType);
    combo->setMaxLength(schema::textWidth(QLatin1String(meta.table), QLatin1String(meta.name)));
    labels_[i] = new QLabel(shown(meta.caption), dialog_);
    auto* edit = edits_[i] = new QPushButton(
        QCoreApplication::translate("LookupLists", "Edit (%1)").arg(QKeySequence(meta.editKey).toString()),
        dialog_);
    // Stays disabled until setOpenList supplies a way to open the list.
    edit->setEnabled(false);
    // Without autoDefault the button does not press itself when Return is pressed in the dialog.
    edit->setAutoDefault(false);
    connect(edit, &QPushButton::clicked, this, [this, kind] { openList(kind); });
    // click() does nothing on a disabled button, so the function key follows the button's enabled
    // state.
    new QShortcut(QKeySequence(meta.editKey), dialog_, [edit] { edit->click(); });
}

void LookupRows::connectBoxes() {
    for (ListKind kind : kListKinds) {
        box(kind)->setNotInList([this, kind](const QString& typed) {
            LookupCombo::Answer answer;
            // failed is true when the block raised an error that guarded caught. The box then
            // keeps the typed text.
            answer.failed = !guarded(prompter_, [&] {
                hooks_.readControls();
                answer.id = hooks_.notInList(kind, typed);
                // Reloaded before returning, so the new identifier exists in the box when
                // commitText selects it.
                reloadList(kind);
                if (hooks_.showRowAfterNewEntry) {
                    hooks_.showRow();
                }
            });
            return answer;
        });
    }
    // idChanged fires only when a commit changed the entry, so the autofill runs once per new
    // payee.
    connect(box(ListKind::Payee), &LookupCombo::idChanged, this, [this] {
        guarded(prompter_, [&] {
            hooks_.readControls();
            hooks_.payeeLeft(box(ListKind::Payee)->currentText());
            hooks_.showRow();
        });
    });
}

int LookupRows::addTo(QGridLayout* grid, int row, bool detailLines) {
    for (ListKind kind : kListKinds) {
        grid->addWidget(label(kind), row, 0);
        grid->addWidget(box(kind), row, 1);
        grid->addWidget(editButton(kind), row, 2);
        ++row;
        if (detailLines && filtered(kind)) {
            QLabel** lines = kind == ListKind::Payee ? payeeLines_ : memoLines_;
            for (int l = 0; l < 3; ++l) {
                // The labels are kept for updateDetailLines; payeeLines_ staying null tells it
                // that no lines were made.
                lines[l] = detailLine(dialog_);
                grid->addWidget(lines[l], row++, 1);
            }
        }
    }
    // Only the memo box is wired to the detail lines here.
    if (detailLines) {
        connect(box(ListKind::Memo), &LookupCombo::idChanged, this, [this] {
            guarded(prompter_, [&] {
                hooks_.readControls();
                updateDetailLines();
            });
        });
    }
    return row;
}

void LookupRows::setOpenList(OpenList openList) {
    openList_ = std::move(openList);
    for (QPushButton* b : edits_) {
        b->setEnabled(openList_ != nullptr);
    }
    // The loop above enabled the pay-type Edit button too, so the pay-type state is applied again.
    setPayTypeEnabled(payTypeEnabled_);
}

void LookupRows::setPayTypeEnabled(bool on) {
    payTypeEnabled_ = on;
    label(ListKind::PayType)->setEnabled(on);
    box(ListKind::PayType)->setEnabled(on);
    // The Edit button also needs a way to open the list.
    editButton(ListKind::PayType)->setEnabled(on && openList_ != nullptr);
}

void LookupRows::loadLists() {
    for (ListKind kind : kListKinds) {
        reloadList(kind);
    }
}

void LookupRows::reloadList(ListKind kind) {
    box(kind)->setItems(
        listItems(db_, kind, filtered(kind) ? std::optional<bool>(hooks_.expenseChosen()) : std::nullopt));
}

void LookupRows::openList(ListKind kind) {
    if (!openList_) {
        return;
    }
    guarded(prompter_, [&] {
        hooks_.readControls();
        // Passes the box's current entry so the window opens positioned on it.
        openList_(kind, box(kind)->currentId(), hooks_.expenseChosen());
        // The window may have added, renamed or deleted entries, so the box is refilled; setItems
        // keeps or clears the choice.
        reloadList(kind);
        hooks_.showRow();
    });
}

void LookupRows::updateDetailLines() {
    // Does nothing when addTo was called without detail lines.
    if (!payeeLines_[0]) {
        return;
    }
    // An empty or unknown identifier gives no entry, and its three lines go blank.
    const auto payee = listItem(db_, ListKind::Payee, box(ListKind::Payee)->currentId());
    const auto memo = listItem(db_, ListKind::Memo, box(ListKind::Memo)->currentId());
    const QString p[] = {payee ? payee->extra1 : QString(), payee ? payee->extra2 : QString(),
                         payee ? payee->extra3 : QString()};
    const QString m[] = {memo ? memo->extra1 : QString(), memo ? memo->extra2 : QString(),
                         memo ? memo->extra3 : QString()};
    for (int i = 0; i < 3; ++i) {
        payeeLines_[i]->setText(p[i]);
        memoLines_[i]->setText(m[i]);
    }
}

bool LookupRows::commitTyped() {
    for (LookupCombo* b : boxes_) {
        // A box that merely reverted (false without commitFailed) does not stop Ok; only a failed
        // add does.
        if (!b->commitText() && b->commitFailed()) {
            return false;
        }
    }
    return true;
}

void LookupRows::storePrompts() const {
    for (ListKind kind : kListKinds) {
        // Writes the current switch of every list, toggled or not.
        settings_.write(*listMeta(kind).promptKey, switches_.prompt(kind));
    }
}

} // namespace tv::ui
