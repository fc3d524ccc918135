#pragma once

#include "ledger/Money.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace tv::db {
class Database;
}

namespace tv {

struct UserRecord {
    QString userId;
    QString name;
    QString password; // as stored: empty means no password
    QString fileId;
};

struct FileRecord {
    QString fileId;
    QString userId;
    QString fileName;
    QDate fileDate;
    Money beginBal;
    Money balance;
};

std::vector<UserRecord> allUsers(db::Database& db);
std::optional<UserRecord> userById(db::Database& db, const QString& userId);
// A user's files in name order, without regard to case.
std::vector<FileRecord> filesOfUser(db::Database& db, const QString& userId);
std::optional<FileRecord> fileById(db::Database& db, const QString& fileId);
// Inserts the row with a new identifier, which it writes back into the record.
void insertFile(db::Database& db, FileRecord& file);
void storeUserFile(db::Database& db, const QString& userId, const QString& fileId);

} // namespace tv
