/*
 * Runs the backup, restore and repair commands of the main window, plus the backup made when the
 * window closes and the repair asked for before loading. The constructor sets the hints and
 * registers the three commands. Each long job runs under a TfrmProgress window that is fed through
 * a progress callback, and the folder of the last archive is stored in the settings and proposed
 * the next time. Restore and repair close the session's database before they touch the data
 * folder. Restore then reloads through the host. Repair reloads through the host when no database
 * was open, and otherwise reopens the database and finds the current user and file again.
 */
#include "register/ui/MaintenanceController.h"

#include "backup/Backup.h"
#include "backup/Repair.h"
#include "backup/Restore.h"
#include "backup/ui/TfrmRepairReport.h"
#include "ledger/Clock.h"
#include "ledger/DataFiles.h"
#include "ledger/Folders.h"
#include "ledger/SettingKeys.h"
#include "ledger/SettingsStore.h"
#include "ledger/Startup.h"
#include "platform/db/Database.h"
#include "platform/prompt/Guard.h"
#include "platform/ui/TfrmProgress.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMainWindow>

namespace tv::ui {

namespace {

QString zipFilter() {
    return QCoreApplication::translate("MaintenanceCommands", "Zip Archive Files (*.zip)");
}

// Turns a fraction into a percent for the window, e.g. 0.42 becomes 42, and always returns true.
// The lambda holds the window by reference, so callers use it only while the window is alive.
zip::ZipProgress followedBy(TfrmProgress& window) {
    return [&window](double done) {
        window.setPercent(int(done * 100));
        return true;
    };
}

// The hourglass for one scope, also when it is left by an error.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

} // namespace

MaintenanceController::MaintenanceController(FeatureContext& context) : FeatureController(context) {
    c_.actions.setHint(Cmd::Backup, QCoreApplication::translate("MaintenanceCommands",
                                                                "Backup Database to Compressed File"));
    c_.actions.setHint(
        Cmd::Restore,
        QCoreApplication::translate("MaintenanceCommands", "Restore Database from Compressed Backup File"));
    c_.actions.setHint(Cmd::Repair,
                       QCoreApplication::translate("MaintenanceCommands", "Repair Database Files"));
    // Only backup needs an open database; restore and repair also run when none is open.
    command(Cmd::Backup, Needs::Database, [this] { return backupDatabase(); });
    command(Cmd::Restore, Needs::Nothing, [this] { return restoreDatabase(); });
    command(Cmd::Repair, Needs::Nothing, [this] { return repairDatabase(); });
}

QString MaintenanceController::backupFolder() const {
    // Falls back to the configured backup folder when no folder has been stored yet.
    return c_.store.read(keys::backupFolder, c_.folders.backup);
}

void MaintenanceController::rememberBackupFolder(const QString& archive) {
    // Stores the archive's folder rather than the file, e.g. /home/u/bk/tv.zip is stored as
    // /home/u/bk/ with its trailing separator.
    c_.store.write(keys::backupFolder, withTrailingSeparator(QFileInfo(archive).absolutePath()));
}

CommandOutcome MaintenanceController::backupDatabase() {
    const QString proposed = backup::proposedArchiveName(backupFolder(), appClock().today());
    auto chosen = c_.prompter.saveFile(
        QCoreApplication::translate("MaintenanceCommands", "Backup Tessavorn Data To File"), proposed,
        zipFilter());
    // A cancelled dialog writes nothing and remembers no folder.
    if (!chosen) {
        return {};
    }
    QString archive = *chosen;
    // Only a name without any suffix gets one: "tv" becomes "tv.zip", while "tv.bak" is kept as it
    // is.
    if (QFileInfo(archive).suffix().isEmpty()) {
        archive += QStringLiteral(".zip");
    }
    {
        TfrmProgress window(&c_.window,
                            QCoreApplication::translate("MaintenanceCommands", "Backing Up Database"));
        window.setStatus(QCoreApplication::translate("MaintenanceCommands", "Backing Up Database"));
        window.show();
        backup::backupDatabase(*c_.session.db, archive, followedBy(window));
    }
    // Reached only after backupDatabase returns, so an exception leaves the stored folder
    // unchanged.
    rememberBackupFolder(archive);
    return {};
}

CommandOutcome MaintenanceController::restoreDatabase() {
    // The warning comes before the file choice; answering No changes nothing.
    if (!c_.prompter.askYesNo(QCoreApplication::translate(
            "MaintenanceCommands",
            "Restoring will overwrite your entire database with your backup Database.  Continue?"))) {
        return {};
    }
    const auto archive =
        c_.prompter.openFile(QCoreApplication::translate("MaintenanceCommands", "Restore Database From File"),
                             backupFolder(), zipFilter());
    if (!archive) {
        return {};
    }
    const QString data = c_.folders.data;
    // Read and checked whole before anything is closed: a refused archive leaves all as it was.
    std::optional<backup::StagedRestore> staged;
    {
        TfrmProgress window(&c_.window,
                            QCoreApplication::translate("MaintenanceCommands", "Restoring Database"));
        window.setStatus(QCoreApplication::translate("MaintenanceCommands", "Restoring Database"));
        window.show();
        // Clears leftover staging from an earlier restore before a new one is built in the data
        // folder.
        backup::removeStaleStaging(data);
        // The optional is declared outside the braces, so the staged data outlives the progress
        // window.
        staged.emplace(backup::StagedRestore::fromArchive(*archive, data, followedBy(window)));
    }
    // From here the session has no database until host.reload(), on the refused path as well as
    // the successful one.
    c_.window.hide();
    c_.session.db.reset();
    try {
        staged->commit();
    } catch (const backup::RestoreRefused& e) {
        c_.prompter.error(e.message());
        c_.host.reload();
        return {};
    }
    rememberBackupFolder(*archive);
    c_.prompter.information(
        QCoreApplication::translate("MaintenanceCommands", "Finished restoring database."));
    c_.host.reload();
    return {};
}

bool MaintenanceController::repairWithProgress(QWidget* parent, Prompter& prompter,
                                               const QString& dataFolder) {
    // A missing database file gives an error with native separators and false, without any
    // progress window.
    if (!QFileInfo::exists(databasePath(dataFolder))) {
        prompter.error(QCoreApplication::translate("MaintenanceCommands", "Database is missing in %1")
                           .arg(QDir::toNativeSeparators(dataFolder)));
        return false;
    }
    // The hourglass stays until the function returns, which includes the report dialog.
    WaitCursor wait;
    backup::RepairReport report;
    // The repair runs under guarded, and its return value decides whether a report is shown.
    const bool done = guarded(prompter, [&] {
        TfrmProgress window(parent, QCoreApplication::translate("MaintenanceCommands", "Repairing Database"));
        window.show();
        // Each step reports a share and a status line, e.g. 0.5 with its status sets 50%.
        report = backup::repairDataFolder(dataFolder, [&window](double share, const QString& status) {
            window.setStatus(status);
            window.setPercent(int(share * 100));
        });
    });
    if (done) {
        // An empty description means there is nothing to report, so no dialog is shown.
        if (const QString text = backup::describeRepair(report); !text.isEmpty()) {
            TfrmRepairReport(text, parent).exec();
        }
    }
    return done;
}

CommandOutcome MaintenanceController::repairDatabase() {
    Session& s = c_.session;
    // With no database open, the repair only reloads through the host after it succeeds.
    if (!s.db) {
        if (repairWithProgress(&c_.window, c_.prompter, c_.folders.data)) {
            c_.host.reload();
        }
        return {};
    }
    // The ids are copied so that the same user and file can be found again in the reopened
    // database.
    const QString userId = s.user.userId;
    const QString fileId = s.file.fileId;
    s.db.reset();
    const bool repaired = repairWithProgress(&c_.window, c_.prompter, c_.folders.data);
    // Reopened whether or not the repair succeeded; a user or file that is no longer found keeps
    // the session's old value.
    s.db = openDataFolder(c_.folders.data);
    if (auto user = userById(*s.db, userId)) {
        s.user = *user;
    }
    if (auto file = fileById(*s.db, fileId)) {
        s.file = *file;
    }
    // Carries the repair result and no row to select, and marks every row as changed.
    return CommandOutcome{repaired, {}, RowChanges::everything()};
}

void MaintenanceController::repairBeforeLoad() {
    repairWithProgress(&c_.window, c_.prompter, c_.folders.data);
}

void MaintenanceController::automaticBackup() {
    // Returns silently when no database is open or the automaticBackup setting is off.
    if (!c_.session.db || !c_.store.read(keys::automaticBackup)) {
        return;
    }
    if (c_.store.read(keys::automaticBackupPrompt) &&
        !c_.prompter.askYesNo(
            QCoreApplication::translate("MaintenanceCommands", "Do you want to run Automatic Backup?"))) {
        return;
    }
    const QString folder = backupFolder();
    // A stored folder that is not a directory gives an error and no backup, and the closing goes
    // on.
    if (!QFileInfo(folder).isDir()) {
        c_.prompter.error(
            QCoreApplication::translate("MaintenanceCommands",
                                        "Error: Tessavorn Automatic Backup %1 is not accessible.")
                .arg(QDir::toNativeSeparators(folder)));
        return;
    }
    // guarded takes any failure, so the backup can't stop the closing; the archive name is
    // proposed directly, with no save dialog.
    guarded(c_.prompter, [&] {
        const QString archive = backup::proposedArchiveName(folder, appClock().today());
        TfrmProgress window(&c_.window,
                            QCoreApplication::translate("MaintenanceCommands", "Automatic Database Backup"));
        window.setStatus(QCoreApplication::translate("MaintenanceCommands", "Automatic Database Backup"));
        window.show();
        backup::backupDatabase(*c_.session.db, archive, followedBy(window));
        rememberBackupFolder(archive);
    });
}

} // namespace tv::ui
