#include "backup/Restore001.h"
#include "ledger/Environment.h"
#include "ledger/SettingsStore.h"
#include "ledger/ui/Language.h"
#include "platform/ui/DialogPrompter.h"
#include "platform/ui/GuardedApplication.h"
#include "tessafix/UtilityFolders.h"
#include "tessafix/ui/UtilityStart.h"

#include <QApplication>
#include <QStyleFactory>
#include <sys/stat.h>

int main(int argc, char* argv[]) {
    // Archives, settings and the database's files are the user's alone.
    ::umask(077);
    tv::ui::GuardedApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tessafix"));
    QApplication::setApplicationVersion(QStringLiteral(TV_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tessavorn.Tessafix"));

    // The main program's settings: the language, and the keys Clear Position and Delete Sorting reset.
    tv::SettingsStore mainSettings(tv::SettingsStore::defaultPath());
    if (!mainSettings.read(tv::keys::noTheme)) {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    }
    tv::ui::applyLanguage(tv::ui::storedLanguage(mainSettings));
    // The program's title, on its message boxes (a display name would also trail every window's caption).
    tv::ui::DialogPrompter prompter(nullptr, QCoreApplication::translate("tessafix", "Data Utility"));
    tv::tessafix::UtilityStart start(tv::systemEnvironment(QApplication::arguments()),
                                     tv::tessafix::systemConfigFolder(), mainSettings, prompter,
                                     tv::backup::runRestore001);
    QObject::connect(&start.window(), &QDialog::finished, &app, &QApplication::quit);
    start.window().show();
    return QApplication::exec();
}
