/*
 * Adds or edits one register entry through a TransactionEditor, which holds the record and its
 * cleared state. showRow copies the editor's state into the controls, and readControls copies it
 * back. readControls is strict on Ok and before opening splits, and lenient between fields.
 * LookupRows owns the lookup boxes, and a change of pay type or of Expense/Income first reads the
 * controls, then tells the editor, then refreshes the controls. The split window opens through the
 * openSplits hook set by setOpeners. The first-field choice and the list prompts are stored once,
 * in done.
 */
#include "entry/ui/TfrmTransaction.h"

#include "entry/ui/LookupCombo.h"
#include "entry/ui/LookupRows.h"
#include "ledger/Clock.h"
#include "ledger/Schema.h"
#include "ledger/SettingsStore.h"
#include "ledger/ui/DateBox.h"
#include "ledger/ui/MoneyBox.h"
#include "ledger/ui/TimeBox.h"
#include "platform/prompt/Guard.h"
#include "platform/prompt/Prompter.h"
#include "platform/ui/TextLimits.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace tv::ui {

namespace {

// The pop-up's first-field choices: each names a control and is the stored "Active Control" value;
// only the menu shows them translated.
const char* const kFirstFields[] = {
    QT_TRANSLATE_NOOP("TfrmTransaction", "Date"),   QT_TRANSLATE_NOOP("TfrmTransaction", "Pay Type"),
    QT_TRANSLATE_NOOP("TfrmTransaction", "Payee"),  QT_TRANSLATE_NOOP("TfrmTransaction", "Memo"),
    QT_TRANSLATE_NOOP("TfrmTransaction", "Amount"), QT_TRANSLATE_NOOP("TfrmTransaction", "Expense/Income")};

// Translates one of the first-field names in this dialog's translation context.
QString shown(const char* text) {
    return QCoreApplication::translate("TfrmTransaction", text);
}

} // namespace

// The order matters. The controls must exist before buildMenu, loadLists and showRow use them, and
// focusFirstField needs the first-field choice read by buildMenu.
TfrmTransaction::TfrmTransaction(db::Database& db, TransactionEditor& editor, Prompter& prompter,
                                 SettingsStore& settings, const Clock& clock, QWidget* parent)
    : QDialog(parent), db_(db), editor_(editor), prompter_(prompter), settings_(settings), clock_(clock) {
    setObjectName(QStringLiteral("frmTransaction"));
    setWindowTitle(editor.mode() == TransactionEditor::Mode::Add ? tr("Add Transaction")
                                                                 : tr("Edit Transaction"));
    buildControls();
    buildMenu();
    loadLists();
    showRow();
    focusFirstField();
}

TfrmTransaction::~TfrmTransaction() = default;

LookupCombo* TfrmTransaction::box(ListKind kind) const {
    return rows_->box(kind);
}

void TfrmTransaction::buildControls() {
    auto* grid = new QGridLayout;
    date_ = new DateBox(prompter_, this);
    date_->setToday([this] { return clock_.today(); });
    date_->setObjectName(QStringLiteral("Date"));
    time_ = new TimeBox(this);
    time_->setNow([this] { return clock_.now().time(); });
    // A check number runs from 0 to 999999. The blank special text shows 0 as empty, and
    // readControls stores 0 as no check number.
    checkNo_ = new QSpinBox(this);
    checkNo_->setRange(0, 999999);
    checkNo_->setSpecialValueText(QStringLiteral(" "));
    checkNoLabel_ = new QLabel(tr("Check No."), this);
    grid->addWidget(new QLabel(tr("Date"), this), 0, 0);
    grid->addWidget(date_, 0, 1);
    grid->addWidget(new QLabel(tr("Time"), this), 0, 2);
    grid->addWidget(time_, 0, 3);
    grid->addWidget(checkNoLabel_, 0, 4);
    grid->addWidget(checkNo_, 0, 5);
    auto* top = new QWidget(this);
    top->setLayout(grid);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(top);
    layout->addWidget(buildLookups());
    layout->addWidget(buildAmounts());
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // The Split button stays disabled until setOpeners supplies a split opener.
    auto* splitButton = splitButton_ = buttons->addButton(tr("Split (F8)"), QDialogButtonBox::ActionRole);
    splitButton->setEnabled(false);
    repeat_ = new QCheckBox(tr("Repeat"), this);
    // Repeat only makes sense when adding, so it is hidden in Edit mode.
    repeat_->setVisible(editor_.mode() == TransactionEditor::Mode::Add);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(repeat_);
    bottom->addWidget(buttons, 1);
    layout->addLayout(bottom);
    connect(buttons, &QDialogButtonBox::accepted, this, &TfrmTransaction::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TfrmTransaction::reject);
    connect(splitButton, &QPushButton::clicked, this, &TfrmTransaction::split);
    // F8 calls split directly, and split itself returns when there is no opener.
    new QShortcut(QKeySequence(Qt::Key_F8), this, [this] { split(); });
    resize(720, sizeHint().height());
}

