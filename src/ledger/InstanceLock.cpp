#include "ledger/InstanceLock.h"

#include "ledger/Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QThread>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace tv {

namespace {

constexpr int kRetryMs = 50;

int openLockFile(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0 && errno == EACCES) {
        // A folder the user may read but not write: a shared lock file still serialises.
        fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    }
    return fd;
}

} // namespace

InstanceLock::InstanceLock(const QString& dataFolder, const QString& what)
    : path_(pathIn(dataFolder)), what_(what) {
    if (!QDir(dataFolder).exists()) {
        madeFolder_ = QDir().mkpath(dataFolder);
        makePrivateFolder(dataFolder);
    }
    fd_ = openLockFile(path_);
}

InstanceLock::~InstanceLock() {
    if (fd_ < 0) {
        return;
    }
    if (acquired_) {
        // Nobody holds it now; the file stays, an empty one names nobody.
        if (::ftruncate(fd_, 0) != 0) {
            errno = 0;
        }
    }
    ::close(fd_);
    // A folder made only to hold the lock (the user declined to create data there) is not left behind.
    const QDir folder = QFileInfo(path_).dir();
    if (acquired_ && madeFolder_ &&
        folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot) == QStringList{fileName()}) {
        QFile::remove(path_);
        QDir().rmdir(folder.path());
    }
}

QString InstanceLock::pathIn(const QString& dataFolder) {
    return QDir(dataFolder).filePath(fileName());
}

bool InstanceLock::tryOnce() {
    if (fd_ < 0) {
        // No lock file can be made in a folder nobody can write: nobody can write the data either.
        acquired_ = !QFileInfo(path_).exists();
        return acquired_;
    }
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EINTR) {
            return false;
        }
    }
    acquired_ = true;
    writeHolder();
    return true;
}

bool InstanceLock::acquire(int waitMs) {
    if (acquired_ || tryOnce()) {
        return true;
    }
    for (int waited = 0; waited < waitMs; waited += kRetryMs) {
        QThread::msleep(kRetryMs);
        if (tryOnce()) {
            return true;
        }
    }
    return false;
}

void InstanceLock::writeHolder() {
    const QByteArray text = QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
                            QSysInfo::machineHostName().toUtf8() + '\n' + what_.toUtf8() + '\n';
    if (::ftruncate(fd_, 0) != 0 || ::pwrite(fd_, text.constData(), size_t(text.size()), 0) < 0) {
        errno = 0; // a read-only lock file names nobody; the lock holds all the same
    }
}

std::optional<LockHolder> InstanceLock::holder() const {
    QFile f(path_);
    if (!f.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QList<QByteArray> lines = f.read(4096).split('\n');
    if (lines.size() < 3 || lines[0].toLongLong() <= 0) {
        return std::nullopt;
    }
    return LockHolder{lines[0].toLongLong(), QString::fromUtf8(lines[1]), QString::fromUtf8(lines[2])};
}

QString alreadyRunningText() {
    return QCoreApplication::translate("InstanceLock", "Tessavorn is already running!");
}

QString lockHeldText(const std::optional<LockHolder>& holder) {
    if (!holder || holder->isWindow()) {
        return QCoreApplication::translate(
            "InstanceLock", "Tessavorn is running with the data open; close it and try again.");
    }
    return QCoreApplication::translate(
               "InstanceLock", "Another command (%1, process %2 on %3) is writing to the data folder; "
                               "try again when it has finished.")
        .arg(holder->what)
        .arg(holder->pid)
        .arg(holder->host);
}

} // namespace tv
