/*
 * Runs the restore from an older archive: a confirmation, a file choice, then a read of the
 * archive, volume by volume, into a staging folder that is committed over the data folder only
 * after the read has finished. runRestore001 drives the dialogs and uses withDefaultExtension to
 * settle the chosen name. reported turns each known failure into a single message. restoreInto
 * owns the staging folder until StagedRestore takes it over. Progress is set back to zero after
 * every attempt, whatever its outcome.
 */
#include "backup/Restore001.h"

#include "backup/Archive001.h"
#include "backup/Restore.h"
#include "platform/prompt/ErrorLog.h"
#include "platform/prompt/Guard.h"
#include "platform/prompt/Prompter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace tv::backup {

namespace {

// Reads the archive into a staging folder and moves it into the data folder once it was read
// whole and checked.
void restoreInto(Prompter& prompter, const QString& archive, const QString& dataFolder,
                 const std::function<void(int)>& progress) {
    // Until fromFolder below takes it over, this function alone is responsible for removing the
    // staging folder.
    const QString staging = StagedRestore::makeStagingFolder(dataFolder);
    try {
        // At each further disk, the callback returns the user's OK or Cancel to the reader.
        readArchive001(
            archive, staging,
            [&](int number) {
                return prompter.okCancel(
                    QCoreApplication::translate("tv::backup::Restore001",
                                                "Please insert disk %1 and click OK to continue.")
                        .arg(number));
            },
            progress);
    } catch (...) {
        // A failed or cancelled read leaves a partial copy. It is removed here, before the
        // exception reaches reported, so nothing half-read stays behind.
        QDir(staging).removeRecursively();
        // Rethrowing keeps the exception's own type, so reported can still tell a cancellation
        // from a failure.
        throw;
    }
    // From here the staging folder belongs to the staged restore, which removes it in every case.
    StagedRestore staged = StagedRestore::fromFolder(staging, dataFolder);
    // Reached only after readArchive001 returned normally, so the commit always works from a
    // complete read.
    staged.commit();
}

// One message for whatever stopped the restore; false when it did not finish.
bool reported(Prompter& prompter, const std::function<void()>& work) {
    // Set only when work returns without throwing. Any caught failure leaves it false, and so does
    // any exception that goes on to guarded.
    bool done = false;
    guarded(prompter, [&] {
        try {
            work();
            done = true;
        } catch (const Archive001Error& e) {
            // A Cancel at a disk prompt is the user's own choice. It is shown as information and
            // is not logged.
            if (e.failure() == Archive001Failure::Cancelled) {
                prompter.information(e.message());
                return;
            }
            // Read failures and refusals are both logged under one tag and then shown as errors.
            logError("Restore 001", e);
            prompter.error(e.message());
        } catch (const RestoreRefused& e) {
            logError("Restore 001", e);
            prompter.error(e.message());
        }
    });
    return done;
}

} // namespace

// Example: "backup", not on disk, becomes "backup.001". "backup.bak" is kept. An existing file
// named "backup" with no suffix is also kept as typed.
QString withDefaultExtension(const QString& chosen) {
    const QFileInfo info(chosen);
    if (info.exists() || !info.suffix().isEmpty()) {
        return chosen;
    }
    return chosen + QStringLiteral(".001");
}

void runRestore001(Prompter& prompter, const QString& dataFolder, const QString& startFolder,
                   const std::function<void(int percent)>& progress) {
    // If the user declines, nothing is asked further and nothing on disk is touched.
    if (!prompter.confirm(QCoreApplication::translate(
            "tv::backup::Restore001",
            "Restoring will overwrite your entire database with your backup Database.  Continue?"))) {
        return;
    }
    const auto chosen = prompter.openFileWithSuffix(
        QCoreApplication::translate("tv::backup::Restore001", "Restore Database From File"), startFolder,
        QCoreApplication::translate("tv::backup::Restore001", "Backup files (*.001);;Backup files (*.bak)"),
        QStringLiteral("001"));
    // A cancelled dialog (no value) or an empty name ends the restore quietly.
    if (!chosen || chosen->isEmpty()) {
        return;
    }
    const QString archive = withDefaultExtension(*chosen);
    // Because restoreInto runs inside reported, any failure has already been shown by the time
    // restored is false.
    const bool restored = reported(prompter, [&] { restoreInto(prompter, archive, dataFolder, progress); });
    // The callback may be empty. When set, the indicator goes back to zero after success and
    // failure alike.
    if (progress) {
        progress(0);
    }
    if (restored) {
        prompter.information(QCoreApplication::translate("tv::backup::Restore001", "Finished restoring to ") +
                             QDir::toNativeSeparators(dataFolder));
    }
}

} // namespace tv::backup