QWidget* TfrmTransaction::buildLookups() {
    auto* group = new QWidget(this);
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(0, 0, 0, 0);
    // The hooks let LookupRows read the controls leniently before it talks to the editor, and
    // redraw them afterwards. showRowAfterNewEntry also redraws after a new list entry is added.
    LookupRows::Hooks hooks = LookupRows::editorHooks(
        editor_, prompter_, [this] { readControls(false); }, [this] { showRow(); });
    hooks.showRowAfterNewEntry = true;
    rows_ = new LookupRows(this, db_, prompter_, settings_, editor_.settings(), EntrySettings{},
                           std::move(hooks));
    rows_->addTo(grid, 0, true);
    grid->setColumnStretch(1, 1);
    // The controls are read first so the editor sees the current values. payTypeLeft may change
    // the cleared tick and date, which are then shown again, with today standing in for an invalid
    // cleared date.
    connect(box(ListKind::PayType), &LookupCombo::idChanged, this, [this] {
        guarded(prompter_, [&] {
            readControls(false);
            editor_.payTypeLeft(clock_);
            cleared_->setChecked(editor_.clearedTicked);
            clearDate_->setDate(editor_.clearedDate.isValid() ? editor_.clearedDate : clock_.today());
            updateEnabling();
        });
    });
    return group;
}

QWidget* TfrmTransaction::buildAmounts() {
    auto* group = new QWidget(this);
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 3; ++i) {
        notes_[i] = new QLineEdit(this);
        // Each note is capped at the width of its Note1 to Note3 column in the register table.
        limitText(notes_[i],
                  schema::textWidth(QStringLiteral("register"), QStringLiteral("Note%1").arg(i + 1)));
        grid->addWidget(new QLabel(tr("Note %1").arg(i + 1), this), i, 0);
        grid->addWidget(notes_[i], i, 1, 1, 3);
    }
    amount_ = new MoneyBox(prompter_, this);
    amount_->setObjectName(QStringLiteral("Amount"));
    // The direction comes from Expense or Income, so the amount box refuses a negative amount.
    amount_->refuseNegative(tr("An amount cannot be negative. Choose Expense or Income for its direction."));
    amount_->installEventFilter(this);
    splitTotal_ = new QLabel(this);
    splitTotal_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    tax_ = new QCheckBox(tr("Tax"), this);
    expense_ = new QRadioButton(tr("Expense"), this);
    expense_->setObjectName(QStringLiteral("Expense/Income"));
    income_ = new QRadioButton(tr("Income"), this);
    cleared_ = new QCheckBox(tr("Cleared"), this);
    clearDate_ = new DateBox(prompter_, this);
    clearDate_->setToday([this] { return clock_.today(); });
    clearTime_ = new TimeBox(this);
    clearTime_->setNow([this] { return clock_.now().time(); });
    grid->addWidget(new QLabel(tr("Amount"), this), 3, 0);
    // One place for the amount box and the split total, so nothing beside them moves when they swap.
    amountPlace_ = new QStackedWidget(this);
    amountPlace_->addWidget(amount_);
    amountPlace_->addWidget(splitTotal_);
    amountPlace_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    grid->addWidget(amountPlace_, 3, 1);
    grid->addWidget(tax_, 3, 2);
    auto* direction = new QHBoxLayout;
    direction->addWidget(expense_);
    direction->addWidget(income_);
    grid->addLayout(direction, 3, 3);
    auto* clearRow = new QHBoxLayout;
    clearRow->addWidget(cleared_);
    clearRow->addWidget(clearDate_);
    clearRow->addWidget(clearTime_);
    clearRow->addStretch(1);
    grid->addLayout(clearRow, 4, 0, 1, 4);
    // Only expense_ is connected. Ticking Income unticks Expense, so the handler then runs with on
    // false. The editor takes the new direction first, and then the lookup lists and enabling are
    // refreshed.
    connect(expense_, &QRadioButton::toggled, this, [this](bool on) {
        guarded(prompter_, [&] {
            readControls(false);
            editor_.setExpense(on);
            loadLists();
            updateEnabling();
        });
    });
    return group;
}

