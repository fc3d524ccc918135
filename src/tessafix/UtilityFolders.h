#pragma once

#include "ledger/Environment.h"

#include <QString>

namespace tv::tessafix {

// The folders of the data utility, each with a trailing separator, and its own settings file.
struct UtilityFolders {
    QString program;
    QString data;
    QString temp;
    QString ini;
};

// tessafix.ini lives beside the program, or, for an installed program (whose folder it cannot
// write), in the user's configuration folder beside the main program's settings.
QString utilityIniPath(const AppEnvironment& env, const QString& configFolder);

// The data folder is the first argument, else "General"/"Data" of tessafix.ini, else the folder an
// installed or portable main program uses by default. Its case is kept: Linux paths are case-sensitive.
UtilityFolders resolveUtilityFolders(const AppEnvironment& env, const QString& configFolder);

// The user's configuration folder of the running system.
QString systemConfigFolder();

} // namespace tv::tessafix
