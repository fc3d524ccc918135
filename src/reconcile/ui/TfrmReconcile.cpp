/*
 * Runs the reconcile dialog over a Reconciler that it shares with its ReconcileModel. Ticks go
 * through the model, while the date, balance and totals are read back from the reconciler. Each
 * tick change sets ticksChanged_, refreshes the totals at once and restarts a short timer that
 * then lists culprit hints. Finish and Later first apply whatever the balance box holds and then
 * close. Every close passes through done, which stores the window size and, on a cancel after tick
 * changes, offers to keep the ticks.
 */
#include "reconcile/ui/TfrmReconcile.h"

#include "ledger/DateText.h"
#include "ledger/SettingKeys.h"
#include "ledger/SettingsStore.h"
#include "ledger/ui/DateBox.h"
#include "ledger/ui/MoneyBox.h"
#include "platform/prompt/Guard.h"
#include "platform/prompt/Prompter.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace tv::reconcile::ui {

namespace {

// Result code Later hands to done(), apart from QDialog's Rejected (0) and Accepted (1), so the
// caller can tell the three ends apart.
constexpr int kLater = 2;

} // namespace

TfrmReconcile::TfrmReconcile(Reconciler& reconciler, Prompter& prompter, SettingsStore& settings,
                             QWidget* parent)
    : QDialog(parent), reconciler_(reconciler), prompter_(prompter), settings_(settings), model_(reconciler) {
    setWindowTitle(tr("Reconcile"));
    grid_ = new QTableView(this);
    grid_->setObjectName(QStringLiteral("gridReconcile"));
    grid_->setModel(&model_);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setSortingEnabled(true);
    grid_->horizontalHeader()->setSortIndicator(ReconcileModel::Date, Qt::AscendingOrder);
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->verticalHeader()->hide();
    grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 6);
    grid_->installEventFilter(this);
    // A double-click on any cell outside the Tick column toggles that row's tick.
    connect(grid_, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
        if (i.column() != ReconcileModel::Tick) {
            model_.toggle(i.row());
        }
    });
    hints_ = new QListWidget(this);
    hints_->setObjectName(QStringLiteral("lstCulprits"));
    hints_->setMaximumHeight(hints_->fontMetrics().height() * 5);
    connect(hints_, &QListWidget::itemActivated, this, &TfrmReconcile::goToHint);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildTop());
    layout->addWidget(grid_, 1);
    layout->addWidget(buildTotals());
    layout->addWidget(hints_);
    layout->addWidget(buildButtons());
    // A burst of tick changes, such as Tick All Shown, restarts this timer each time, so the
    // culprit search runs once, 150 ms after the last change.
    hintTimer_.setSingleShot(true);
    hintTimer_.setInterval(150);
    connect(&hintTimer_, &QTimer::timeout, this, &TfrmReconcile::showCulprits);
    // Filtering likewise waits until typing pauses for 120 ms.
    searchTimer_.setSingleShot(true);
    searchTimer_.setInterval(120);
    connect(&searchTimer_, &QTimer::timeout, this, [this] { model_.setSearch(search_->text()); });
    // Totals follow each tick at once; only the slower culprit search is deferred. ticksChanged_
    // later decides whether cancelling asks to keep the ticks.
    connect(&model_, &ReconcileModel::ticksChanged, this, [this] {
        ticksChanged_ = true;
        showTotals();
        hintTimer_.start();
    });
    const int dpi = logicalDpiY();
    resize(settings.read(keys::reconcileWindow.width, dpi), settings.read(keys::reconcileWindow.height, dpi));
    date_->setDate(reconciler.statement().date);
    balance_->setValue(reconciler.statement().balance);
    sizeColumns();
    showTotals();
    showCulprits();
    // Deferred to the event loop so the grid takes focus after the constructor returns, letting
    // Space toggle ticks from the start.
    QTimer::singleShot(0, grid_, [this] { grid_->setFocus(); });
}

