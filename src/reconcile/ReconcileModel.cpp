/*
 * Presents the reconciler's rows as a table whose view rows map through shown_, a list of
 * reconciler row indexes that arrange rebuilds from the current search and sort column. Sorting
 * only reorders that list and sends layout signals, while a new search or a reload resets the
 * model. A tick from the tick column, from toggle or from tickShown goes to the reconciler by its
 * row index, and ticksChanged then tells listeners the totals moved. Searching tests a cache of
 * each row's shown texts, built at the first search.
 */
#include "reconcile/ReconcileModel.h"

#include "ledger/DateText.h"

#include <QCoreApplication>
#include <algorithm>

namespace tv::reconcile {

namespace {

// Indexed by the Column enum; the tick column has no title.
const char* const kTitles[] = {"",
                               QT_TRANSLATE_NOOP("ReconcileModel", "Date"),
                               QT_TRANSLATE_NOOP("ReconcileModel", "Num"),
                               QT_TRANSLATE_NOOP("ReconcileModel", "Pay Type"),
                               QT_TRANSLATE_NOOP("ReconcileModel", "Payee"),
                               QT_TRANSLATE_NOOP("ReconcileModel", "Memo"),
                               QT_TRANSLATE_NOOP("ReconcileModel", "Deposit"),
                               QT_TRANSLATE_NOOP("ReconcileModel", "Withdrawal")};

// Orders two rows by one column; ties keep the list's own order (date, time, entry).
bool before(const Row& a, const Row& b, int column) {
    // Deposit and Withdrawal both sort by signed effect, so withdrawals come before deposits when
    // ascending; Date and any column not listed sort by date.
    switch (column) {
    case ReconcileModel::Tick:
        return a.ticked < b.ticked;
    case ReconcileModel::Number:
        return a.checkNo < b.checkNo;
    case ReconcileModel::PayType:
        return a.payType.compare(b.payType, Qt::CaseInsensitive) < 0;
    case ReconcileModel::Payee:
        return a.payee.compare(b.payee, Qt::CaseInsensitive) < 0;
    case ReconcileModel::Memo:
        return a.memo.compare(b.memo, Qt::CaseInsensitive) < 0;
    case ReconcileModel::Deposit:
    case ReconcileModel::Withdrawal:
        return a.effect() < b.effect();
    default:
        return a.date < b.date;
    }
}

} // namespace

ReconcileModel::ReconcileModel(Reconciler& reconciler, QObject* parent)
    : QAbstractTableModel(parent), reconciler_(reconciler) {
    // Fills shown_ at once, as rowCount and data read it.
    arrange();
}

int ReconcileModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(shown_.size());
}

int ReconcileModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QString ReconcileModel::text(const Row& r, int column) const {
    switch (column) {
    case Date:
        return r.date.isValid() ? locale_.toString(r.date, shortDateFormat(locale_)) : QString();
    case Number:
        return r.checkNo ? QString::number(*r.checkNo) : QString();
    case PayType:
        return r.payType;
    case Payee:
        return r.payee;
    case Memo:
        return r.memo;
    case Deposit:
        return r.expense ? QString() : r.amount.toCurrency(locale_);
    case Withdrawal:
        return r.expense ? r.amount.toCurrency(locale_) : QString();
    default:
        return {};
    }
}

QVariant ReconcileModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    // index.row() is a view row, and rowAt turns it into the reconciler's row.
    const Row& r = reconciler_.rows()[rowAt(index.row())];
    if (role == Qt::CheckStateRole && index.column() == Tick) {
        return r.ticked ? Qt::Checked : Qt::Unchecked;
    }
    if (role == Qt::DisplayRole) {
        return text(r, index.column());
    }
    // Deposit and Withdrawal are the last columns before ColumnCount, so this right-aligns them
    // and the check number.
    if (role == Qt::TextAlignmentRole && (index.column() >= Deposit || index.column() == Number)) {
        return int(Qt::AlignRight | Qt::AlignVCenter);
    }
    return {};
}

