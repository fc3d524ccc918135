#include "register/ui/CheckController.h"

#include "checks/ui/TfrmPrintChecks.h"
#include "ledger/Folders.h"
#include "ledger/Startup.h"
#include "register/ui/ReportController.h"

#include <QMainWindow>

namespace tv::ui {

CheckController::CheckController(FeatureContext& context) : FeatureController(context) {
    command(Cmd::Checks, Needs::Database, [this] { return openPrintChecks(); });
}

CommandOutcome CheckController::openPrintChecks() {
    const Session& s = c_.session;
    // The designer is not part of this program yet: New and Edit then only copy, name and keep.
    checks::OpenDesigner designer = [](const checks::CheckTemplate&, const QString&, QWidget*) {
        return std::optional<std::pair<checks::CheckTemplate, bool>>();
    };
    checks::ui::TfrmPrintChecks window(*s.db, {s.file.fileId, c_.folders.backup, designer}, c_.prompter,
                                       c_.store, previewPlace(c_.prompter, c_.store, &c_.window), &c_.window);
    window.exec();
    // The printed marks may have changed.
    return CommandOutcome{true, c_.host.selectedRegisterId(), {}};
}

} // namespace tv::ui
