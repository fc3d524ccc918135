#pragma once

#include "platform/zip/Zip.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>

namespace tv::backup {

// An archive or folder that must not replace the data; its text says why, for the user.
class RestoreRefused : public std::runtime_error {
public:
    explicit RestoreRefused(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};

// Files unpacked into a hidden folder inside the data folder and checked there, waiting to replace
// the data. Nothing in the data folder changes until commit(); a kill at any moment leaves the old
// database or the new one, never a mix. The staging folder goes with the object.
class StagedRestore {
public:
    // Unpacks a zip archive whole (every checksum) and checks what it holds. Throws RestoreRefused,
    // zip::ZipError or zip::ZipCancelled.
    static StagedRestore fromArchive(const QString& archive, const QString& dataFolder,
                                     const zip::ZipProgress& progress = {});
    // A new, empty staging folder inside the data folder (made when missing), for readers of other
    // archive kinds; check it with fromFolder once filled.
    static QString makeStagingFolder(const QString& dataFolder);
    // Takes over a filled staging folder and checks what it holds. Throws RestoreRefused.
    static StagedRestore fromFolder(const QString& stagingFolder, const QString& dataFolder);

    StagedRestore(StagedRestore&&) noexcept;
    StagedRestore& operator=(StagedRestore&&) = delete;
    ~StagedRestore();

    // The bare names of the files that will go into the data folder.
    const QStringList& files() const { return files_; }
    // Leaves the data folder's own files of these names as they are.
    void keepOld(const QStringList& names);
    // Moves the files into the data folder, the database last, each by one rename. The caller has
    // closed every connection to the data folder's database. Throws RestoreRefused when a file cannot
    // be moved (the database then is still the old one).
    void commit();

private:
    StagedRestore(QString staging, QString dataFolder);
    void check();

    QString staging_;
    QString dataFolder_;
    QStringList files_;
};

// Removes staging folders left by a restore that was killed (no live process owns them); the data
// they held never replaced anything.
void removeStaleStaging(const QString& dataFolder);

// True for the staging folder's own bookkeeping, which never goes into the data folder.
bool isStagingOwnFile(const QString& name);

// Told each folder a restore syncs to disk (tests count them).
void setSyncObserver(std::function<void(const QString&)> observer);

} // namespace tv::backup
