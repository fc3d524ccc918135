/*
 * Edits one reoccurring template through controls that mirror the row a ReoccurEditor holds; the
 * editor keeps the rules. showRow copies the row into the controls and readControls copies them
 * back, leniently while editing and strictly on Ok. The Expense/Income switch reads the controls
 * first, lets the editor change, reloads the lists and shows the row again, so edits survive. Ok
 * runs the lookup commit, the strict read and the editor's checks in that order, and done stores
 * the prompt switches once, however the dialog ends.
 */
#include "schedule/ui/TfrmReoccur.h"

#include "entry/ui/LookupCombo.h"
#include "entry/ui/LookupRows.h"
#include "entry/ui/Openers.h"
#include "ledger/Clock.h"
#include "ledger/Records.h"
#include "ledger/Schema.h"
#include "ledger/SettingsStore.h"
#include "ledger/ui/DateBox.h"
#include "ledger/ui/MoneyBox.h"
#include "platform/prompt/Guard.h"
#include "schedule/RepeatRule.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

namespace tv::ui {

TfrmReoccur::TfrmReoccur(db::Database& db, ReoccurEditor& editor, Prompter& prompter, SettingsStore& settings,
                         const Clock& clock, QWidget* parent)
    : QDialog(parent), db_(db), editor_(editor), prompter_(prompter), settings_(settings), clock_(clock) {
    setObjectName(QStringLiteral("frmReoccur"));
    setWindowTitle(editor.mode() == ReoccurEditor::Mode::Add ? tr("Add Reoccurring Transaction")
                                                             : tr("Edit Reoccurring Transaction"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    // The lookups go first because buildDetails places its rows below whatever rowCount reports
    // afterwards.
    buildLookups(grid);
    buildDetails(grid);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);
    auto* ok = new QPushButton(tr("Ok"), this);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    // Neither button is a default, so Enter in a field moves focus in keyPressEvent instead of
    // pressing Ok.
    ok->setAutoDefault(false);
    cancel->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &TfrmReoccur::accept);
    connect(cancel, &QPushButton::clicked, this, &TfrmReoccur::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    // The lists are loaded before showRow so that the boxes already hold the items the row
    // selects.
    loadLists();
    showRow();
    nextDate_->setFocus();
    resize(640, sizeHint().height());
}

TfrmReoccur::~TfrmReoccur() = default;

LookupCombo* TfrmReoccur::box(ListKind kind) const {
    return rows_->box(kind);
}

QPushButton* TfrmReoccur::editButton(ListKind kind) const {
    return rows_->editButton(kind);
}

QAction* TfrmReoccur::promptAction(ListKind kind) const {
    return rows_->promptAction(kind);
}

void TfrmReoccur::buildLookups(QGridLayout* grid) {
    nextDate_ = new DateBox(prompter_, this);
    nextDate_->setObjectName(QStringLiteral("Next Date"));
    nextDate_->setToday([this] { return clock_.today(); });
    grid->addWidget(new QLabel(tr("Next Date"), this), 0, 0);
    grid->addWidget(nextDate_, 0, 1, Qt::AlignLeft);
    // The first hook reads the controls leniently into the row and the second shows the row again.
    LookupRows::Hooks hooks = LookupRows::editorHooks(
        editor_, prompter_, [this] { readControls(false); }, [this] { showRow(); });
    // Payees and memos are asked about unless the user turned it off; the other lists are not.
    rows_ = new LookupRows(this, db_, prompter_, settings_, editor_.settings(),
                           reoccurPromptDefaults(editor_.settings()), std::move(hooks));
    rows_->addTo(grid, 1, false);
    rows_->setOpenList([this](ListKind kind, const QString& currentId, bool expense) {
        listsOpened_ = true;
        openLookupList(db_, kind, prompter_, settings_, this, currentId, expense);
    });
    for (ListKind kind : kListKinds) {
        // Enter walks the fields; the lists open with their keys or a click.
        rows_->editButton(kind)->setFocusPolicy(Qt::ClickFocus);
    }
}

void TfrmReoccur::buildDetails(QGridLayout* grid) {
    amount_ = new MoneyBox(prompter_, this);
    amount_->setObjectName(QStringLiteral("Amount"));
    amount_->refuseNegative(tr("An amount cannot be negative. Choose Expense or Income for its direction."));
    // Each item holds the rule's stored English name.
    repeat_ = new QComboBox(this);
    for (const QString& repeat : repeatValues()) {
        repeat_->addItem(repeatTitle(repeat), repeat);
    }
    daysBefore_ = new QSpinBox(this);
    // showRow clamps the stored value to this same range before setting it.
    daysBefore_->setRange(0, 365);
    file_ = new QComboBox(this);
    tax_ = new QCheckBox(tr("Tax"), this);
    expense_ = new QRadioButton(tr("Expense"), this);
    income_ = new QRadioButton(tr("Income"), this);
    const int row = grid->rowCount();
    auto* amountRow = new QHBoxLayout;
    amountRow->addWidget(amount_);
    amountRow->addWidget(tax_);
    amountRow->addStretch(1);
    amountRow->addWidget(expense_);
    amountRow->addWidget(income_);
    grid->addWidget(new QLabel(tr("Amount"), this), row, 0);
    grid->addLayout(amountRow, row, 1, 1, 2);
    auto* repeatRow = new QHBoxLayout;
    repeatRow->addWidget(repeat_, 1);
    repeatRow->addWidget(new QLabel(tr("Days Before"), this));
    repeatRow->addWidget(daysBefore_);
    grid->addWidget(new QLabel(tr("Repeat"), this), row + 1, 0);
    grid->addLayout(repeatRow, row + 1, 1, 1, 2);
    grid->addWidget(new QLabel(tr("File"), this), row + 2, 0);
    grid->addWidget(file_, row + 2, 1, 1, 2);
    // Only the Expense button is connected: choosing Income unchecks it, so the handler fires with
    // on false. The controls are read first so that edits survive the reload of the lists and the
    // row.
    connect(expense_, &QRadioButton::toggled, this, [this](bool on) {
        guarded(prompter_, [&] {
            readControls(false);
            editor_.setExpense(on);
            loadLists();
            showRow();
        });
    });
}

void TfrmReoccur::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    for (ListKind kind : kListKinds) {
        menu.addAction(rows_->promptAction(kind));
    }
    menu.exec(event->globalPos());
}

void TfrmReoccur::loadLists() {
    rows_->loadLists();
    // The chosen file is kept by id across the clear. If that file is no longer listed, findData
    // gives -1 and nothing is selected.
    const QString keep = file_->currentData().toString();
    file_->clear();
    for (const FileRecord& f : filesOfUser(db_, editor_.row().userId)) {
        file_->addItem(f.fileName, f.fileId);
    }
    file_->setCurrentIndex(file_->findData(keep));
}

void TfrmReoccur::showRow() {
    const ReoccurRecord& r = editor_.row();
    nextDate_->setDate(r.nextDate);
    rows_->show(editor_.row());
    amount_->setValue(r.amount);
    // A stored text that is no rule shows as no choice, which Ok refuses.
    repeat_->setCurrentIndex(repeat_->findData(r.repeat));
    // A stored 400 shows as 365, and a negative or absent value shows as 0.
    daysBefore_->setValue(int(std::clamp<qint64>(r.daysBefore.value_or(0), 0, 365)));
    file_->setCurrentIndex(file_->findData(r.fileId));
    tax_->setChecked(r.tax);
    {
        // Blocked so that showing the choice does not run the toggled handler, which would read,
        // reload and show again.
        QSignalBlocker block(expense_);
        (editor_.expenseChosen() ? expense_ : income_)->setChecked(true);
    }
    updateEnabling();
}

bool TfrmReoccur::readControls(bool strict) {
    ReoccurRecord& r = editor_.row();
    const bool dateEmpty = nextDate_->text().trimmed().isEmpty();
    if (strict) {
        // Strict mode leaves r.nextDate alone and keeps the parsed date in shownDate_ for the
        // editor's checks. A date or amount failure returns before any field is written.
        shownDate_ = QDate();
        if (!dateEmpty && !nextDate_->take(shownDate_)) {
            return false;
        }
        std::optional<Money> amount;
        if (!amount_->take(amount)) {
            return false;
        }
        r.amount = amount;
    } else {
        // While editing, an amount with an input error keeps the row's previous amount.
        if (const MoneyInput in = amount_->input(); in.error.isEmpty()) {
            r.amount = in.value;
        }
        r.nextDate = dateEmpty ? QDate() : nextDate_->date();
    }
    rows_->read(r);
    // Stores the rule's English name from the item data. With no item chosen the data is empty, so
    // an empty text is stored.
    r.repeat = repeat_->currentData().toString();
    // Always written, so an absent days-before value becomes 0 after any read.
    r.daysBefore = daysBefore_->value();
    r.fileId = file_->currentData().toString();
    r.tax = tax_->isChecked();
    return true;
}

void TfrmReoccur::updateEnabling() {
    rows_->setPayTypeEnabled(editor_.payTypeEnabled());
}

void TfrmReoccur::keyPressEvent(QKeyEvent* event) {
    // Enter moves on, as Tab does; on a button it presses the button.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        event->modifiers() == Qt::NoModifier && !qobject_cast<QPushButton*>(focusWidget())) {
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TfrmReoccur::accept() {
    bool passed = false;
    guarded(prompter_, [&] {
        // && stops at the first failing step, so a failed commit skips the read and a failed read
        // skips the editor's checks. passed stays false if the guarded call does not finish.
        passed = rows_->commitTyped() && readControls(true) &&
                 editor_.accept(prompter_, shownDate_, clock_.today());
    });
    if (passed) {
        QDialog::accept();
    }
}

void TfrmReoccur::done(int result) {
    // stored_ keeps the prompt switches from being stored twice when done runs again.
    if (!stored_) {
        stored_ = true;
        rows_->storePrompts();
    }
    QDialog::done(result);
}

} // namespace tv::ui
