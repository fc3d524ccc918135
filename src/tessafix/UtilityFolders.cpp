/*
 * Finds the data utility's settings file and its folders. utilityIniPath puts tessafix.ini in the
 * program folder or the configuration folder, and resolveUtilityFolders reads that file and takes
 * any data folder argument to resolve the folders.
 */
#include "tessafix/UtilityFolders.h"

#include "ledger/Folders.h"
#include "ledger/SettingsStore.h"

#include <QStandardPaths>

namespace tv::tessafix {

QString utilityIniPath(const AppEnvironment& env, const QString& configFolder) {
    // A writable program folder holds the file. Otherwise it goes under the configuration folder's
    // Tessavorn/ subfolder.
    const QString folder = env.programWritable
                               ? withTrailingSeparator(env.programFolder)
                               : withTrailingSeparator(configFolder) + QStringLiteral("Tessavorn/");
    return folder + QStringLiteral("tessafix.ini");
}

UtilityFolders resolveUtilityFolders(const AppEnvironment& env, const QString& configFolder) {
    UtilityFolders u;
    u.ini = utilityIniPath(env, configFolder);
    CommandLine cl;
    // An empty or whitespace-only first argument is ignored. A used argument is taken as given,
    // untrimmed.
    if (!env.arguments.isEmpty() && !env.arguments.front().trimmed().isEmpty()) {
        cl.dataFolder = env.arguments.front();
    }
    const Folders f =
        resolveFolders(env.programFolder, env.programWritable, env.userDataFolder, SettingsStore(u.ini), cl);
    u.program = f.program;
    u.data = f.data;
    u.temp = f.temp;
    return u;
}

QString systemConfigFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

} // namespace tv::tessafix