// Each action's data keeps the untranslated name, so the stored value matches in any language. If
// the stored value matches no name, Date, the first choice, is checked.
void TfrmTransaction::buildMenu() {
    firstField_ = new QActionGroup(this);
    firstField_->setExclusive(true);
    const QString stored = settings_.read(keys::activeControl);
    for (const char* name : kFirstFields) {
        QAction* a = firstField_->addAction(shown(name));
        a->setData(QLatin1String(name));
        a->setCheckable(true);
        a->setChecked(stored == QLatin1String(name));
        // Disabled, but it can still show as checked when the stored value names it.
        if (qstrcmp(name, "Expense/Income") == 0) {
            a->setEnabled(false); // shown, but a click does not choose it
        }
    }
    if (!firstField_->checkedAction()) {
        firstField_->actions().front()->setChecked(true);
    }
}

// Lists the first-field choices, then one prompt action for each list kind. The actions stay owned
// by their group and by rows_, so they outlive this menu.
void TfrmTransaction::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    menu.addActions(firstField_->actions());
    menu.addSeparator();
    for (ListKind kind : kListKinds) {
        menu.addAction(rows_->promptAction(kind));
    }
    menu.exec(event->globalPos());
}

void TfrmTransaction::loadLists() {
    rows_->loadLists();
}

// An entry without a valid date shows today.
void TfrmTransaction::showRow() {
    const TransactionRecord& r = editor_.row();
    date_->setDate(r.transDate.isValid() ? r.transDate : clock_.today());
    time_->setTime(r.transTime);
    rows_->show(editor_.row());
    checkNo_->setValue(int(r.checkNo.value_or(0)));
    const QString notes[] = {r.note1, r.note2, r.note3};
    for (int i = 0; i < 3; ++i) {
        notes_[i]->setText(notes[i]);
    }
    amount_->setValue(r.amount);
    tax_->setChecked(r.tax);
    // Blocks expense_'s toggled signal. Otherwise loading the direction would run its handler,
    // which reads half-loaded controls back into the editor.
    QSignalBlocker block(expense_);
    (editor_.expenseChosen() ? expense_ : income_)->setChecked(true);
    cleared_->setChecked(editor_.clearedTicked);
    clearDate_->setDate(editor_.clearedDate.isValid() ? editor_.clearedDate : clock_.today());
    clearTime_->setTime(editor_.clearedTime);
    updateSplitTotal();
    updateEnabling();
}

// Strict reading refuses an unreadable date, an unreadable cleared date when Cleared is ticked, or
// an unreadable amount. The amount is read only while the amount box is showing, because a split
// total takes its place.
bool TfrmTransaction::readControls(bool strict) {
    TransactionRecord& r = editor_.row();
    if (strict &&
        (!date_->take(r.transDate) || (cleared_->isChecked() && !clearDate_->take(editor_.clearedDate)))) {
        return false;
    }
    if (!editor_.splitTotalShown()) {
        if (strict) {
            std::optional<Money> amount;
            if (!amount_->take(amount)) {
                return false;
            }
            r.amount = amount;
        } else if (const MoneyInput in = amount_->input(); in.error.isEmpty()) {
            // Between fields an amount that cannot be read yet is left as it was; Ok refuses it.
            r.amount = in.value;
        }
    }
    r.transDate = date_->date();
    r.transTime = time_->time();
    rows_->read(r);
    // A check number of 0 is stored as none.
    r.checkNo = checkNo_->value() > 0 ? std::optional<qint64>(checkNo_->value()) : std::nullopt;
    r.note1 = notes_[0]->text();
    r.note2 = notes_[1]->text();
    r.note3 = notes_[2]->text();
    r.tax = tax_->isChecked();
    editor_.clearedTicked = cleared_->isChecked();
    editor_.clearedDate = clearDate_->date();
    editor_.clearedTime = clearTime_->time();
    return true;
}

