// The main window's side of import, export and Save Transactions As.
#include "accounts/ui/TfrmFile.h"
#include "interchange/Export.h"
#include "interchange/SaveAs.h"
#include "interchange/ui/TfrmImport.h"
#include "ledger/Clock.h"
#include "platform/db/DbError.h"
#include "platform/ui/TfrmProgress.h"
#include "register/ui/TfrmMain.h"

#include <QCoreApplication>

namespace tv::ui {

namespace {

// Copies one register row into an export row. Amount, expense and tag become empty optionals when
// the row's null flag for that column is set, so a null column is exported as absent rather than
// as zero or false. Balance, print and tax are copied with no null check.
ExportRow exportRow(const RegisterRow& r) {
    ExportRow e;
    e.payTypeId = r.payTypeId();
    e.payeeId = r.payeeId();
    e.memoId = r.memoId();
    e.payType = r.payType();
    e.payee = r.payee();
    e.payee2 = r.payee2();
    e.payee3 = r.payee3();
    e.payee4 = r.payee4();
    e.memo = r.memo();
    e.description1 = r.description1();
    e.description2 = r.description2();
    e.description3 = r.description3();
    e.note1 = r.note1;
    e.note2 = r.note2;
    e.note3 = r.note3;
    e.transDate = r.transDate;
    e.clearDate = r.clearDate;
    e.checkNo = r.checkNo;
    e.amount = r.isNull(RegisterRow::AmountNull) ? std::nullopt : std::optional<Money>(r.amount);
    e.balance = r.balance;
    e.expense = r.isNull(RegisterRow::ExpenseNull) ? std::nullopt : std::optional<bool>(r.expense);
    e.tag = r.isNull(RegisterRow::TagNull) ? std::nullopt : std::optional<bool>(r.tag);
    e.print = r.print;
    e.tax = r.tax;
    return e;
}

// The rows the register shows: those that pass the filter, in the present order.
std::vector<ExportRow> shownRows(const RegisterModel& model) {
    std::vector<ExportRow> rows;
    // rowCount() is an int, so it is cast for reserve(); an empty register reserves nothing and
    // returns an empty vector.
    rows.reserve(std::size_t(model.rowCount()));
    for (int r = 0; r < model.rowCount(); ++r) {
        rows.push_back(exportRow(model.rowAt(r)));
    }
    return rows;
}

// Names the file that could not be created, so a database error reports which Save As target
// failed.
QString saveAsFailure(const FileRecord& file) {
    return QCoreApplication::translate("InterchangeCommands",
                                       "The transactions could not be saved as the new file \"%1\".")
        .arg(file.fileName);
}

} // namespace

// Every handler returns at once when no database is open, and runs its work through runner_ so
// each outcome is applied to the register the same way.
void TfrmMain::wireInterchangeCommands() {
    actions_->wire(Cmd::Import, [this] {
        if (!session_.db) {
            return;
        }
        runner_.run([this] {
            TfrmImport wizard(ImportPlace{*session_.db, session_.file.fileId, *context_.prompter,
                                          *context_.settings, context_.folders.backup, appClock().today()},
                              this);
            // Only an accepted wizard counts as finished; the outcome keeps the current selection
            // and asks for every row to be reloaded, since an import can add rows anywhere.
            const bool finished = wizard.exec() == QDialog::Accepted;
            return CommandOutcome{finished, selectedRegisterId(), RowChanges::everything()};
        });
    });
    actions_->setHint(Cmd::Export,
                      QCoreApplication::translate("InterchangeCommands", "Export Checkbook Register File"));
    actions_->wire(Cmd::Export, [this] {
        // With no database or no shown rows, Export does nothing.
        if (!session_.db || model_.rowCount() == 0) {
            return;
        }
        runner_.run([this] {
            // Reads the file record again from the database so the export carries its stored
            // details, and falls back to the session's copy when the lookup finds nothing.
            const FileRecord file = fileById(*session_.db, session_.file.fileId).value_or(session_.file);
            runExport(ExportPlace{*context_.prompter, *context_.settings, context_.folders.backup},
                      shownRows(model_), file);
            // An empty outcome: exporting leaves the register as it is.
            return CommandOutcome{};
        });
    });
    actions_->setHint(Cmd::SaveAs,
                      QCoreApplication::translate("InterchangeCommands", "Save Displayed Transactions As"));
    actions_->wire(Cmd::SaveAs, [this] {
        if (!session_.db) {
            return;
        }
        runner_.run([this] {
            // A new record with an empty id, the current user, an untitled name and today's date;
            // the dialog fills in the rest.
            FileRecord fresh{{}, session_.user.userId, untitledFileName(), appClock().today(), {}, {}};
            TfrmFile dialog(*session_.db, fresh, *context_.prompter, appClock(), this);
            const QString title = QCoreApplication::translate("InterchangeCommands", "Save Transactions As");
            dialog.setWindowTitle(title);
            // The save callback captures the dialog and title by reference; both live until
            // dialog.exec() below returns.
            dialog.setSave([this, &dialog, &title](FileRecord& file) {
                TfrmProgress progress(&dialog, title);
                progress.show();
                try {
                    // A database error is rethrown with the failure message for this file added;
                    // any other exception passes through unchanged.
                    saveTransactionsAs(*session_.db, file, shownRows(model_), progress);
                } catch (const db::DbError& e) {
                    throw e.withAction(saveAsFailure(file));
                }
            });
            // A cancelled dialog leaves the session on its old file.
            if (dialog.exec() != QDialog::Accepted) {
                return CommandOutcome{};
            }
            const FileRecord file = dialog.file();
            // The session switches to the newly saved file before the window shows it.
            session_.file = file;
            showCurrentFile();
            return CommandOutcome{};
        });
    });
}

} // namespace tv::ui
