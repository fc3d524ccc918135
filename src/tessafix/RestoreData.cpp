/*
 * Restores a zip archive into the data folder. run asks for an archive file and hands it to
 * restore. restore extracts the archive into a staging folder and builds a StagedRestore from it,
 * and only then asks the user to confirm. Next it asks which existing files to keep and commits
 * with the connection closed. StagingGuard deletes the staging folder on any early exit until its
 * path is moved into the StagedRestore.
 */
#include "tessafix/RestoreData.h"

#include "backup/Backup.h"
#include "backup/Restore.h"
#include "platform/prompt/Prompter.h"
#include "platform/zip/Zip.h"
#include "tessafix/BackupData.h"
#include "tessafix/UtilitySession.h"

#include <QDir>
#include <QFileInfo>
#include <utility>

namespace tv::tessafix {

// The staging folder goes whatever happens, unless a StagedRestore took it over.
struct StagingGuard {
    // An empty path means the folder was handed over, or never made, so nothing is removed.
    QString path;
    ~StagingGuard() {
        if (!path.isEmpty()) {
            QDir(path).removeRecursively();
        }
    }
};

// Asks only about names already present in the data folder. A "no" keeps the old file; names not
// present are never asked about.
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

void RestoreData::restore(const QString& archive) {
    // Read and checked whole before any question: a damaged archive is told first, and changes nothing.
    StagingGuard staging{backup::StagedRestore::makeStagingFolder(s_.folders().data)};
    zip::extractArchive(archive, staging.path, [this](double done) {
        // Extraction reports a share from 0 to 1, scaled to percent.
        s_.progress(int(done * 100));
        return true;
    });
    backup::StagedRestore staged =
        backup::StagedRestore::fromFolder(std::exchange(staging.path, QString()), s_.folders().data);
    if (!s_.prompter().confirm(
            tr("Restoring will overwrite your entire database with your backup Database.  Continue?"))) {
        // On refusal the bar is reset and the data folder is not touched.
        s_.progress(0);
        s_.prompter().information(tr("Nothing was restored."));
        return;
    }
    staged.keepOld(askKept(staged.files()));
    s_.withConnectionClosed([&] { staged.commit(); });
    BackupData::rememberFolder(s_, archive);
    s_.progress(100);
    s_.prompter().information(tr("Finished restoring to ") + s_.dataFolderText());
}

void RestoreData::run() {
    const auto archive = s_.prompter().openFile(tr("Restore Data"), BackupData::startFolder(s_),
                                                tr("Zip files (*.zip);;All files (*)"));
    // A cancelled dialog, or a path that is not a regular file, ends the command.
    if (!archive || !QFileInfo(*archive).isFile()) {
        return;
    }
    restore(*archive);
}

} // namespace tv::tessafix
