#pragma once

#include <QCoreApplication>
#include <functional>

namespace tv::db {
class Database;
}

namespace tv::tessafix {

class UtilitySession;

// "Update Primary Keys": the tables repaired, then every row of every table given a new
// identifier, and every reference to it in the other tables changed with it.
class UpdatePrimaryKeys {
    Q_DECLARE_TR_FUNCTIONS(UpdatePrimaryKeys)
public:
    explicit UpdatePrimaryKeys(UtilitySession& session) : s_(session) {}
    void run();

    // In one transaction, table by table in name order: new identifiers from the batch generator in
    // the order of the old ones (the order rows were made in), and the same change in every column of
    // the other tables named like the key, letter case aside (PayTypeID follows PaytypeID).
    // `progress` is told the share done, 0 to 100.
    static void renumber(db::Database& db, const std::function<void(int)>& progress = {});

private:
    UtilitySession& s_;
};

} // namespace tv::tessafix
