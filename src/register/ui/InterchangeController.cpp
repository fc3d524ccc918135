/*
 * Provides import, export and Save Transactions As as commands on the shared feature context. The
 * constructor registers each command through command() together with a Needs condition, and sets
 * the hints for Export and Save As. Import runs the wizard and, when it brought a statement,
 * schedules an offer to reconcile. Export writes the shown rows to a file. Save As creates a new
 * file from the shown rows and makes it the session's file.
 */
#include "register/ui/InterchangeController.h"

#include "accounts/ui/TfrmFile.h"
#include "interchange/Export.h"
#include "interchange/SaveAs.h"
#include "interchange/ui/TfrmImport.h"
#include "ledger/Clock.h"
#include "ledger/Folders.h"
#include "ledger/Startup.h"
#include "platform/db/DbError.h"
#include "platform/ui/TfrmProgress.h"
#include "register/ExportRows.h"
#include "register/RegisterModel.h"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QTimer>

namespace tv::ui {

namespace {

// Message naming the new file, added to a database error raised during Save As.
QString saveAsFailure(const FileRecord& file) {
    return QCoreApplication::translate("InterchangeCommands",
                                       "The transactions could not be saved as the new file \"%1\".")
        .arg(file.fileName);
}

} // namespace

InterchangeController::InterchangeController(FeatureContext& context) : FeatureController(context) {
    command(Cmd::Import, Needs::Database, [this] { return importFile(); });
    c_.actions.setHint(Cmd::Export,
                       QCoreApplication::translate("InterchangeCommands", "Export Checkbook Register File"));
    command(Cmd::Export, Needs::Rows, [this] { return exportFile(); });
    c_.actions.setHint(Cmd::SaveAs,
                       QCoreApplication::translate("InterchangeCommands", "Save Displayed Transactions As"));
    command(Cmd::SaveAs, Needs::Database, [this] { return saveAs(); });
}

// Dereferences the session database directly; the Needs::Database condition given in the
// constructor is what keeps it from running without one.
CommandOutcome InterchangeController::importFile() {
    TfrmImport wizard(ImportPlace{*c_.session.db, c_.session.file.fileId, c_.prompter, c_.store,
                                  c_.folders.backup, appClock().today()},
                      &c_.window);
    const bool finished = wizard.exec() == QDialog::Accepted;
    // The reconcile offer is made only when the wizard was accepted and produced a statement.
    if (finished && wizard.statement()) {
        offerReconcile();
    }
    // The current selection is kept, and every row is reloaded because imported rows can land
    // anywhere.
    return CommandOutcome{finished, c_.host.selectedRegisterId(), RowChanges::everything()};
}

void InterchangeController::offerReconcile() {
    // Once the import's command has finished, so the register shows the new rows first.
    QTimer::singleShot(0, &c_.window, [this] {
        if (c_.prompter.askYesNo(QCoreApplication::translate(
                "InterchangeCommands",
                "The imported statement gives its closing balance. Reconcile against it now?"))) {
            // Triggering the Reconcile action runs the same handler as the menu item or toolbar
            // button.
            c_.actions.action(Cmd::Reconcile)->trigger();
        }
    });
}

CommandOutcome InterchangeController::exportFile() {
    // Uses the file record as stored, or the session's copy when the lookup finds nothing.
    const FileRecord file = fileById(*c_.session.db, c_.session.file.fileId).value_or(c_.session.file);
    runExport(ExportPlace{c_.prompter, c_.store, c_.folders.backup}, shownRows(c_.model), file);
    return CommandOutcome{};
}

CommandOutcome InterchangeController::saveAs() {
    Session& session = c_.session;
    FileRecord fresh{{}, session.user.userId, untitledFileName(), appClock().today(), {}, {}};
    TfrmFile dialog(*session.db, fresh, c_.prompter, appClock(), &c_.window);
    const QString title = QCoreApplication::translate("InterchangeCommands", "Save Transactions As");
    dialog.setWindowTitle(title);
    // The dialog calls this with the record to save; the progress window exists only for the
    // length of one save call.
    dialog.setSave([this, &dialog, &title](FileRecord& file) {
        TfrmProgress progress(&dialog, title);
        progress.show();
        try {
            saveTransactionsAs(*c_.session.db, file, shownRows(c_.model), progress);
        } catch (const db::DbError& e) {
            throw e.withAction(saveAsFailure(file));
        }
    });
    if (dialog.exec() != QDialog::Accepted) {
        return CommandOutcome{};
    }
    // The session adopts the new file only after an accepted dialog; the host then shows it.
    session.file = dialog.file();
    c_.host.showCurrentFile();
    return CommandOutcome{};
}

} // namespace tv::ui