// Widths from sample texts: measuring every row of a long list would take longer than reading it.
void TfrmReconcile::sizeColumns() {
    // Each column gets the wider of its sample text and its header title, plus 24 px; e.g. a 70 px
    // sample under a 40 px title gives 94 px. samples is indexed by column number, and its empty
    // first entry leaves that column to its title.
    const QFontMetrics m = grid_->fontMetrics();
    const QLocale locale;
    const QString money = Money::fromCents(9'999'999'99).toCurrency(locale);
    const QString samples[] = {QString(),
                               locale.toString(QDate(2000, 12, 28), shortDateFormat(locale)),
                               QStringLiteral("0000000"),
                               QStringLiteral("Debit Card Xx"),
                               QString(18, QLatin1Char(u'x')),
                               QString(18, QLatin1Char(u'x')),
                               money,
                               money};
    for (int c = 0; c < ReconcileModel::ColumnCount; ++c) {
        const QString title = model_.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        grid_->setColumnWidth(c, std::max(m.horizontalAdvance(samples[c]), m.horizontalAdvance(title)) + 24);
    }
}

QWidget* TfrmReconcile::buildTop() {
    auto* top = new QWidget(this);
    auto* row = new QHBoxLayout(top);
    row->setContentsMargins(0, 0, 0, 0);
    date_ = new tv::ui::DateBox(prompter_, top);
    date_->setObjectName(QStringLiteral("edtStatementDate"));
    balance_ = new tv::ui::MoneyBox(prompter_, top);
    balance_->setObjectName(QStringLiteral("edtStatementBalance"));
    search_ = new QLineEdit(top);
    search_->setObjectName(QStringLiteral("edtSearch"));
    search_->setPlaceholderText(tr("Find in the list"));
    search_->setClearButtonEnabled(true);
    auto* form = new QFormLayout;
    form->addRow(tr("Statement &date:"), date_);
    auto* form2 = new QFormLayout;
    form2->addRow(tr("Statement ending &balance:"), balance_);
    row->addLayout(form);
    row->addLayout(form2);
    row->addStretch(1);
    row->addWidget(search_, 1);
    // editingFinished fires on Enter or when focus leaves the box, so a typed value is applied
    // then, not on each keystroke.
    connect(date_, &QLineEdit::editingFinished, this, &TfrmReconcile::dateEntered);
    connect(balance_, &QLineEdit::editingFinished, this, &TfrmReconcile::balanceEntered);
    connect(search_, &QLineEdit::textChanged, this, [this] { searchTimer_.start(); });
    return top;
}

QWidget* TfrmReconcile::buildTotals() {
    auto* box = new QWidget(this);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    auto* tickAll = new QPushButton(tr("&Tick All Shown"), box);
    auto* untickAll = new QPushButton(tr("&Untick All Shown"), box);
    // No button answers Enter: it ends typing in the date and balance boxes.
    tickAll->setAutoDefault(false);
    untickAll->setAutoDefault(false);
    connect(tickAll, &QPushButton::clicked, this, [this] { model_.tickShown(true); });
    connect(untickAll, &QPushButton::clicked, this, [this] { model_.tickShown(false); });
    clearedLabel_ = new QLabel(box);
    statementLabel_ = new QLabel(box);
    difference_ = new QLabel(box);
    difference_->setObjectName(QStringLiteral("lblDifference"));
    QFont bold = difference_->font();
    bold.setBold(true);
    difference_->setFont(bold);
    row->addWidget(tickAll);
    row->addWidget(untickAll);
    row->addStretch(1);
    for (QLabel* l : {clearedLabel_, statementLabel_, difference_}) {
        l->setFrameShape(QFrame::StyledPanel);
        l->setMargin(3);
        row->addWidget(l);
    }
    return box;
}

QWidget* TfrmReconcile::buildButtons() {
    auto* box = new QWidget(this);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    adjust_ = new QPushButton(tr("&Adjust Balance..."), box);
    later_ = new QPushButton(tr("&Later"), box);
    finish_ = new QPushButton(tr("&Finish"), box);
    auto* cancel = new QPushButton(tr("Cancel"), box);
    later_->setToolTip(tr("Keep the statement and the ticks for the next visit"));
    finish_->setToolTip(tr("Clear the ticked transactions and record the reconciliation"));
    adjust_->setToolTip(tr("Add a transaction of the difference, payee \"Balance Adjustment\""));
    finish_->setAutoDefault(false);
    later_->setAutoDefault(false);
    adjust_->setAutoDefault(false);
    cancel->setAutoDefault(false);
    row->addWidget(adjust_);
    row->addStretch(1);
    row->addWidget(later_);
    row->addWidget(finish_);
    row->addWidget(cancel);
    connect(adjust_, &QPushButton::clicked, this, &TfrmReconcile::adjust);
    connect(later_, &QPushButton::clicked, this, &TfrmReconcile::later);
    connect(finish_, &QPushButton::clicked, this, &TfrmReconcile::finish);
    // Cancel goes through reject and so through done(Rejected), where the keep-ticks question is
    // asked.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    return box;
}

// Text that take() rejects, or a date equal to the current statement's, does nothing. Otherwise
// the reconciler loads the new date with the old balance, and the model, totals and hints are
// rebuilt inside guarded.
void TfrmReconcile::dateEntered() {
    QDate date;
    if (!date_->take(date) || date == reconciler_.statement().date) {
        return;
    }
    guarded(prompter_, [&] {
        reconciler_.load({date, reconciler_.statement().balance});
        model_.reload();
        showTotals();
        showCulprits();
    });
}

// An empty box counts as a zero balance. The change sets ticksChanged_, so a later cancel offers
// to keep the statement. finish and later call this first, so a balance still being typed is
// applied before they act.
void TfrmReconcile::balanceEntered() {
    std::optional<Money> value;
    if (!balance_->take(value)) {
        return;
    }
    reconciler_.setBalance(value.value_or(Money()));
    ticksChanged_ = true;
    showTotals();
    showCulprits();
}

void TfrmReconcile::showTotals() {
    const QLocale locale;
    guarded(prompter_, [&] {
        clearedLabel_->setText(tr("Cleared balance: %1").arg(reconciler_.cleared().toCurrency(locale)));
        statementLabel_->setText(
            tr("Statement balance: %1").arg(reconciler_.statement().balance.toCurrency(locale)));
        const Money gap = reconciler_.difference();
        difference_->setText(tr("Difference: %1").arg(gap.toCurrency(locale)));
        difference_->setStyleSheet(gap == Money() ? QStringLiteral("color: #1b7f2a")
                                                  : QStringLiteral("color: #b00020"));
        // Finish is enabled only at a zero difference and Adjust only at a non-zero one, so
        // exactly one of the two is usable at a time.
        finish_->setEnabled(gap == Money());
        adjust_->setEnabled(gap != Money());
    });
}

// Builds one hint's row text: short date, payee, then "withdrawal" or "deposit" with the amount,
// joined by two spaces. An invalid date leaves the first field empty, so the text starts with the
// two spaces.
QString TfrmReconcile::describe(const Row& r) const {
    const QLocale locale;
    const QString date = r.date.isValid() ? locale.toString(r.date, shortDateFormat(locale)) : QString();
    const QString amount = r.expense ? tr("withdrawal %1").arg(r.amount.toCurrency(locale))
                                     : tr("deposit %1").arg(r.amount.toCurrency(locale));
    return QStringList{date, r.payee, amount}.join(QStringLiteral("  "));
}

// Stops the pending timer, since a direct call makes the timed one redundant. If the difference
// cannot be read, the list stays cleared and culprits_ keeps its previous value.
void TfrmReconcile::showCulprits() {
    hintTimer_.stop();
    hints_->clear();
    Money gap;
    if (!guarded(prompter_, [&] { gap = reconciler_.difference(); })) {
        return;
    }
    culprits_ = findCulprits(reconciler_.rows(), gap);
    hints_->setVisible(gap != Money());
    for (const Culprit& c : culprits_.rows) {
        const QString row = describe(reconciler_.rows()[c.row]);
        QString text;
        switch (c.why) {
        case Suspicion::Missing:
            text = tr("Not ticked and equal to the difference: %1").arg(row);
            break;
        case Suspicion::TickedWrong:
            text = tr("Ticked, and the difference is its amount: %1").arg(row);
            break;
        case Suspicion::WrongSign:
            text = tr("Half the difference: entered with the wrong sign? %1").arg(row);
            break;
        case Suspicion::SwappedDigits:
            text = tr("Two neighbouring digits swapped give the difference: %1").arg(row);
            break;
        }
        auto* item = new QListWidgetItem(text, hints_);
        // Only row hints carry UserRole data; the two general lines below carry none, so goToHint
        // ignores them.
        item->setData(Qt::UserRole, qulonglong(c.row));
    }
    if (culprits_.divisibleByNine) {
        new QListWidgetItem(tr("The difference divides by 9: two digits of an amount may be swapped."),
                            hints_);
    }
    // This line is added only when nothing else was listed, so it never appears beside the
    // divisible-by-nine note.
    if (gap != Money() && hints_->count() == 0) {
        new QListWidgetItem(tr("No single transaction explains the difference."), hints_);
    }
}

// Finds the hinted row in the grid's current order. When the search hides it, the box is cleared
// and the model's search is reset at once rather than after searchTimer_, so the second lookup can
// find it.
void TfrmReconcile::goToHint() {
    const QVariant row = hints_->currentItem() ? hints_->currentItem()->data(Qt::UserRole) : QVariant();
    if (!row.isValid()) {
        return;
    }
    if (model_.viewRowOf(row.toULongLong()) < 0) {
        search_->clear();
        model_.setSearch({});
    }
    const int viewRow = model_.viewRowOf(row.toULongLong());
    if (viewRow >= 0) {
        grid_->selectRow(viewRow);
        grid_->scrollTo(model_.index(viewRow, 0));
        grid_->setFocus();
    }
}

// Goes on only at a zero difference. reconciler_.finish fills ids, which are kept for
// clearedIds(). The dialog is accepted only when guarded returns true; otherwise it stays open.
void TfrmReconcile::finish() {
    balanceEntered();
    if (reconciler_.difference() != Money()) {
        return;
    }
    QStringList ids;
    if (guarded(prompter_, [&] { reconciler_.finish(ids); })) {
        cleared_ = ids;
        accept();
    }
}

// Keeps the statement and ticks in the reconciler and closes with kLater; ticksChanged_ is reset
// because those ticks are now kept.
void TfrmReconcile::later() {
    balanceEntered();
    if (guarded(prompter_, [&] { reconciler_.keepForLater(); })) {
        ticksChanged_ = false;
        done(kLater);
    }
}

// Needs a non-zero difference and an asker set through setAskAdjustment; cancelling the asker
// changes nothing. The new transaction's id goes to adjustment_, then the model, totals and hints
// are refreshed.
void TfrmReconcile::adjust() {
    const Money gap = reconciler_.difference();
    if (gap == Money() || !askAdjustment_) {
        return;
    }
    const auto choice = askAdjustment_(gap, this);
    if (!choice) {
        return;
    }
    guarded(prompter_, [&] {
        adjustment_ = reconciler_.addAdjustment(choice->payTypeId, choice->categoryId);
        model_.reload();
        showTotals();
        showCulprits();
    });
}

// Space with no modifier toggles the current row's tick and is consumed, so the view does not also
// handle it; every other key goes on to QDialog.
bool TfrmReconcile::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grid_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QModelIndex current = grid_->currentIndex();
        if (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier && current.isValid()) {
            model_.toggle(current.row());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Cancel, Escape and closing the window all reach done(Rejected) through reject. On that path,
// with ticks changed and at least one row ticked, the user may keep them for later. The window
// size is saved whatever the result.
void TfrmReconcile::done(int result) {
    if (result == QDialog::Rejected && ticksChanged_ && reconciler_.tickedCount() > 0 &&
        prompter_.askYesNo(tr("Keep the statement and the ticks for your next visit?"))) {
        guarded(prompter_, [&] { reconciler_.keepForLater(); });
    }
    const int dpi = logicalDpiY();
    settings_.write(keys::reconcileWindow.width, width(), dpi);
    settings_.write(keys::reconcileWindow.height, height(), dpi);
    QDialog::done(result);
}

} // namespace tv::reconcile::ui
