/*
 * Keeps a (major, minor) version per table name in the table tv_user_version. Reading returns
 * nothing when that table or the row is missing and never creates the table. Writing creates the
 * table on demand, then inserts the row or overwrites both numbers.
 */
#include "platform/db/UserVersion.h"

#include "platform/db/Database.h"
#include "platform/db/Statement.h"

namespace tv::db {

namespace {

void ensureVersionTable(Database& db) {
    // COLLATE NOCASE on the key makes names that differ only in case share one row.
    db.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS tv_user_version ("
                           "TableName TEXT PRIMARY KEY COLLATE NOCASE, Major INTEGER NOT NULL, "
                           "Minor INTEGER NOT NULL)"));
}

} // namespace

std::optional<UserVersion> readUserVersion(Database& db, const QString& table) {
    // Checked first so that a read never creates the table.
    if (!db.tableExists(QStringLiteral("tv_user_version"))) {
        return std::nullopt;
    }
    Statement st(db, QStringLiteral("SELECT Major, Minor FROM tv_user_version WHERE TableName = :table"));
    st.bind(":table", table);
    if (!st.step()) {
        return std::nullopt;
    }
    return UserVersion{int(st.int64(0)), int(st.int64(1))};
}

void writeUserVersion(Database& db, const QString& table, UserVersion version) {
    ensureVersionTable(db);
    // On a name already present, the upsert replaces both Major and Minor with the new values.
    Statement st(db, QStringLiteral(
                         "INSERT INTO tv_user_version (TableName, Major, Minor) "
                         "VALUES (:table, :major, :minor) "
                         "ON CONFLICT(TableName) DO UPDATE SET Major=excluded.Major, Minor=excluded.Minor"));
    st.bind(":table", table);
    st.bind(":major", version.major);
    st.bind(":minor", version.minor);
    st.run();
}

} // namespace tv::db
