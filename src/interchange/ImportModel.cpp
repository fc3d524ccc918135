/*
 * Presents the staged import rows as a flat Qt table for the wizard's grid. reload copies the
 * layout and every row out of the staging table and keeps only the columns the layout does not
 * hide. data and headerData then answer from those copies, mapping a shown column number back to
 * its StagedColumn through columns_. Tick changes from setData, toggle and setAllSelected go to
 * the staging table first and then to the local copy, so the two agree without another reload.
 */
#include "interchange/ImportModel.h"

#include "interchange/StagingTable.h"
#include "ledger/DateText.h"

namespace tv {

ImportModel::ImportModel(StagingTable& staging, QObject* parent)
    : QAbstractTableModel(parent), staging_(staging) {
    reload();
}

void ImportModel::reload() {
    // The reset brackets let attached views drop their old rows and column count before the copies
    // are replaced.
    beginResetModel();
    layout_ = staging_.layout();
    columns_.clear();
    // Shown columns keep the layout's order and a hidden one is skipped, so a column number here
    // can differ from its StagedColumn value.
    for (const StagedColumn c : layout_.columns) {
        if (!layout_.hidden.contains(c)) {
            columns_.push_back(c);
        }
    }
    rows_ = staging_.rows();
    endResetModel();
}

int ImportModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

int ImportModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(columns_.size());
}

QString ImportModel::text(const StagedRow& r, StagedColumn c) const {
    using C = StagedColumn;
    // An amount is written with '.' and then the locale's decimal mark is put in its place, so a
    // plain 12.50 shows as 12,50 where the mark is a comma; an absent amount shows empty.
    const auto money = [&](const std::optional<Money>& m) {
        return m ? m->toPlainString(2).replace(QLatin1Char('.'), locale_.decimalPoint()) : QString();
    };
    switch (c) {
    case C::Select:
        return {};
    case C::Duplicate:
        return r.duplicateOf.isEmpty() ? QString() : tr("Yes");
    case C::Date:
        return locale_.toString(r.date, shortDateFormat(locale_));
    case C::ClearDate:
        return locale_.toString(r.clearDate, shortDateFormat(locale_));
    case C::Income:
        return money(r.income);
    case C::Expense:
        return money(r.expense);
    default:
        break;
    }
    using T = StagedText;
    // In StagedColumn order from PayType; the three amount and date columns were answered above.
    const std::optional<T> texts[] = {T::PayType,   T::Payee,        T::Payee2,       T::Payee3,
                                      T::Payee4,    T::Memo,         T::Category,     std::nullopt,
                                      std::nullopt, std::nullopt,    T::Note1,        T::Note2,
                                      T::Note3,     T::Description1, T::Description2, T::Description3};
    // The offset from PayType picks the entry, so PayType plus 5 is Memo; the three nullopt places
    // give empty text.
    const auto which = texts[int(c) - int(C::PayType)];
    return which ? r.text(*which) : QString();
}

QVariant ImportModel::data(const QModelIndex& index, int role) const {
    // Rows and columns past the copied ones answer nothing rather than reading outside the
    // vectors.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) {
        return {};
    }
    const StagedRow& r = rows_[std::size_t(index.row())];
    const StagedColumn c = columns_[std::size_t(index.column())];
    switch (role) {
    case Qt::DisplayRole:
        return text(r, c);
    case Qt::CheckStateRole:
        // Only the Select column carries a tick state; the others return an empty variant, so
        // views draw no box there.
        return c == StagedColumn::Select ? QVariant(r.select ? Qt::Checked : Qt::Unchecked) : QVariant();
    case Qt::ToolTipRole:
        return c == StagedColumn::Duplicate && !r.duplicateOf.isEmpty()
                   ? QVariant(tr("Already in the register: %1").arg(r.duplicateOf))
                   : QVariant();
    case Qt::TextAlignmentRole:
        return (c == StagedColumn::Income || c == StagedColumn::Expense)
                   ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                   : QVariant();
    default:
        return {};
    }
}

QVariant ImportModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnCount()) {
        return {};
    }
    return layout_.shownTitle(columns_[std::size_t(section)]);
}

Qt::ItemFlags ImportModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    // The tick box is offered only in the Select column, matching what data and setData accept.
    if (index.isValid() && columns_[std::size_t(index.column())] == StagedColumn::Select) {
        f |= Qt::ItemIsUserCheckable;
    }
    return f;
}

bool ImportModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::CheckStateRole || !index.isValid() ||
        columns_[std::size_t(index.column())] != StagedColumn::Select) {
        return false;
    }
    StagedRow& r = rows_[std::size_t(index.row())];
    const bool selected = value.toInt() == Qt::Checked;
    // The staging table is written before the copy, so a later reload shows the same tick.
    staging_.setSelected(r.importId, selected);
    r.select = selected;
    emit dataChanged(index, index, {Qt::CheckStateRole});
    return true;
}

void ImportModel::toggle(int row) {
    if (row < 0 || row >= rowCount()) {
        return;
    }
    // When Select is hidden, find gives the column count, index() then yields an invalid index,
    // and setData changes nothing.
    const auto select = std::find(columns_.begin(), columns_.end(), StagedColumn::Select) - columns_.begin();
    setData(index(row, int(select)), rows_[std::size_t(row)].select ? Qt::Unchecked : Qt::Checked,
            Qt::CheckStateRole);
}

void ImportModel::setAllSelected(bool selected) {
    staging_.setAllSelected(selected);
    for (StagedRow& r : rows_) {
        r.select = selected;
    }
    if (!rows_.empty()) {
        // One signal covers the whole grid; an empty table sends none, since index(-1, ...) would
        // not be a cell.
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::CheckStateRole});
    }
}

} // namespace tv