bool ReconcileModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::CheckStateRole || index.column() != Tick || index.row() >= rowCount()) {
        return false;
    }
    // The view row is mapped to the reconciler's row before the tick is set, and ticksChanged
    // comes last so totals are read after the change.
    reconciler_.setTicked(rowAt(index.row()), value.toInt() == Qt::Checked);
    emit dataChanged(index, index, {Qt::CheckStateRole});
    emit ticksChanged();
    return true;
}

Qt::ItemFlags ReconcileModel::flags(const QModelIndex& index) const {
    const Qt::ItemFlags f = QAbstractTableModel::flags(index);
    return index.column() == Tick ? f | Qt::ItemIsUserCheckable : f;
}

QVariant ReconcileModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnCount) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    return QCoreApplication::translate("ReconcileModel", kTitles[section]);
}

void ReconcileModel::sort(int column, Qt::SortOrder order) {
    // Sorting keeps the same rows, so a layout change is sent rather than a reset.
    sortColumn_ = column;
    sortOrder_ = order;
    emit layoutAboutToBeChanged();
    arrange();
    emit layoutChanged();
}

void ReconcileModel::reload() {
    // Emptying the cache makes the next search rebuild every row's text from the rows as read
    // again.
    searchTexts_.clear();
    refill();
}

void ReconcileModel::refill() {
    beginResetModel();
    arrange();
    endResetModel();
}

void ReconcileModel::setSearch(const QString& text) {
    // Folded once here, so each row test in arrange is a plain contains on folded text.
    search_ = text.trimmed().toCaseFolded();
    refill();
}

// Every row's texts as shown, case-folded, made at the first search: writing out each amount and date
// again at every keystroke took a fifth of a second at 100,000 rows.
void ReconcileModel::makeSearchTexts() {
    const auto& rows = reconciler_.rows();
    // The cache is reused while the row count is unchanged, and reload empties it when rows are
    // read again.
    if (searchTexts_.size() == rows.size()) {
        return;
    }
    searchTexts_.clear();
    searchTexts_.reserve(rows.size());
    for (const Row& r : rows) {
        QString all;
        for (int c = Date; c < ColumnCount; ++c) {
            all += text(r, c);
            // The tab between columns keeps a search text without a tab from matching across two
            // columns.
            all += QLatin1Char('\t');
        }
        searchTexts_.push_back(all.toCaseFolded());
    }
}

void ReconcileModel::tickShown(bool ticked) {
    for (std::size_t row : shown_) {
        reconciler_.setTicked(row, ticked);
    }
    // One signal over the whole shown range covers every tick changed, and none is sent when no
    // row is shown.
    if (!shown_.empty()) {
        emit dataChanged(index(0, Tick), index(rowCount() - 1, Tick), {Qt::CheckStateRole});
    }
    emit ticksChanged();
}

void ReconcileModel::toggle(int viewRow) {
    const QModelIndex i = index(viewRow, Tick);
    // Going through setData makes toggle send the same signals as a click.
    setData(i, reconciler_.rows()[rowAt(viewRow)].ticked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}

int ReconcileModel::viewRowOf(std::size_t row) const {
    // Linear in the number of rows shown.
    const auto it = std::find(shown_.begin(), shown_.end(), row);
    return it == shown_.end() ? -1 : int(it - shown_.begin());
}

void ReconcileModel::arrange() {
    const auto& rows = reconciler_.rows();
    shown_.clear();
    shown_.reserve(rows.size());
    if (!search_.isEmpty()) {
        makeSearchTexts();
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // An empty search shows every row and never builds the cache.
        if (search_.isEmpty() || searchTexts_[i].contains(search_)) {
            shown_.push_back(i);
        }
    }
    const int column = sortColumn_;
    const bool down = sortOrder_ == Qt::DescendingOrder;
    // The stable sort keeps rows that compare equal in the reconciler's order. Descending swaps
    // the arguments instead of reversing the list, so ties keep that order too.
    std::stable_sort(shown_.begin(), shown_.end(), [&](std::size_t a, std::size_t b) {
        return down ? before(rows[b], rows[a], column) : before(rows[a], rows[b], column);
    });
}

} // namespace tv::reconcile
