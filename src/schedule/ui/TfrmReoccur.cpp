#include "schedule/ui/TfrmReoccur.h"

#include "entry/ui/LookupCombo.h"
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

namespace {

const QString kGeneral = QStringLiteral("General");
const ListKind kKinds[] = {ListKind::PayType, ListKind::Payee, ListKind::Memo, ListKind::Category,
                           ListKind::Subcategory};
// The lookups' English names, which also name their boxes.
const char* const kLabels[] = {
    QT_TRANSLATE_NOOP("tv::ui::TfrmReoccur", "Pay Type"), QT_TRANSLATE_NOOP("tv::ui::TfrmReoccur", "Payee"),
    QT_TRANSLATE_NOOP("tv::ui::TfrmReoccur", "Memo"), QT_TRANSLATE_NOOP("tv::ui::TfrmReoccur", "Category"),
    QT_TRANSLATE_NOOP("tv::ui::TfrmReoccur", "Subcategory")};
const char* const kPromptItems[] = {QT_TRANSLATE_NOOP("tv::ui::TfrmReoccur", "New Pay Type Prompt"),
                                    QT_TRANSLATE_NOOP("tv::ui::TfrmReoccur", "New Payee Prompt"),
                                    QT_TRANSLATE_NOOP("tv::ui::TfrmReoccur", "New Memo Prompt"),
                                    QT_TRANSLATE_NOOP("tv::ui::TfrmReoccur", "New Category Prompt"),
                                    QT_TRANSLATE_NOOP("tv::ui::TfrmReoccur", "New Subcategory Prompt")};
const char* const kPromptKeys[] = {"New PayType", "New Payee", "New Memo", "New Category", "New Subcategory"};
const Qt::Key kListKeys[] = {Qt::Key_F5, Qt::Key_F6, Qt::Key_F7, Qt::Key_F9, Qt::Key_F10};

int indexOf(ListKind kind) {
    return static_cast<int>(kind);
}

bool filtered(ListKind kind) {
    return kind == ListKind::Payee || kind == ListKind::Memo;
}

} // namespace

TfrmReoccur::TfrmReoccur(db::Database& db, ReoccurEditor& editor, Prompter& prompter, SettingsStore& settings,
                         const Clock& clock, QWidget* parent)
    : QDialog(parent), db_(db), editor_(editor), prompter_(prompter), settings_(settings), clock_(clock) {
    setObjectName(QStringLiteral("frmReoccur"));
    setWindowTitle(editor.mode() == ReoccurEditor::Mode::Add ? tr("Add Reoccurring Transaction")
                                                             : tr("Edit Reoccurring Transaction"));
    // Payees and memos are asked about unless the user turned it off; the other lists are not.
    const EntrySettings defaults = reoccurPromptDefaults(editor_.settings());
    for (int i = 0; i < 5; ++i) {
        editor_.settings().setPrompt(
            kKinds[i],
            settings_.ReadSettingBool(kGeneral, QLatin1String(kPromptKeys[i]), defaults.prompt(kKinds[i])));
    }
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    buildLookups(grid);
    buildDetails(grid);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);
    auto* ok = new QPushButton(tr("Ok"), this);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    ok->setAutoDefault(false);
    cancel->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &TfrmReoccur::accept);
    connect(cancel, &QPushButton::clicked, this, &TfrmReoccur::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    buildPrompts();
    connectLookups();
    loadLists();
    showRow();
    nextDate_->setFocus();
    resize(640, sizeHint().height());
}

TfrmReoccur::~TfrmReoccur() = default;

LookupCombo* TfrmReoccur::box(ListKind kind) const {
    return boxes_[indexOf(kind)];
}

QPushButton* TfrmReoccur::editButton(ListKind kind) const {
    return editButtons_[indexOf(kind)];
}

QAction* TfrmReoccur::promptAction(ListKind kind) const {
    return prompts_[indexOf(kind)];
}

