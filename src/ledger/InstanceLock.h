#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

namespace tv {

// Only one copy runs at a time: a lock file named after the program in a folder only the user can
// write. The lock of a copy that died is taken over, and so is one that names another user's
// process: nobody else can stop this user's program from starting.
class InstanceLock {
public:
    InstanceLock(const QString& folder, const QString& programName);
    bool acquired() const { return acquired_; }
    static QString defaultFolder();

private:
    std::unique_ptr<QLockFile> lock_;
    bool acquired_ = false;
};

// The user's runtime folder when it is theirs alone, else a private folder under their home.
QString lockFolder(const QString& runtimeFolder, const QString& homeFolder);

QString alreadyRunningText();

} // namespace tv
