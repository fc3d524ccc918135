#include "checks/ui/CheckListModel.h"

#include <QLocale>
#include <algorithm>

namespace tv::checks {

namespace {

// A tie keeps the identifiers ascending, except in the amount's descending order, which turns both.
template <class T> int compare(const T& a, const T& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

} // namespace

CheckListModel::CheckListModel(QObject* parent) : QAbstractTableModel(parent) {}

void CheckListModel::setRows(std::vector<CheckListRow> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    arrange();
    endResetModel();
}

void CheckListModel::setFilter(ListFilter filter) {
    beginResetModel();
    filter_ = filter;
    arrange();
    endResetModel();
}

void CheckListModel::sortByTitle(int column) {
    if (column < Date || column > Amount) {
        return;
    }
    const bool desc = !(column == sortColumn_ && descending_);
    beginResetModel();
    sortColumn_ = column;
    descending_ = desc;
    arrange();
    endResetModel();
}

bool CheckListModel::less(const CheckListRow& a, const CheckListRow& b) const {
    int c = 0;
    switch (sortColumn_) {
    case Date:
        c = compare(a.transDate, b.transDate);
        break;
    case Payee:
        c = QString::compare(a.payee, b.payee, Qt::CaseInsensitive);
        break;
    case Amount:
        c = compare(a.amount.raw(), b.amount.raw());
        break;
    default:
        c = compare(a.checkNo, b.checkNo);
    }
    if (c != 0) {
        return descending_ ? c > 0 : c < 0;
    }
    const int id = compare(a.registerId, b.registerId);
    return descending_ && sortColumn_ == Amount ? id > 0 : id < 0;
}

void CheckListModel::arrange() {
    std::stable_sort(rows_.begin(), rows_.end(),
                     [this](const CheckListRow& a, const CheckListRow& b) { return less(a, b); });
    shown_.clear();
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const bool printed = rows_[i].printed;
        if (filter_ == ListFilter::All || printed == (filter_ == ListFilter::Printed)) {
            shown_.push_back(i);
        }
    }
}

const CheckListRow& CheckListModel::rowAt(int shown) const {
    return rows_[shown_[std::size_t(shown)]];
}

int CheckListModel::shownRowOf(const QString& registerId) const {
    for (std::size_t i = 0; i < shown_.size(); ++i) {
        if (rows_[shown_[i]].registerId == registerId) {
            return int(i);
        }
    }
    return -1;
}

void CheckListModel::toggle(int shown) {
    if (shown < 0 || shown >= rowCount()) {
        return;
    }
    CheckListRow& row = rows_[shown_[std::size_t(shown)]];
    row.selected = !row.selected;
    emit dataChanged(index(shown, Select), index(shown, Select));
}

void CheckListModel::setAllTicks(bool on) {
    if (shown_.empty()) {
        return;
    }
    for (std::size_t i : shown_) {
        rows_[i].selected = on;
    }
    emit dataChanged(index(0, Select), index(rowCount() - 1, Select));
}

void CheckListModel::setPrinted(const QStringList& registerIds) {
    beginResetModel();
    for (CheckListRow& row : rows_) {
        row.printed = row.printed || registerIds.contains(row.registerId);
    }
    arrange();
    endResetModel();
}

QStringList CheckListModel::tickedShown() const {
    QStringList ids;
    for (std::size_t i : shown_) {
        if (rows_[i].selected) {
            ids << rows_[i].registerId;
        }
    }
    return ids;
}

int CheckListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(shown_.size());
}

int CheckListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant CheckListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const CheckListRow& r = rowAt(index.row());
    const int column = index.column();
    if (role == Qt::CheckStateRole && (column == Select || column == Printed)) {
        return (column == Select ? r.selected : r.printed) ? Qt::Checked : Qt::Unchecked;
    }
    if (role == Qt::TextAlignmentRole && (column == CheckNo || column == Amount)) {
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    }
    if (role != Qt::DisplayRole) {
        return {};
    }
    switch (column) {
    case Date:
        return QLocale().toString(r.transDate, QLocale::ShortFormat);
    case CheckNo:
        return r.checkNo ? QVariant(*r.checkNo) : QVariant();
    case Payee:
        return r.payee;
    case Amount:
        return r.amount.toCurrency(QLocale());
    default:
        return {};
    }
}

QVariant CheckListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return {};
    }
    static const char* const titles[] = {QT_TR_NOOP("Select"), QT_TR_NOOP("Printed"),
                                         QT_TR_NOOP("Date"),   QT_TR_NOOP("Check No."),
                                         QT_TR_NOOP("Payee"),  QT_TR_NOOP("Amount")};
    return section >= 0 && section < ColumnCount ? tr(titles[section]) : QVariant();
}

} // namespace tv::checks