void TfrmReoccur::buildLookups(QGridLayout* grid) {
    nextDate_ = new DateBox(prompter_, this);
    nextDate_->setObjectName(QStringLiteral("Next Date"));
    nextDate_->setToday([this] { return clock_.today(); });
    grid->addWidget(new QLabel(tr("Next Date"), this), 0, 0);
    grid->addWidget(nextDate_, 0, 1, Qt::AlignLeft);
    for (int i = 0; i < 5; ++i) {
        const ListKind kind = kKinds[i];
        auto* combo = boxes_[i] = new LookupCombo(kind, this);
        combo->setObjectName(QLatin1String(kLabels[i]));
        combo->setClearable(kind != ListKind::PayType);
        combo->setMaxLength(
            schema::textWidth(QLatin1String(listMeta(kind).table), QLatin1String(listMeta(kind).name)));
        auto* edit = editButtons_[i] =
            new QPushButton(tr("Edit (%1)").arg(QKeySequence(kListKeys[i]).toString()), this);
        edit->setAutoDefault(false);
        // Enter walks the fields; the lists open with their keys or a click.
        edit->setFocusPolicy(Qt::ClickFocus);
        connect(edit, &QPushButton::clicked, this, [this, kind] { openList(kind); });
        new QShortcut(QKeySequence(kListKeys[i]), this, [edit] {
            if (edit->isEnabled()) {
                edit->click();
            }
        });
        QLabel* label = new QLabel(tr(kLabels[i]), this);
        if (kind == ListKind::PayType) {
            payTypeLabel_ = label;
        }
        grid->addWidget(label, i + 1, 0);
        grid->addWidget(combo, i + 1, 1);
        grid->addWidget(edit, i + 1, 2);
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
    connect(expense_, &QRadioButton::toggled, this, [this](bool on) {
        guarded(prompter_, [&] {
            readControls(false);
            editor_.setExpense(on);
            loadLists();
            showRow();
        });
    });
}

void TfrmReoccur::buildPrompts() {
    for (int i = 0; i < 5; ++i) {
        prompts_[i] = new QAction(tr(kPromptItems[i]), this);
        prompts_[i]->setCheckable(true);
        prompts_[i]->setChecked(editor_.settings().prompt(kKinds[i]));
        connect(prompts_[i], &QAction::toggled, this,
                [this, i](bool on) { editor_.settings().setPrompt(kKinds[i], on); });
    }
}

void TfrmReoccur::connectLookups() {
    for (ListKind kind : kKinds) {
        box(kind)->setNotInList([this, kind](const QString& typed) {
            LookupCombo::Answer answer;
            answer.failed = !guarded(prompter_, [&] {
                readControls(false);
                answer.id = editor_.notInList(kind, typed, prompter_);
                reopenList(kind);
            });
            return answer;
        });
    }
    connect(box(ListKind::Payee), &LookupCombo::idChanged, this, [this] {
        guarded(prompter_, [&] {
            readControls(false);
            editor_.payeeLeft(box(ListKind::Payee)->currentText());
            showRow();
        });
    });
}

void TfrmReoccur::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    for (QAction* a : prompts_) {
        menu.addAction(a);
    }
    menu.exec(event->globalPos());
}

void TfrmReoccur::loadLists() {
    for (ListKind kind : kKinds) {
        reopenList(kind);
    }
    const QString keep = file_->currentData().toString();
    file_->clear();
    for (const FileRecord& f : filesOfUser(db_, editor_.row().userId)) {
        file_->addItem(f.fileName, f.fileId);
    }
    file_->setCurrentIndex(file_->findData(keep));
}

void TfrmReoccur::reopenList(ListKind kind) {
    box(kind)->setItems(
        listItems(db_, kind, filtered(kind) ? std::optional<bool>(editor_.expenseChosen()) : std::nullopt));
}

void TfrmReoccur::showRow() {
    const ReoccurRecord& r = editor_.row();
    nextDate_->setDate(r.nextDate);
    const QString ids[] = {r.payTypeId, r.payeeId, r.memoId, r.categoryId, r.subcategoryId};
    for (int i = 0; i < 5; ++i) {
        boxes_[i]->setCurrentId(ids[i]);
    }
    amount_->setValue(r.amount);
    // A stored text that is no rule shows as no choice, which Ok refuses.
    repeat_->setCurrentIndex(repeat_->findData(r.repeat));
    daysBefore_->setValue(int(std::clamp<qint64>(r.daysBefore.value_or(0), 0, 365)));
    file_->setCurrentIndex(file_->findData(r.fileId));
    tax_->setChecked(r.tax);
    {
        QSignalBlocker block(expense_);
        (editor_.expenseChosen() ? expense_ : income_)->setChecked(true);
    }
    updateEnabling();
}

bool TfrmReoccur::readControls(bool strict) {
    ReoccurRecord& r = editor_.row();
    const bool dateEmpty = nextDate_->text().trimmed().isEmpty();
    if (strict) {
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
        if (const MoneyInput in = amount_->input(); in.error.isEmpty()) {
            r.amount = in.value;
        }
        r.nextDate = dateEmpty ? QDate() : nextDate_->date();
    }
    r.payTypeId = box(ListKind::PayType)->currentId();
    r.payeeId = box(ListKind::Payee)->currentId();
    r.memoId = box(ListKind::Memo)->currentId();
    r.categoryId = box(ListKind::Category)->currentId();
    r.subcategoryId = box(ListKind::Subcategory)->currentId();
    r.repeat = repeat_->currentData().toString();
    r.daysBefore = daysBefore_->value();
    r.fileId = file_->currentData().toString();
    r.tax = tax_->isChecked();
    return true;
}

void TfrmReoccur::updateEnabling() {
    const bool payType = editor_.payTypeEnabled();
    payTypeLabel_->setEnabled(payType);
    box(ListKind::PayType)->setEnabled(payType);
    editButton(ListKind::PayType)->setEnabled(payType);
}

void TfrmReoccur::openList(ListKind kind) {
    guarded(prompter_, [&] {
        readControls(false);
        listsOpened_ = true;
        openLookupList(db_, kind, prompter_, settings_, this, box(kind)->currentId(),
                       editor_.expenseChosen());
        reopenList(kind);
        showRow();
    });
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
        for (LookupCombo* b : boxes_) {
            if (!b->commitText() && b->commitFailed()) {
                return;
            }
        }
        passed = readControls(true) && editor_.accept(prompter_, shownDate_, clock_.today());
    });
    if (passed) {
        QDialog::accept();
    }
}

void TfrmReoccur::done(int result) {
    if (!stored_) {
        stored_ = true;
        for (int i = 0; i < 5; ++i) {
            settings_.WriteSettingBool(kGeneral, QLatin1String(kPromptKeys[i]),
                                       editor_.settings().prompt(kKinds[i]));
        }
    }
    QDialog::done(result);
}

} // namespace tv::ui
