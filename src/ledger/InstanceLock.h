#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

namespace tv {

// Only one copy runs at a time: a lock file named after the program in the user's runtime folder.
// The lock of a copy that died is taken over.
class InstanceLock {
public:
    InstanceLock(const QString& folder, const QString& programName);
    bool acquired() const { return acquired_; }
    static QString defaultFolder();

private:
    std::unique_ptr<QLockFile> lock_;
    bool acquired_ = false;
};

QString alreadyRunningText();

} // namespace tv
