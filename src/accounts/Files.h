#pragma once

#include "ledger/Records.h"

#include <QString>
#include <optional>
#include <vector>

namespace tv::db {
class Database;
}

namespace tv {

class Clock;

// A user's checkbook files.
class CheckbookFiles {
public:
    CheckbookFiles(db::Database& db, QString userId) : db_(db), userId_(std::move(userId)) {}

    // The file dialog's Ok: fills the defaults, then refuses a name the user already has.
    std::optional<QString> prepare(FileRecord& file, const Clock& clock) const;
    // Inserts a new file (empty identifier) or updates it.
    void save(FileRecord& file) const;
    // Deletes the file with its transactions, their splits, and its reoccurring and due rows.
    void remove(const QString& fileId) const;
    // Each file's balance: its beginning balance plus every transaction except those of pay type
    // "Void"; stored into the file rows. Returns the files in list order with their balances.
    std::vector<FileRecord> computeBalances() const;

private:
    db::Database& db_;
    QString userId_;
};

// The refusal of a name the user already has.
QString duplicateFileNameText();

} // namespace tv
