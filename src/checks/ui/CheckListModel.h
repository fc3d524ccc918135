#pragma once

#include "checks/CheckPrinting.h"

#include <QAbstractTableModel>

namespace tv::checks {

// Which rows the list shows by their printed mark; the numbers are those of "PrintChecksFilter".
enum class ListFilter { All = 0, Unprinted = 1, Printed = 2 };

// The Print Checks list: every check of the file with its tick, of which the filter shows some, in
// the order of the last title clicked.
class CheckListModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Select, Printed, Date, CheckNo, Payee, Amount, ColumnCount };

    explicit CheckListModel(QObject* parent = nullptr);

    // A new list: every tick cleared, the order and filter kept.
    void setRows(std::vector<CheckListRow> rows);
    void setFilter(ListFilter filter);
    ListFilter filter() const { return filter_; }
    // A title click: descending, unless the list is already in that column's descending order.
    void sortByTitle(int column);
    int sortColumn() const { return sortColumn_; }
    bool descending() const { return descending_; }

    const CheckListRow& rowAt(int shown) const;
    // The row the filter shows for the transaction, or -1.
    int shownRowOf(const QString& registerId) const;
    void toggle(int shown);
    // Ticks or clears every row the filter shows.
    void setAllTicks(bool on);
    // The rows just printed: marked, their ticks kept, the filter applied again.
    void setPrinted(const QStringList& registerIds);
    // The ticked rows the filter shows, in the list's order.
    QStringList tickedShown() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    void arrange();
    bool less(const CheckListRow& a, const CheckListRow& b) const;

    std::vector<CheckListRow> rows_;
    std::vector<std::size_t> shown_;
    ListFilter filter_ = ListFilter::Unprinted;
    int sortColumn_ = CheckNo;
    bool descending_ = false;
};

} // namespace tv::checks
