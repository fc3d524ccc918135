#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

namespace tv::cli {

// The command line as typed: global options, the command, its words and its options.
struct Options {
    std::optional<QString> dataFolder;
    std::optional<QString> user;
    std::optional<int> passwordFd;
    // How long a command that writes waits for the data folder's lock.
    int waitSeconds = 30;
    bool json = false;
    bool create = false;
    bool help = false;
    bool version = false;
    bool lockPath = false;
    QString command;
    QStringList words;             // the command's own words (FILE, PATH, NAME)
    QHash<QString, QString> named; // "--into" -> "Checking"
    QStringList flags;             // "--all", "--dry-run", "--repair"

    bool flag(const char* name) const { return flags.contains(QLatin1String(name)); }
    std::optional<QString> value(const char* name) const;
};

// Reads the arguments (without the program's name). Refuses an unknown command or option, an option
// without its value, a missing word, with CliError kRefused.
Options parseOptions(const QStringList& args);

// The text of --help.
QString usageText();

} // namespace tv::cli
