#pragma once

#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

namespace tv::report {

struct Column {
    QString name;
    int decimals = 0; // an integer in this column counts units of 10^-decimals (money: 4)
};

// Where a report's rows come from, one at a time.
class RowSource {
public:
    virtual ~RowSource() = default;
    virtual const std::vector<Column>& columns() const = 0;
    // The next row, one value per column, or nullptr at the end. A row stays valid through the
    // following call: group footers print the previous row's values.
    virtual const QVariant* next() = 0;
};

// Rows held in memory.
class DataTable {
public:
    DataTable() = default;
    explicit DataTable(std::vector<Column> columns) : columns_(std::move(columns)) {}

    const std::vector<Column>& columns() const { return columns_; }
    void addColumn(Column column) { columns_.push_back(std::move(column)); }
    // Short rows are filled with nulls.
    void addRow(std::vector<QVariant> row);
    void reserve(std::size_t rows) { rows_.reserve(rows); }
    std::size_t rowCount() const { return rows_.size(); }
    const std::vector<QVariant>& row(std::size_t i) const { return rows_[i]; }

private:
    std::vector<Column> columns_;
    std::vector<std::vector<QVariant>> rows_;
};

// Reads a DataTable from its first row; the table must outlive the reader.
class TableRows : public RowSource {
public:
    explicit TableRows(const DataTable& table) : table_(table) {}
    const std::vector<Column>& columns() const override { return table_.columns(); }
    const QVariant* next() override;

private:
    const DataTable& table_;
    std::size_t at_ = 0;
};

// Rows handed over by a callback that fills the row and returns false at the end.
class CallbackRows : public RowSource {
public:
    using Fill = std::function<bool(std::vector<QVariant>& row)>;
    CallbackRows(std::vector<Column> columns, Fill fill);
    const std::vector<Column>& columns() const override { return columns_; }
    const QVariant* next() override;

private:
    std::vector<Column> columns_;
    Fill fill_;
    std::vector<QVariant> rows_[2]; // the current row and the one before it
    int current_ = 0;
};

} // namespace tv::report
