#include "backup/Restore.h"

#include "backup/Backup.h"
#include "ledger/DataVersion.h"
#include "ledger/Folders.h"
#include "ledger/InstanceLock.h"
#include "platform/prompt/ErrorLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <sqlite3.h>
#include <unistd.h>

namespace tv::backup {

namespace {

const QString kStagingPrefix = QStringLiteral(".tessavorn-restore-");
// Inside a staging folder: the process id of the restore that fills it.
const QString kOwnerFile = QStringLiteral(".tessavorn-owner");

std::function<void(const QString&)>& syncObserver() {
    static std::function<void(const QString&)> observer;
    return observer;
}

bool processAlive(qint64 pid) {
    return pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
}

// A staging folder whose restore still runs; one without an owner was left by a kill.
bool ownedByLiveProcess(const QString& staging) {
    QFile owner(QDir(staging).filePath(kOwnerFile));
    if (!owner.open(QIODevice::ReadOnly)) {
        return false;
    }
    bool ok = false;
    const qint64 pid = owner.readAll().trimmed().toLongLong(&ok);
    return ok && processAlive(pid);
}

// A journal beside a staged database belongs to another file: applied to this one it would damage it.
const QStringList kSideFiles = {QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")};

bool isOlderTableFile(const QString& name) {
    const QString suffix = QFileInfo(name).suffix().toLower();
    return suffix == QLatin1String("dat") || suffix == QLatin1String("idx") || suffix == QLatin1String("blb");
}

// Empty when the file is a database that opens, passes its integrity check and holds a register.
QString databaseProblem(const QString& path) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    QString problem;
    if (rc == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        rc = sqlite3_prepare_v2(db, "PRAGMA integrity_check(1)", -1, &st, nullptr);
        if (rc == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            problem = text && qstrcmp(text, "ok") == 0 ? QString() : QString::fromUtf8(text);
        } else {
            problem = QString::fromUtf8(sqlite3_errmsg(db));
        }
        sqlite3_finalize(st);
        if (problem.isEmpty()) {
            rc = sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_schema WHERE type='table' AND name='register'",
                                    -1, &st, nullptr);
            if (rc != SQLITE_OK || sqlite3_step(st) != SQLITE_ROW) {
                problem = QCoreApplication::translate("tv::backup::Restore", "it holds no register");
            }
            sqlite3_finalize(st);
        }
        if (problem.isEmpty()) {
            if (const QString version = newerDataVersion(db); !version.isEmpty()) {
                sqlite3_close(db);
                throw RestoreRefused(newerBackupMessage(version));
            }
        }
    } else {
        problem = QString::fromUtf8(sqlite3_errmsg(db));
    }
    sqlite3_close(db);
    return problem;
}

// One call for a whole folder: of a staging folder it writes every file's bytes (the file system's,
// which the folder shares with the data folder), of the data folder its renames.
void flushToDisk(const QString& folder, bool wholeFileSystem) {
    if (syncObserver()) {
        syncObserver()(folder);
    }
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        wholeFileSystem ? ::syncfs(fd) : ::fsync(fd);
        ::close(fd);
    }
}

// A journal left by a program that was killed belongs to the old database: it is rolled back into
// that database (which opening does) and never left to be applied to the new one.
void settleOldDatabase(const QString& dbPath) {
    if (QFileInfo::exists(dbPath)) {
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(QFile::encodeName(dbPath).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) ==
            SQLITE_OK) {
            sqlite3_exec(db, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr);
        }
        sqlite3_close(db);
    }
    for (const QString& side : kSideFiles) {
        QFile::remove(dbPath + side);
    }
}

} // namespace

StagedRestore::StagedRestore(QString staging, QString dataFolder)
    : staging_(std::move(staging)), dataFolder_(std::move(dataFolder)) {}

StagedRestore::StagedRestore(StagedRestore&& other) noexcept
    : staging_(std::move(other.staging_)), dataFolder_(std::move(other.dataFolder_)),
      files_(std::move(other.files_)) {
    other.staging_.clear();
}

StagedRestore::~StagedRestore() {
    if (!staging_.isEmpty()) {
        QDir(staging_).removeRecursively();
    }
}

