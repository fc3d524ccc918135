/*
 * Builds the program's long-lived pieces in member order: application name, settings store, style
 * and language, then the dialog prompter. On start() it reads the system environment, opens a log
 * file when the program folder is not writable, and hands over to a TessavornStart that it keeps
 * for the rest of the run.
 */
#include "register/ui/TessavornProgram.h"

#include "ledger/Folders.h"
#include "ledger/ui/Language.h"
#include "platform/prompt/ErrorLog.h"

#include <QApplication>
#include <QDir>
#include <QStyleFactory>

namespace tv::ui {

namespace {

// Always returns true, so the call can serve as named_'s initializer and run before settings_ is
// built.
bool nameApplication() {
    QApplication::setApplicationName(QStringLiteral("tessavorn"));
    QApplication::setApplicationVersion(QStringLiteral(TV_VERSION));
    QGuiApplication::setDesktopFileName(kDesktopEntry);
    return true;
}

} // namespace

TessavornProgram::TessavornProgram() : named_(nameApplication()), settings_(SettingsStore::defaultPath()) {
    if (!settings_.read(keys::noTheme)) {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    }
    applyLanguage(storedLanguage(settings_));
    prompter_ = std::make_unique<DialogPrompter>();
}

TfrmMain* TessavornProgram::start() {
    AppEnvironment env = systemEnvironment(QApplication::arguments());
    // An installed program keeps a log of its last runs; one run from a build folder writes to the terminal.
    if (!env.programWritable) {
        installLogFile(QDir::homePath() + QStringLiteral("/.local/state/Tessavorn"));
    }
    start_ = std::make_unique<TessavornStart>(std::move(env), settings_, *prompter_);
    return start_->start();
}

} // namespace tv::ui
