#pragma once

#include <QString>
#include <optional>

namespace tv {

// Who holds a data folder's lock, as its lock file says.
struct LockHolder {
    qint64 pid = 0;
    QString host;
    QString what; // "tessavorn", or "tessavorn-cli import"
    bool isWindow() const { return what == QLatin1String("tessavorn"); }
};

// One writer per data folder: the window for its whole run, a writing command for its command. The
// lock file lives in the data folder itself, so every environment (a desktop login, cron, SSH) finds
// the same one; it is held with flock, so a holder that crashed releases it with its last descriptor.
class InstanceLock {
public:
    // `what` is written into the lock file for whoever waits on it.
    InstanceLock(const QString& dataFolder, const QString& what);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // Tries again until it holds the lock or `waitMs` have passed (0: one try).
    bool acquire(int waitMs = 0);
    bool acquired() const { return acquired_; }
    // What the lock file names while someone else holds it.
    std::optional<LockHolder> holder() const;

    static QString pathIn(const QString& dataFolder);
    // The lock file's name, which a restore never takes from an archive: it belongs to the live folder.
    static QString fileName() { return QStringLiteral("tessavorn.lock"); }

private:
    bool tryOnce();
    void writeHolder();

    QString path_;
    QString what_;
    int fd_ = -1;
    bool acquired_ = false;
    bool madeFolder_ = false;
};

QString alreadyRunningText();
// What a writer that waited in vain says: the window, or another command and its process.
QString lockHeldText(const std::optional<LockHolder>& holder);

} // namespace tv
