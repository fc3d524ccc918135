/*
 * Builds the `AppEnvironment` from the running process: the program's folder and name, whether
 * that folder may be written, the per-user data folder, the arguments after the program path, and
 * a first user name taken from USER.
 */
#include "ledger/Environment.h"

#include "ledger/Folders.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>

namespace tv {

AppEnvironment systemEnvironment(const QStringList& argumentsWithProgram) {
    AppEnvironment env;
    env.programFolder = QCoreApplication::applicationDirPath();
    env.programName = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    // Writable only when the file system allows it and `isInstalledProgram` does not report the
    // folder.
    env.programWritable = QFileInfo(env.programFolder).isWritable() && !isInstalledProgram(env.programFolder);
    env.userDataFolder =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Tessavorn");
    env.arguments = argumentsWithProgram.mid(1);
    const QString login = qEnvironmentVariable("USER");
    if (!login.isEmpty()) {
        // Cut to 30 characters; an unset or empty USER leaves the default name.
        env.firstUserName = login.left(30);
    }
    return env;
}

} // namespace tv
