#include "ledger/InstanceLock.h"

#include "ledger/Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QSysInfo>
#include <sys/stat.h>
#include <unistd.h>

namespace tv {

namespace {

// A folder of this user that no other user can write into.
bool ownedPrivately(const QString& folder) {
    struct stat st {};
    return ::stat(QFile::encodeName(folder).constData(), &st) == 0 && S_ISDIR(st.st_mode) &&
           st.st_uid == ::geteuid() && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

bool processOfThisUser(qint64 pid) {
    struct stat st {};
    const QByteArray proc = "/proc/" + QByteArray::number(pid);
    return ::stat(proc.constData(), &st) == 0 && st.st_uid == ::geteuid();
}

} // namespace

InstanceLock::InstanceLock(const QString& folder, const QString& programName)
    : lock_(std::make_unique<QLockFile>(QDir(folder).filePath(programName + QStringLiteral(".lock")))) {
    makePrivateFolder(folder);
    // Age alone must never make a live copy's lock stale; a dead owner's lock still is.
    lock_->setStaleLockTime(0);
    acquired_ = lock_->tryLock(0);
    qint64 pid = 0;
    QString host;
    QString app;
    if (!acquired_ && lock_->getLockInfo(&pid, &host, &app) && host == QSysInfo::machineHostName() &&
        !processOfThisUser(pid)) {
        lock_->removeStaleLockFile();
        acquired_ = lock_->tryLock(0);
    }
}

QString alreadyRunningText() {
    return QCoreApplication::translate("InstanceLock", "Tessavorn is already running!");
}

QString lockFolder(const QString& runtimeFolder, const QString& homeFolder) {
    if (!runtimeFolder.isEmpty() && ownedPrivately(runtimeFolder)) {
        return runtimeFolder;
    }
    const QString own = QDir(homeFolder).filePath(QStringLiteral(".local/state/Tessavorn"));
    makePrivateFolder(own);
    QFile::setPermissions(own, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return own;
}

QString InstanceLock::defaultFolder() {
    return lockFolder(qEnvironmentVariable("XDG_RUNTIME_DIR"), QDir::homePath());
}

} // namespace tv
