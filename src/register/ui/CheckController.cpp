#include "register/ui/CheckController.h"

#include "accounts/ui/TfrmBankDetails.h"
#include "checks/CheckPrinting.h"
#include "checks/ui/TfrmDesigner.h"
#include "checks/ui/TfrmPrintChecks.h"
#include "ledger/Folders.h"
#include "ledger/Startup.h"
#include "platform/ui/QueryProgress.h"
#include "register/ui/ReportController.h"

#include <QApplication>
#include <QMainWindow>

namespace tv::ui {

CheckController::CheckController(FeatureContext& context) : FeatureController(context) {
    command(Cmd::Checks, Needs::Database, [this] { return openPrintChecks(); });
}

CommandOutcome CheckController::openPrintChecks() {
    const Session& s = c_.session;
    db::Database& db = *s.db;
    checks::OpenDesigner designer = [this, &db](const checks::CheckTemplate& tmpl, const QString& caption,
                                                const checks::DesignerClosing& closing, QWidget* parent) {
        const auto fieldsOf = [this, &db](const QString& sql) {
            ui::QueryProgress watch(QApplication::activeModalWidget(), checks::queryTimeLimit(c_.store));
            return checks::queryFields(db, sql, watch);
        };
        checks::ui::TfrmDesigner editor({c_.prompter, c_.store, fieldsOf}, parent);
        editor.setTemplate(tmpl, QString());
        editor.setWindowTitle(caption);
        editor.setClosing(closing);
        editor.exec();
        return true;
    };
    const auto bankDetails = [this, &db, file = s.file](QWidget* parent) {
        editBankDetails(db, file.fileId, file.fileName, c_.prompter, parent);
    };
    checks::ui::TfrmPrintChecks window(*s.db, {s.file.fileId, c_.folders.backup, designer, bankDetails},
                                       c_.prompter, c_.store, previewPlace(c_.prompter, c_.store, &c_.window),
                                       &c_.window);
    window.exec();
    // The printed marks may have changed.
    return CommandOutcome{true, c_.host.selectedRegisterId(), {}};
}

} // namespace tv::ui
