#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace tv {

class SettingsStore;

// What the command line asks: a data folder and whether to repair first.
struct CommandLine {
    std::optional<QString> dataFolder;
    bool repair = false;
    friend bool operator==(const CommandLine&, const CommandLine&) = default;
};

// Looks at exactly the first one or two arguments (program name excluded).
CommandLine parseCommandLine(const QStringList& args);

// The folders, each with a trailing separator, fixed once at start.
struct Folders {
    QString program;
    QString data;
    QString temp;
    QString backup;
    QString filterFile;
};

// A folder path with exactly one trailing separator.
QString withTrailingSeparator(const QString& folder);

// programWritable false (an installed program) moves the default data folder, the backup folder and
// the saved-filters file under userDataFolder. The temp folder is only made inside an existing data
// folder, so that declining to create the data creates nothing.
Folders resolveFolders(const QString& programFolder, bool programWritable, const QString& userDataFolder,
                       const SettingsStore& settings, const CommandLine& commandLine);

// The desktop's name for the program: its menu entry, icon and description are named after it.
inline const QString kDesktopEntry = QStringLiteral("org.tessavorn.Tessavorn");

// Whether a program (tessavorn or tessafix, installed together) runs from an installation: its folder
// is "bin" with tessavorn's menu entry in "share/applications" beside it. Such a program keeps its data
// in the user's folders even when it could write its own folder (run by root).
bool isInstalledProgram(const QString& programFolder);

// Makes a folder that only its owner may enter (an existing one is left as it is).
bool makePrivateFolder(const QString& path);
// Takes away every right of group and other users from a file the program wrote.
void keepToOwner(const QString& file);

// The database file of a data folder.
QString databasePath(const QString& dataFolder);

} // namespace tv
