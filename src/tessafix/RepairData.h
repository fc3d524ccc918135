#pragma once

#include <QCoreApplication>
#include <QStringList>

namespace tv::db {
class Database;
}
namespace tv::backup {
struct RepairReport;
}

namespace tv::tessafix {

class UtilitySession;

// "Repair Data": missing tables made, a backup, the upgrade of older tables as far as the data
// utility takes them, the clean-ups, and the repair of every table.
class RepairData {
    Q_DECLARE_TR_FUNCTIONS(RepairData)
public:
    explicit RepairData(UtilitySession& session) : s_(session) {}
    void run();

    // Makes every table of the layout the database lacks, empty, at version 4.6 (the register at
    // 4.8), in one transaction. Returns their names.
    static QStringList createMissingTables(db::Database& db);
    // The register's old Select column becomes Tag and the register goes back to version 4.0, so that
    // the upgrade's first two register steps run again; then the upgrade up to those steps and the
    // clean-ups. The error of the first statement is the one thing said.
    void upgrade(db::Database& db);
    // What the repair found and did, for the user; empty when there is nothing to say.
    static QString reportText(const backup::RepairReport& report);

    // The repair of every table with the connection closed; its table errors are shown one by one.
    static void repairTables(UtilitySession& session);

private:
    UtilitySession& s_;
};

} // namespace tv::tessafix
