/*
 * Binds the Exit, help contents, about, update-check and calculator commands to handlers when the
 * controller is built. Each handler works through the shared feature context's main window or
 * prompter.
 */
#include "register/ui/HelpController.h"

#include "platform/prompt/Prompter.h"
#include "register/ui/Periphery.h"

#include <QCoreApplication>
#include <QMainWindow>

namespace tv::ui {

HelpController::HelpController(FeatureContext& context) : FeatureController(context) {
    c_.actions.wire(Cmd::Exit, [this] { c_.window.close(); });
    c_.actions.wire(Cmd::HelpContents, [this] { showHelpContents(&c_.window); });
    c_.actions.wire(Cmd::About, [this] { showAbout(&c_.window); });
    // The update check only shows the built-in version text and points to the system's software
    // updates; it looks nothing up.
    c_.actions.wire(Cmd::CheckUpdate, [this] {
        c_.prompter.information(
            QCoreApplication::translate(
                "tv::ui::TfrmMain", "Tessavorn %1. Updates arrive through your system's software updates.")
                .arg(QStringLiteral(TV_VERSION)));
    });
    c_.actions.wire(Cmd::Calculator, [this] { startCalculator(c_.prompter); });
}

} // namespace tv::ui
