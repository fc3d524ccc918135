#pragma once

#include "register/BalanceEngine.h"
#include "register/ColumnList.h"
#include "register/MainSettings.h"
#include "register/RegisterRow.h"
#include "register/RegisterView.h"

#include <QAbstractTableModel>
#include <QLocale>
#include <functional>
#include <vector>

namespace tv {

using RowFilter = std::function<bool(const RegisterRow&)>;

// What the model's rows were read with; a later command's rows can be merged into them only when
// they are read the same way.
struct RegisterSource {
    QString fileId;
    QString orderByLine;
    QString filterName; // the saved filter asked for, trimmed; empty for none
    bool filterActive = false;
    bool storedDerived = true; // the stored derived values were read
    bool placeable = false;    // the order can place every row in memory
    // Columns whose every stored value orders as it reads: another order on them needs no read.
    ViewColumnSet orderable;
    // The totals the rows' balances end in, once calculated; another filter leaves them as they are.
    std::optional<Totals> totals;
    int unreadableAmounts = 0;
};

// The register grid's model: every row of the view in view order; a filter hides rows without a
// new query. Rows are read-only to the grid; the balance engine fills their derived values.
class RegisterModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit RegisterModel(QObject* parent = nullptr);

    void setColumns(std::vector<GridColumn> columns);
    const std::vector<GridColumn>& columns() const { return columns_; }
    void setRows(std::vector<RegisterRow> rows);
    // The rows with the filter that hides some of them (empty: none) and how they were read.
    void setRows(std::vector<RegisterRow> rows, RowFilter filter, RegisterSource source);
    // Changes the rows in place; the grid sees one reset, also when `change` throws.
    void updateRows(const std::function<void(std::vector<RegisterRow>&)>& change);
    // Hands the rows out (the grid shows none until setRows), so their storage can be refilled.
    std::vector<RegisterRow> takeRows();
    // Hides the rows the filter refuses; an empty filter shows all.
    void setFilter(RowFilter filter);
    // Another filter over the same rows, read as `source` says.
    void refilter(RowFilter filter, RegisterSource source);
    const RowFilter& filter() const { return filter_; }
    const RegisterSource& source() const { return source_; }
    // After a failed merge the rows are read whole again.
    void forgetSource() { source_ = {}; }
    void setSource(RegisterSource source) { source_ = std::move(source); }
    void setColors(const GridColors& colors);
    const GridColors& colors() const { return colors_; }

    const std::vector<RegisterRow>& allRows() const { return rows_; }
    const RegisterRow& rowAt(int visibleRow) const { return rows_[visible_[std::size_t(visibleRow)]]; }
    // The visible row of a transaction, or -1.
    int visibleRowOf(const QString& registerId) const;
    QString fieldAt(int column) const { return columns_[std::size_t(column)].field; }
    int columnOf(const QString& field) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The text a cell shows: dates and times in the user's formats, money in the currency format.
    QString displayText(const RegisterRow& row, const QString& field) const;
    static bool isMoneyField(const QString& field);
    static bool showsUnreadableAmount(const RegisterRow& row, const QString& field);

private:
    void rebuildVisible();

    std::vector<GridColumn> columns_;
    std::vector<RegisterRow> rows_;
    std::vector<std::size_t> visible_;
    RowFilter filter_;
    RegisterSource source_;
    GridColors colors_;
    QLocale locale_;
    QString dateFormat_;
    QString timeFormat_;
};

// The user's time format without seconds, as the register shows times.
QString timeFormatWithoutSeconds(const QLocale& locale);

} // namespace tv
