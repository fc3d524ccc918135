/*
 * Backs up the session's database as a numbered zip archive in a folder the user picks, reporting
 * progress as it goes. It keeps that folder in the session's ini as the starting point for the
 * next folder dialog. make does the work and returns the archive path; run adds the closing
 * message.
 */
#include "tessafix/BackupData.h"

#include "backup/Backup.h"
#include "ledger/Clock.h"
#include "ledger/SettingsStore.h"
#include "platform/prompt/Prompter.h"
#include "tessafix/UtilitySession.h"

#include <QDir>
#include <QFileInfo>

namespace tv::tessafix {

// The base name is "data" followed by today as two-digit month, two-digit day and four-digit year;
// numberedArchiveName adds the number.
QString BackupData::archiveName(const QString& folder, const QDate& today) {
    return backup::numberedArchiveName(folder,
                                       QStringLiteral("data") + today.toString(QStringLiteral("MMddyyyy")));
}

// The stored folder is used only when it is not empty and is still a directory.
QString BackupData::startFolder(UtilitySession& session) {
    const QString stored = session.ini().read(keys::utilityBackupFolder);
    return !stored.isEmpty() && QFileInfo(stored).isDir() ? stored : session.folders().program;
}

void BackupData::rememberFolder(UtilitySession& session, const QString& archive) {
    session.ini().write(keys::utilityBackupFolder, QFileInfo(archive).absolutePath());
}

QString BackupData::make() {
    // An empty table list counts as missing data. requestEnd lets callers such as FixIndexes tell
    // this case apart from a cancelled folder choice.
    if (s_.tables().isEmpty()) {
        s_.prompter().error(tr("The data files in ") + QStringLiteral("\n\n") + s_.dataFolderText() +
                            QStringLiteral("\n\n") + tr("are missing. Reinstall  the program or ") +
                            QLatin1Char('\n') + tr("Restore the data from a backup and try again."));
        s_.requestEnd();
        return {};
    }
    const auto folder = s_.prompter().chooseFolder(tr("Browse For Folder"), startFolder(s_));
    if (!folder || folder->isEmpty()) {
        return {};
    }
    const QString archive = archiveName(*folder, appClock().today());
    // The callback gets a fraction from 0 to 1, which is scaled to a percent; returning true each
    // time lets the backup go on.
    backup::backupDatabase(*s_.db(), archive, [this](double done) {
        s_.progress(int(done * 100));
        return true;
    });
    // The bar is set to 100 afterwards, because the last callback may not report the full
    // fraction.
    s_.progress(100);
    rememberFolder(s_, archive);
    return archive;
}

void BackupData::run() {
    const QString archive = make();
    if (!archive.isEmpty()) {
        s_.prompter().information(tr("Finished backing up ") + QDir::toNativeSeparators(archive));
    }
}

} // namespace tv::tessafix
