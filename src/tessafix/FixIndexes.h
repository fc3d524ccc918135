#pragma once

#include <QCoreApplication>
#include <functional>

namespace tv::db {
class Database;
}

namespace tv::tessafix {

class UtilitySession;

// "Fix Indexes": after a backup, every table present gets the columns it lacks, its old column
// names changed to the present ones, its indexes made again and version 4.9, in one transaction.
class FixIndexes {
    Q_DECLARE_TR_FUNCTIONS(FixIndexes)
public:
    explicit FixIndexes(UtilitySession& session) : s_(session) {}
    void run();

    // The work without the questions and the backup; `progress` is told 7, 14, ... 100, one value
    // after each of the fourteen tables.
    static void fix(db::Database& db, const std::function<void(int)>& progress = {});

private:
    UtilitySession& s_;
};

} // namespace tv::tessafix
