#pragma once

#include "interchange/StagedRow.h"

#include <QAbstractTableModel>
#include <QLocale>

namespace tv {

class StagingTable;

// The staged rows as the wizard's grid shows them: the columns the reader filled, in order, with a
// tick box in "Select" whose changes go to the staging table.
class ImportModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ImportModel(StagingTable& staging, QObject* parent = nullptr);

    // Reads the staging table again, as a reader left it.
    void reload();
    StagedColumn columnAt(int column) const { return columns_[std::size_t(column)]; }
    const StagingLayout& layout() const { return layout_; }
    const StagedRow& rowAt(int row) const { return rows_[std::size_t(row)]; }
    void toggle(int row);
    void setAllSelected(bool selected);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    QString text(const StagedRow& r, StagedColumn c) const;

    StagingTable& staging_;
    StagingLayout layout_;
    std::vector<StagedColumn> columns_;
    std::vector<StagedRow> rows_;
    QLocale locale_;
};

} // namespace tv
