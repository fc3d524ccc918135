#pragma once

#include "interchange/StagedRow.h"

#include <QHash>
#include <QLocale>
#include <unordered_map>
#include <vector>

namespace tv::db {
class Database;
}

namespace tv {

class StagingTable;

// A transaction already in the checkbook file, as far as matching needs it.
struct RegisterCandidate {
    QDate date;
    Money amount;
    bool expense = false;
    std::optional<qint64> checkNo;
    QString payee;
};

// Every transaction of the file, read in one query.
std::vector<RegisterCandidate> registerCandidates(db::Database& db, const QString& fileId);

// A staged row repeats a transaction of the file when both have the same amount and direction,
// their dates lie at most three days apart, and their check numbers agree (when both have one) or
// else their payees read the same without regard to case. Each transaction answers for one staged
// row at most, the nearest in date.
class DuplicateMatcher {
public:
    DuplicateMatcher(std::vector<RegisterCandidate> candidates, const QLocale& locale);

    // The transaction a row repeats ("date  payee"); nothing when none. Rows are asked in the order
    // of their dates and reading order, so that each transaction stays with the earliest row near it.
    std::optional<QString> match(const StagedRow& row);

private:
    struct Key {
        qint64 raw;
        bool expense;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const noexcept;
    };

    std::vector<RegisterCandidate> candidates_;
    QLocale locale_;
    QString format_;
    // Per amount and direction: julian day and candidate index, ordered by day.
    std::unordered_map<Key, std::vector<std::pair<qint64, std::size_t>>, KeyHash> buckets_;
    std::vector<bool> taken_;
    QHash<qint64, QString> dateTexts_; // formatting a date is slow next to matching it
};

// Unticks the rows that repeat a transaction and names it in duplicateOf.
void markDuplicates(std::vector<StagedRow>& rows, const std::vector<RegisterCandidate>& candidates,
                    const QLocale& locale = QLocale());
// The same over the rows staged, which are never all held at once.
void markDuplicates(StagingTable& staging, const std::vector<RegisterCandidate>& candidates,
                    const QLocale& locale = QLocale());

} // namespace tv
