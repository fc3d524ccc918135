#pragma once

#include "ledger/SchemaGaps.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace tv::db {
class Database;
}

namespace tv::backup {

// Both programs find and fill what a database lacks of the program's tables and columns.
using tv::fillSchemaGaps;
using tv::findSchemaGaps;
using tv::SchemaGaps;

// A stored value that cannot be read as its field's type: text in an amount, an amount past
// 99,999,999.9999, a date or time that is not one, a check number that is not a number.
struct UnreadableValue {
    QString table;
    QString key; // the row's identifier (first field)
    QString field;
    QString stored; // the value as the database holds it, as text
    QString row;    // how the user finds the row: a transaction's date, payee and file
};
std::vector<UnreadableValue> findUnreadableValues(db::Database& db);

// Told the share done (0..1) and a status text ("Repairing n%").
using RepairProgress = std::function<void(double done, const QString& status)>;

struct RepairReport {
    QString backupCopy;            // the copy of the database taken before anything changed
    QStringList integrityProblems; // what the integrity check found, before the repair
    SchemaGaps created;            // tables and columns made again
    QStringList tableErrors;       // one message per table the engine could not rebuild
    std::vector<UnreadableValue> unreadable;
};

// Repairs the data folder's database with its own connection (the caller has closed or keeps no
// write transaction on it): a backup copy first, then every table found is reindexed, the database
// vacuumed, the two schema repairs run, missing tables and columns made again, unreadable values
// listed. Throws db::DbError when the database cannot be opened or copied.
RepairReport repairDataFolder(const QString& dataFolder, const RepairProgress& progress = {});

// The report for the user; empty when the repair found nothing to tell.
QString describeRepair(const RepairReport& report);

} // namespace tv::backup
