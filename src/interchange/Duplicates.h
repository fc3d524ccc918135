#pragma once

#include "interchange/StagedRow.h"

#include <QLocale>
#include <vector>

namespace tv::db {
class Database;
}

namespace tv {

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
// row at most, the nearest in date. Matched rows are unticked and named in duplicateOf.
void markDuplicates(std::vector<StagedRow>& rows, const std::vector<RegisterCandidate>& candidates,
                    const QLocale& locale = QLocale());

} // namespace tv
