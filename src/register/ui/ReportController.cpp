#include "register/ui/ReportController.h"

#include "ledger/Clock.h"
#include "ledger/SettingsStore.h"
#include "ledger/Startup.h"
#include "platform/report/Render.h"
#include "platform/report/ui/TfrmPreview.h"
#include "register/MainSettings.h"
#include "reports/ui/TfrmReports.h"

#include <QMainWindow>

namespace tv::ui {

report::ui::PreviewPlace previewPlace(Prompter& prompter, SettingsStore& store, QWidget* window) {
    const int dpi = window->logicalDpiY();
    return {prompter,
            [&store, dpi] {
                return report::ui::PreviewGeometry{store.read(keys::previewWindow.width, dpi),
                                                   store.read(keys::previewWindow.height, dpi),
                                                   store.read(keys::previewZoom)};
            },
            [&store, dpi](const report::ui::PreviewGeometry& g) {
                store.write(keys::previewWindow.width, g.width, dpi);
                store.write(keys::previewWindow.height, g.height, dpi);
                store.write(keys::previewZoom, g.zoom);
            },
            report::renderPage, report::writePdf};
}

ReportController::ReportController(FeatureContext& context) : FeatureController(context) {
    command(Cmd::Reports, Needs::Database, [this] { return openWizard(); });
}

CommandOutcome ReportController::openWizard() {
    const Session& s = c_.session;
    reports::ReportSession session{s.user.userId, s.user.name, s.file.fileId, refreshSettingsOf(c_.settings),
                                   QLocale()};
    reports::ui::TfrmReports wizard(*s.db, session, c_.prompter, c_.store, appClock(), &c_.window);
    wizard.setPreview([this](std::unique_ptr<report::Preparation> preparation, QWidget* parent) {
        report::ui::TfrmPreview preview(previewPlace(c_.prompter, c_.store, &c_.window), parent);
        preview.setPreparation(std::move(preparation));
        preview.exec();
    });
    wizard.exec();
    return CommandOutcome{};
}

} // namespace tv::ui
