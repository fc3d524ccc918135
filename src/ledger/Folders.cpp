/*
 * Works out the program's folders at start and keeps written files and folders private.
 * resolveFolders combines the program folder, the stored data setting and the parsed command line,
 * passing each folder through withTrailingSeparator so file names can be appended directly; the
 * data folder comes from the command line, else the setting, else "data" under the home folder.
 */
#include "ledger/Folders.h"

#include "ledger/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tv {

namespace {
const QString kRepair = QStringLiteral("-r");
}

// ["-r", "x"] and ["x", "-r"] both give folder x with repair, ["x", "y"] gives folder x without
// repair, and arguments past the second are ignored.
CommandLine parseCommandLine(const QStringList& args) {
    CommandLine cl;
    if (args.size() == 1) {
        if (args[0] == kRepair) {
            cl.repair = true;
        } else {
            cl.dataFolder = args[0];
        }
    } else if (args.size() >= 2) {
        if (args[0] == kRepair) {
            cl.dataFolder = args[1];
            cl.repair = true;
        } else {
            cl.dataFolder = args[0];
            cl.repair = args[1] == kRepair;
        }
    }
    if (cl.dataFolder && cl.dataFolder->trimmed().isEmpty()) {
        cl.dataFolder.reset();
    }
    return cl;
}

QString withTrailingSeparator(const QString& folder) {
    QString f = QDir::fromNativeSeparators(folder);
    // Trailing slashes are chopped and exactly one added back: "/srv/d//" gives "/srv/d/", while
    // "/" stays "/" instead of becoming "//".
    while (f.size() > 1 && f.endsWith(QLatin1Char('/'))) {
        f.chop(1);
    }
    return f == QStringLiteral("/") ? f : f + QLatin1Char('/');
}

Folders resolveFolders(const QString& programFolder, bool programWritable, const QString& userDataFolder,
                       const SettingsStore& settings, const CommandLine& commandLine) {
    Folders f;
    f.program = withTrailingSeparator(programFolder);
    const QString home = programWritable ? f.program : withTrailingSeparator(userDataFolder);
    f.backup = home;
    f.filterFile = home + QStringLiteral("filter.txt");
    f.data = withTrailingSeparator(settings.read(keys::data, home + QStringLiteral("data")));
    if (commandLine.dataFolder) {
        // A relative folder on the command line is made absolute against the current directory,
        // and it overrides the stored setting.
        f.data = withTrailingSeparator(QDir(*commandLine.dataFolder).absolutePath());
    }
    const QString temp = f.data + QStringLiteral("temp/");
    // Falls back to the program folder when the data folder is missing or its temp folder cannot
    // be made.
    f.temp = QDir(f.data).exists() && makePrivateFolder(temp) ? temp : f.program;
    return f;
}

bool isInstalledProgram(const QString& programFolder) {
    const QDir bin(programFolder);
    const QString entry =
        QStringLiteral("../share/applications/") + kDesktopEntry + QStringLiteral(".desktop");
    return bin.dirName() == QStringLiteral("bin") && QFileInfo(bin.filePath(entry)).isFile();
}

bool makePrivateFolder(const QString& path) {
    if (QFileInfo(path).isDir()) {
        return true;
    }
    // Only the last folder of the path gets owner-only rights; parents that mkpath creates keep
    // the default ones.
    return QDir().mkpath(path) &&
           QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void keepToOwner(const QString& file) {
    const QFile::Permissions keep = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
    const QFile::Permissions now = QFile::permissions(file);
    if ((now & ~keep).toInt() != 0) {
        QFile::setPermissions(file, now & keep);
    }
}

QString databasePath(const QString& dataFolder) {
    return withTrailingSeparator(dataFolder) + QStringLiteral("tessavorn.db");
}

} // namespace tv
