/*
 * Builds numbered archive names, takes a point-in-time copy of the open database with SQLite's
 * online backup, and zips that copy. backupDatabase makes a work folder beside the archive, has
 * snapshotDatabase write the copy there under kDatabaseEntry, and passes it to zip::writeArchive.
 * A database failure becomes a zip::ZipError whose text the user sees. The work folder goes with
 * the QTemporaryDir when backupDatabase returns or throws.
 */
#include "backup/Backup.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <sqlite3.h>

namespace tv::backup {

QString proposedArchiveName(const QString& folder, const QDate& today) {
    return numberedArchiveName(folder,
                               QStringLiteral("tessavorn") + today.toString(QStringLiteral("yyyyMMdd")));
}

// Probes n = 1, 2, 3, ... in order, so with "_1.zip" and "_2.zip" already present the result ends
// in "_3.zip".
QString numberedArchiveName(const QString& folder, const QString& stemWithoutNumber) {
    const QString stem = stemWithoutNumber + u'_';
    for (int n = 1;; ++n) {
        const QString name = QDir(folder).filePath(stem + QString::number(n) + QStringLiteral(".zip"));
        if (!QFileInfo::exists(name)) {
            return name;
        }
    }
}

void snapshotDatabase(db::Database& db, const QString& target) {
    // A file left at the target is removed first, so the copy is always written into a new
    // database.
    QFile::remove(target);
    sqlite3* copy = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(target).constData(), &copy,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_backup* b = sqlite3_backup_init(copy, "main", db.handle(), "main");
        // A null backup handle means the destination connection refused it, and its error code is
        // the one reported.
        rc = b ? SQLITE_OK : sqlite3_errcode(copy);
        if (b) {
            // All pages in one step: the copy is of one moment of the database.
            rc = sqlite3_backup_step(b, -1);
            const int finished = sqlite3_backup_finish(b);
            // A step of -1 ends with SQLITE_DONE on success, and then finish's code (SQLITE_OK)
            // decides. Any other step code is kept as the error, though finish still runs to free
            // the handle.
            rc = rc == SQLITE_DONE ? finished : rc;
        }
    }
    // The message must be read before the connection is closed.
    const QString message = copy ? QString::fromUtf8(sqlite3_errmsg(copy)) : QString();
    sqlite3_close(copy);
    // The copy is made readable and writable by its owner alone, even on failure just before it is
    // removed.
    QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (rc != SQLITE_OK) {
        QFile::remove(target);
        throw db::DbError(message, rc, db::DbOperation::Read);
    }
}

void backupDatabase(db::Database& db, const QString& archive, const zip::ZipProgress& progress) {
    QTemporaryDir work(QFileInfo(archive).absolutePath() + QStringLiteral("/.tessavorn-backup-XXXXXX"));
    if (!work.isValid()) {
        throw zip::ZipError(QCoreApplication::translate("tv::backup::Backup", "%1 cannot be written.")
                                .arg(QDir::toNativeSeparators(archive)));
    }
    const QString snapshot = work.filePath(kDatabaseEntry);
    try {
        snapshotDatabase(db, snapshot);
    } catch (const db::DbError& e) {
        // Extended codes keep their primary code in the low byte, so the mask turns any busy or
        // locked variant into SQLITE_BUSY or SQLITE_LOCKED.
        const int code = e.code() & 0xff;
        if (code == SQLITE_BUSY || code == SQLITE_LOCKED) {
            // Nothing was changed, so this is no unsaved change: the copy could not be taken.
            throw zip::ZipError(QCoreApplication::translate("tv::backup::Backup",
                                                            "The backup could not be made: another program "
                                                            "is using the checkbook; close it or try "
                                                            "again.\n\nDetails: %1")
                                    .arg(e.message()));
        }
        // The copy is made beside the archive: a full or read-only disk there is the usual cause.
        throw zip::ZipError(
            QCoreApplication::translate("tv::backup::Backup", "The backup %1 could not be written: %2")
                .arg(QDir::toNativeSeparators(archive), e.message()));
    }
    zip::writeArchive(archive, {snapshot}, progress);
}

} // namespace tv::backup
