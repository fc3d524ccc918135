#include "ledger/Folders.h"
#include "ledger/SettingsStore.h"
#include "ledger/ui/Language.h"
#include "platform/prompt/ErrorLog.h"
#include "platform/ui/DialogPrompter.h"
#include "platform/ui/GuardedApplication.h"
#include "register/ui/TessavornApp.h"

#include <QApplication>
#include <QDir>
#include <QStyleFactory>
#include <sys/stat.h>

int main(int argc, char* argv[]) {
    // Everything the program writes (settings, saved filters, exports, the lock, the engine's
    // journals) is the user's alone.
    ::umask(077);
    tv::ui::GuardedApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tessavorn"));
    QApplication::setApplicationVersion(QStringLiteral(TV_VERSION));
    QGuiApplication::setDesktopFileName(tv::kDesktopEntry);

    tv::SettingsStore settings(tv::SettingsStore::defaultPath());
    if (!settings.read(tv::keys::noTheme)) {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    }
    tv::ui::applyLanguage(tv::ui::storedLanguage(settings));
    tv::ui::DialogPrompter prompter;
    tv::ui::AppEnvironment env = tv::ui::systemEnvironment(QApplication::arguments());
    // An installed program keeps a log of its last runs; one run from a build folder writes to the terminal.
    if (!env.programWritable) {
        tv::installLogFile(QDir::homePath() + QStringLiteral("/.local/state/Tessavorn"));
    }
    tv::ui::TessavornStart start(std::move(env), settings, prompter);
    if (start.start() == nullptr) {
        return 0;
    }
    return QApplication::exec();
}
