#include "ledger/DataVersion.h"

#include <QCoreApplication>
#include <sqlite3.h>

namespace tv {

namespace {

// The highest table version this program writes is 4.x; the file format number it never sets.
constexpr int kHighestMajor = 4;
constexpr int kHighestFileFormat = 0;

// A failed prepare or step leaves 0, which is read as not newer.
int pragmaUserVersion(sqlite3* handle) {
    sqlite3_stmt* st = nullptr;
    int value = 0;
    if (sqlite3_prepare_v2(handle, "PRAGMA user_version", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW) {
        value = sqlite3_column_int(st, 0);
    }
    // `sqlite3_finalize` on a null statement does nothing, so this runs whether or not the prepare
    // succeeded.
    sqlite3_finalize(st);
    return value;
}

// "major.minor" of the newest table version above ours; empty when none is.
QString newestTableVersion(sqlite3* handle) {
    sqlite3_stmt* st = nullptr;
    QString version;
    // With rows 4.2, 5.1 and 6.0 the query returns 6.0; rows with major 4 or lower never match.
    if (sqlite3_prepare_v2(handle,
                           "SELECT Major, Minor FROM tv_user_version WHERE Major > ?1 "
                           "ORDER BY Major DESC, Minor DESC LIMIT 1",
                           -1, &st, nullptr) == SQLITE_OK) {
        sqlite3_bind_int(st, 1, kHighestMajor);
        if (sqlite3_step(st) == SQLITE_ROW) {
            version = QStringLiteral("%1.%2").arg(sqlite3_column_int(st, 0)).arg(sqlite3_column_int(st, 1));
        }
    }
    sqlite3_finalize(st); // a database without the version table is older, not newer
    return version;
}

} // namespace

QString newerDataVersion(sqlite3* handle) {
    const QString tables = newestTableVersion(handle);
    if (!tables.isEmpty()) {
        return tables;
    }
    const int format = pragmaUserVersion(handle);
    // For example, a user_version of 3 returns "3", and 0 returns empty.
    return format > kHighestFileFormat ? QString::number(format) : QString();
}

QString newerDataMessage(const QString& version) {
    return QCoreApplication::translate("DataVersion", "The checkbook database was made by a newer version of "
                                                      "Tessavorn (%1); this version cannot read it.")
        .arg(version);
}

QString newerBackupMessage(const QString& version) {
    return QCoreApplication::translate("DataVersion",
                                       "The backup was made by a newer version of Tessavorn "
                                       "(%1); this version cannot read it. Nothing was restored.")
        .arg(version);
}

void refuseNewerData(sqlite3* handle) {
    // An empty result means this program can read the database.
    if (const QString version = newerDataVersion(handle); !version.isEmpty()) {
        throw NewerDataError(newerDataMessage(version));
    }
}

} // namespace tv
