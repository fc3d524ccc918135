#pragma once

#include "ledger/Money.h"

#include <QString>
#include <optional>
#include <vector>

namespace tv::db {
class Database;
}

namespace tv {

class Prompter;

struct SplitRow {
    QString splitId, registerId, categoryId, subcategoryId;
    QString category, subcategory; // names, for the list
    QString description1, description2, description3;
    std::optional<Money> amount;
    bool tax = false;
};

// The parts of one transaction, in identifier order, with their category names.
std::vector<SplitRow> listSplits(db::Database& db, const QString& registerId);
std::optional<SplitRow> loadSplit(db::Database& db, const QString& splitId);
// A new split of the transaction: new identifier, an empty amount stored as 0. Returns its identifier.
QString addSplit(db::Database& db, SplitRow split);
void updateSplit(db::Database& db, const SplitRow& split);
// Asks "Delete selected Split Detail?" first; true when deleted.
bool deleteSplit(db::Database& db, const QString& splitId, Prompter& prompter);
// Exchanges the identifiers of two splits; returns the moved split's new identifier.
QString exchangeSplits(db::Database& db, const QString& moving, const QString& neighbour);

} // namespace tv
