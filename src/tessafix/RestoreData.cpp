#include "tessafix/RestoreData.h"

#include "backup/Backup.h"
#include "backup/Restore.h"
#include "ledger/InstanceLock.h"
#include "platform/prompt/Prompter.h"
#include "platform/zip/Zip.h"
#include "tessafix/BackupData.h"
#include "tessafix/UtilitySession.h"

#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <utility>

namespace tv::tessafix {

// The staging folder goes whatever happens, unless a StagedRestore took it over.
struct StagingGuard {
    QString path;
    ~StagingGuard() {
        if (!path.isEmpty()) {
            QDir(path).removeRecursively();
        }
    }
};

namespace {

// The names the archive's entries are extracted under, each once.
QStringList bareNames(const QString& archive) {
    QStringList names;
    for (const QString& stored : zip::entryNames(archive)) {
        const QString bare = zip::bareName(stored);
        if (!bare.isEmpty() && !names.contains(bare)) {
            names << bare;
        }
    }
    return names;
}

} // namespace

QStringList RestoreData::askKept(const QStringList& names) {
    QStringList kept;
    for (const QString& name : names) {
        if (QFileInfo::exists(QDir(s_.folders().data).filePath(name)) &&
            !s_.prompter().askYesNo(tr("The data folder already holds %1. Replace it?").arg(name))) {
            kept << name;
        }
    }
    return kept;
}

void RestoreData::commit(StagingGuard& staging, const QStringList& kept) {
    QDir dir(staging.path);
    for (const QString& name : kept) {
        dir.remove(name);
    }
    if (!kept.contains(backup::kDatabaseEntry)) {
        // Checked there, and moved in with the database last.
        backup::StagedRestore staged =
            backup::StagedRestore::fromFolder(std::exchange(staging.path, QString()), s_.folders().data);
        s_.withConnectionClosed([&] { staged.commit(); });
        return;
    }
    // The database stays: the other files go in one by one.
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden)) {
        if (name == InstanceLock::fileName() || backup::isStagingOwnFile(name)) {
            continue; // the live folder's own
        }
        const QString to = QDir(s_.folders().data).filePath(name);
        if (std::rename(QFile::encodeName(dir.filePath(name)).constData(),
                        QFile::encodeName(to).constData()) != 0) {
            throw backup::RestoreRefused(tr("%1 cannot be replaced.").arg(QDir::toNativeSeparators(to)));
        }
    }
}

void RestoreData::restore(const QString& archive) {
    const QStringList kept = askKept(bareNames(archive));
    StagingGuard staging{backup::StagedRestore::makeStagingFolder(s_.folders().data)};
    zip::extractArchive(archive, staging.path, [this](double done) {
        s_.progress(int(done * 100));
        return true;
    });
    commit(staging, kept);
    BackupData::rememberFolder(s_, archive);
    s_.progress(100);
    s_.prompter().information(tr("Finished restoring to ") + s_.dataFolderText());
}

void RestoreData::run() {
    if (!s_.prompter().confirm(
            tr("Restoring will overwrite your entire database with your backup Database.  Continue?"))) {
        return;
    }
    const auto archive = s_.prompter().openFile(tr("Restore Data"), BackupData::startFolder(s_),
                                                tr("Zip files (*.zip);;All files (*)"));
    if (!archive || !QFileInfo(*archive).isFile()) {
        return;
    }
    restore(*archive);
}

} // namespace tv::tessafix