QString StagedRestore::makeStagingFolder(const QString& dataFolder) {
    if (!makePrivateFolder(dataFolder)) {
        throw RestoreRefused(
            QCoreApplication::translate("tv::backup::Restore", "The data folder %1 cannot be made.")
                .arg(QDir::toNativeSeparators(dataFolder)));
    }
    QTemporaryDir dir(QDir(dataFolder).filePath(kStagingPrefix + QStringLiteral("XXXXXX")));
    if (!dir.isValid()) {
        throw RestoreRefused(
            QCoreApplication::translate("tv::backup::Restore", "The data folder %1 cannot be written.")
                .arg(QDir::toNativeSeparators(dataFolder)));
    }
    dir.setAutoRemove(false);
    QFile owner(QDir(dir.path()).filePath(kOwnerFile));
    if (owner.open(QIODevice::WriteOnly)) {
        owner.write(QByteArray::number(QCoreApplication::applicationPid()));
    }
    return dir.path();
}

StagedRestore StagedRestore::fromArchive(const QString& archive, const QString& dataFolder,
                                         const zip::ZipProgress& progress) {
    StagedRestore staged(makeStagingFolder(dataFolder), dataFolder);
    zip::extractArchive(archive, staged.staging_, progress);
    staged.check();
    return staged;
}

StagedRestore StagedRestore::fromFolder(const QString& stagingFolder, const QString& dataFolder) {
    StagedRestore staged(stagingFolder, dataFolder);
    staged.check();
    return staged;
}

void StagedRestore::check() {
    QDir dir(staging_);
    for (const QString& side : kSideFiles) {
        dir.remove(kDatabaseEntry + side);
    }
    // A lock file in an archive would replace the one its holder has open, and let a second writer in.
    dir.remove(InstanceLock::fileName());
    files_ = dir.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    files_.removeAll(kOwnerFile);
    if (!files_.contains(kDatabaseEntry)) {
        if (std::any_of(files_.cbegin(), files_.cend(), isOlderTableFile)) {
            throw RestoreRefused(QCoreApplication::translate(
                "tv::backup::Restore", "The backup holds data files of an older version (.dat, .idx, .blb), "
                                       "which Tessavorn cannot read. Nothing was restored."));
        }
        throw RestoreRefused(
            QCoreApplication::translate("tv::backup::Restore",
                                        "The backup holds no Tessavorn database (%1). Nothing was restored.")
                .arg(kDatabaseEntry));
    }
    const QString problem = databaseProblem(dir.filePath(kDatabaseEntry));
    if (!problem.isEmpty()) {
        throw RestoreRefused(
            QCoreApplication::translate(
                "tv::backup::Restore", "The database in the backup cannot be used: %1. Nothing was restored.")
                .arg(problem));
    }
    // The database goes last: until it is in place the old one is whole.
    files_.removeAll(kDatabaseEntry);
    files_.append(kDatabaseEntry);
}

void StagedRestore::keepOld(const QStringList& names) {
    for (const QString& name : names) {
        files_.removeAll(name);
    }
}

void StagedRestore::commit() {
    QDir data(dataFolder_);
    flushToDisk(staging_, true);
    for (const QString& name : std::as_const(files_)) {
        const QString from = QDir(staging_).filePath(name);
        const QString to = data.filePath(name);
        if (name == kDatabaseEntry) {
            settleOldDatabase(to);
        }
        QFile::setPermissions(from, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0) {
            throw RestoreRefused(
                QCoreApplication::translate("tv::backup::Restore", "%1 cannot be replaced: %2")
                    .arg(QDir::toNativeSeparators(to), QString::fromLocal8Bit(strerror(errno))));
        }
    }
    flushToDisk(dataFolder_, false);
}

void removeStaleStaging(const QString& dataFolder) {
    const QDir data(dataFolder);
    for (const QString& name :
         data.entryList({kStagingPrefix + u'*'}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (!ownedByLiveProcess(data.filePath(name))) {
            QDir(data.filePath(name)).removeRecursively();
        }
    }
}

bool isStagingOwnFile(const QString& name) {
    return name == kOwnerFile;
}

void setSyncObserver(std::function<void(const QString&)> observer) {
    syncObserver() = std::move(observer);
}

} // namespace tv::backup
