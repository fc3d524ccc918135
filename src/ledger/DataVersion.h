#pragma once

#include <QString>
#include <stdexcept>

struct sqlite3;

namespace tv {

// A database written by a later version of the program, which this one must not read or change.
class NewerDataError : public std::runtime_error {
public:
    explicit NewerDataError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};

// The version ("5.99") of the program that wrote the database, when it is newer than this one;
// empty when this program can read it.
QString newerDataVersion(sqlite3* handle);

// "The checkbook database was made by a newer version of Tessavorn (5.99); ..."
QString newerDataMessage(const QString& version);
// The same, of a backup, ending in "Nothing was restored."
QString newerBackupMessage(const QString& version);

// Throws NewerDataError when the database was written by a newer version.
void refuseNewerData(sqlite3* handle);

} // namespace tv
