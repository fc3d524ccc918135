#include "ledger/InstanceLock.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace tv {

InstanceLock::InstanceLock(const QString& folder, const QString& programName)
    : lock_(std::make_unique<QLockFile>(QDir(folder).filePath(programName + QStringLiteral(".lock")))) {
    QDir().mkpath(folder);
    // Age alone must never make a live copy's lock stale; a dead owner's lock still is.
    lock_->setStaleLockTime(0);
    acquired_ = lock_->tryLock(0);
}

QString alreadyRunningText() {
    return QCoreApplication::translate("InstanceLock", "Tessavorn is already running!");
}

QString InstanceLock::defaultFolder() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) {
        folder = QDir::tempPath();
    }
    return folder;
}

} // namespace tv
