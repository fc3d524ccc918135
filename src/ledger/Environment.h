#pragma once

#include <QString>
#include <QStringList>

namespace tv {

// What a program's start takes from the machine; tests give their own.
struct AppEnvironment {
    QString programFolder;
    QString programName = QStringLiteral("tessavorn");
    bool programWritable = true;
    QString userDataFolder;
    QStringList arguments; // without the program name
    QString firstUserName = QStringLiteral("User");
};

// The environment of the running program.
AppEnvironment systemEnvironment(const QStringList& argumentsWithProgram);

} // namespace tv
