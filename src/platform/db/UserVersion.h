#pragma once

#include <QString>
#include <optional>

namespace tv::db {

class Database;

// The (major, minor) user version that each table carries.
struct UserVersion {
    int major = 0;
    int minor = 0;
    friend bool operator==(const UserVersion&, const UserVersion&) = default;
};

// Kept in a small table of the engine layer, one row per table.
std::optional<UserVersion> readUserVersion(Database& db, const QString& table);
void writeUserVersion(Database& db, const QString& table, UserVersion version);

} // namespace tv::db
