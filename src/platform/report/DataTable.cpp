#include "platform/report/DataTable.h"

namespace tv::report {

void DataTable::addRow(std::vector<QVariant> row) {
    row.resize(columns_.size());
    rows_.push_back(std::move(row));
}

const QVariant* TableRows::next() {
    return at_ < table_.rowCount() ? table_.row(at_++).data() : nullptr;
}

CallbackRows::CallbackRows(std::vector<Column> columns, Fill fill)
    : columns_(std::move(columns)), fill_(std::move(fill)) {}

const QVariant* CallbackRows::next() {
    current_ = 1 - current_;
    auto& row = rows_[current_];
    row.assign(columns_.size(), QVariant());
    if (!fill_(row)) {
        return nullptr;
    }
    row.resize(columns_.size());
    return row.data();
}

} // namespace tv::report