void TfrmTransaction::updateEnabling() {
    rows_->setPayTypeEnabled(editor_.payTypeEnabled());
    const bool check = editor_.checkNoEnabled();
    checkNoLabel_->setEnabled(check);
    checkNo_->setEnabled(check);
}

// The editor supplies an optional total. When one is present, the label replaces the amount box
// and shows it as currency.
void TfrmTransaction::updateSplitTotal() {
    const auto total = editor_.splitTotalShown();
    amountPlace_->setCurrentWidget(total ? static_cast<QWidget*>(splitTotal_) : amount_);
    if (total) {
        splitTotal_->setText(total->toCurrency(QLocale()));
    }
}

// The stored value is the untranslated name in the checked action's data. It falls back to Date
// when no action is checked.
QString TfrmTransaction::activeControl() const {
    return firstField_->checkedAction() ? firstField_->checkedAction()->data().toString()
                                        : QStringLiteral("Date");
}

// The first-field name is looked up as a child object name, so only controls given that object
// name can take focus. When no child matches, the date gets focus. In Edit mode an Expense/Income
// choice sets no focus at all.
void TfrmTransaction::focusFirstField() {
    const QString field = activeControl();
    if (editor_.mode() == TransactionEditor::Mode::Edit && field == QLatin1String("Expense/Income")) {
        return;
    }
    QWidget* target = findChild<QWidget*>(field);
    (target ? target : date_)->setFocus();
}

// Selects the first character when the amount box gains focus. The event still goes on to the base
// class.
bool TfrmTransaction::eventFilter(QObject* watched, QEvent* event) {
    if (watched == amount_ && event->type() == QEvent::FocusIn) {
        amount_->setSelection(0, 1);
    }
    return QDialog::eventFilter(watched, event);
}

// Only Return or Enter without modifiers is turned into a move to the next field.
void TfrmTransaction::keyPressEvent(QKeyEvent* event) {
    // Enter moves on, as Tab does; on a button it presses the button.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        event->modifiers() == Qt::NoModifier && !qobject_cast<QPushButton*>(focusWidget())) {
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(event);
}

// The Split button is enabled only when an opener is given.
void TfrmTransaction::setOpeners(OpenList openList, OpenSplits openSplits) {
    rows_->setOpenList(std::move(openList));
    openSplits_ = std::move(openSplits);
    splitButton_->setEnabled(openSplits_ != nullptr);
    updateEnabling();
}

// The controls are read strictly first, so an unreadable date or amount keeps the split window
// closed.
void TfrmTransaction::split() {
    if (!openSplits_) {
        return;
    }
    guarded(prompter_, [this] {
        if (readControls(true)) {
            openSplitWindow();
        }
    });
}

// The header shows the date when it is valid. It then shows the check number when that box is
// enabled and visible, otherwise the pay type when its box is enabled, and always the payee. After
// the window closes, the editor is told and the row is shown again, so the split total can replace
// the amount.
void TfrmTransaction::openSplitWindow() {
    QStringList header;
    if (date_->date().isValid()) {
        header << tr("Date: %1").arg(date_->text());
    }
    if (checkNo_->isEnabled() && checkNo_->isVisible()) {
        header << tr("Pay Type: Check No. %1").arg(checkNo_->text());
    } else if (box(ListKind::PayType)->isEnabled()) {
        header << tr("Pay Type: %1").arg(box(ListKind::PayType)->currentText());
    }
    header << tr("Payee: %1").arg(box(ListKind::Payee)->currentText());
    openSplits_(header);
    editor_.splitsClosed();
    showRow();
}

// The three steps short-circuit in order, and the dialog closes only when typed lookups commit,
// the controls read strictly and the editor accepts.
void TfrmTransaction::accept() {
    bool passed = false;
    guarded(prompter_,
            [&] { passed = rows_->commitTyped() && readControls(true) && editor_.accept(prompter_); });
    if (passed) {
        QDialog::accept();
    }
}

// stored_ makes the settings be written once, even if done is reached more than once.
void TfrmTransaction::done(int result) {
    if (!stored_) {
        stored_ = true;
        settings_.write(keys::activeControl, activeControl());
        rows_->storePrompts();
    }
    QDialog::done(result);
}

bool TfrmTransaction::repeatTicked() const {
    return repeat_->isChecked();
}

void TfrmTransaction::setRepeat(bool on) {
    repeat_->setChecked(on);
}

} // namespace tv::ui
