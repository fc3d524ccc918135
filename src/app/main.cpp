#include "ledger/SettingsStore.h"
#include "platform/ui/DialogPrompter.h"
#include "platform/ui/GuardedApplication.h"
#include "register/ui/Language.h"
#include "register/ui/TessavornApp.h"

#include <QApplication>
#include <QStyleFactory>
#include <sys/stat.h>

int main(int argc, char* argv[]) {
    // Everything the program writes (settings, saved filters, exports, the lock, the engine's
    // journals) is the user's alone.
    ::umask(077);
    tv::ui::GuardedApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tessavorn"));
    QApplication::setApplicationVersion(QStringLiteral(TV_VERSION));

    const tv::SettingsStore settings(tv::SettingsStore::defaultPath());
    if (!settings.ReadSettingBool(QStringLiteral("General"), QStringLiteral("NoTheme"), false)) {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    }
    tv::ui::applyLanguage(tv::ui::storedLanguage(settings));
    tv::ui::DialogPrompter prompter;
    tv::ui::TessavornStart start(tv::ui::systemEnvironment(QApplication::arguments()), settings, prompter);
    if (start.start() == nullptr) {
        return 0;
    }
    return QApplication::exec();
}
