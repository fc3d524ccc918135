#pragma once

#include "interchange/StagedRow.h"

#include <functional>
#include <memory>

namespace tv::db {
class Database;
}

namespace tv {

// The staging table "import" in the attached "Memory" database: the rows one reader staged, in
// the order of ImportDate and ImportID, with their ticks. Dropped when this object goes.
class StagingTable {
public:
    explicit StagingTable(db::Database& db);
    ~StagingTable();
    StagingTable(const StagingTable&) = delete;
    StagingTable& operator=(const StagingTable&) = delete;

    // Replaces whatever was staged before, in one transaction.
    void store(const StagedImport& staged);
    // The same a row at a time, as a reader hands them over: `begin` drops what was staged, the
    // rows added are kept only once `commit` names their layout, and `drop` keeps none.
    void begin();
    void add(StagedRow row);
    void commit(const StagingLayout& layout);
    void drop() noexcept;

    const StagingLayout& layout() const { return layout_; }
    // The rows in the order of the date index (date, then reading order); none before the first store.
    std::vector<StagedRow> rows() const;
    // The same rows one at a time, for a caller that need not hold them all.
    void forEachRow(const std::function<void(StagedRow&)>& visit) const;
    qint64 selectedCount() const;
    // The rows that seem to repeat a transaction of the register.
    qint64 duplicateCount() const;
    void setSelected(qint64 importId, bool selected);
    void setAllSelected(bool selected);
    // Unticks the rows that repeat a transaction of the register and names it beside each, in one
    // transaction.
    void markDuplicates(const std::vector<std::pair<qint64, QString>>& duplicateOf);

private:
    struct Writer;

    db::Database& db_;
    std::unique_ptr<Writer> writer_;
    StagingLayout layout_;
    bool stored_ = false;
};

} // namespace tv
