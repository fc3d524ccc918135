#pragma once

#include "platform/zip/Zip.h"

#include <QDate>
#include <QString>

namespace tv::db {
class Database;
}

namespace tv::backup {

// The file a backup archive holds: the database under its own name.
inline const QString kDatabaseEntry = QStringLiteral("tessavorn.db");

// "<folder>/<stem>_<n>.zip" with the first n from 1 that names no file yet.
QString numberedArchiveName(const QString& folder, const QString& stem);
// "<folder>/tessavorn<yyyymmdd>_<n>.zip".
QString proposedArchiveName(const QString& folder, const QDate& today);

// A consistent copy of the open database at `target`, taken with SQLite's online backup while the
// program keeps its connection; the copy is its owner's alone. Throws db::DbError.
void snapshotDatabase(db::Database& db, const QString& target);

// Writes the archive of the database's snapshot, whole or not at all. Throws db::DbError,
// zip::ZipError or zip::ZipCancelled.
void backupDatabase(db::Database& db, const QString& archive, const zip::ZipProgress& progress = {});

} // namespace tv::backup
