#include "tessafix/RunningCheck.h"

#include <QDir>
#include <QFileInfo>
#include <unistd.h>

namespace tv::tessafix {

namespace {

bool isProcessFolder(const QString& name) {
    bool number = false;
    name.toUInt(&number);
    return number;
}

// The base name of the program a process runs; a program file replaced while it runs is shown
// with " (deleted)" after its name.
QString programName(const QString& processFolder) {
    QString target = QFileInfo(processFolder + QStringLiteral("/exe")).symLinkTarget();
    target.remove(QStringLiteral(" (deleted)"));
    return QFileInfo(target).fileName();
}

} // namespace

bool tessavornRunning(const QString& procRoot) {
    const QDir root(procRoot);
    const uint me = ::getuid();
    for (const QString& name : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (!isProcessFolder(name)) {
            continue;
        }
        const QString folder = root.filePath(name);
        // Another user's processes do not hold this user's data; their links cannot be read anyway.
        if (QFileInfo(folder).ownerId() != me) {
            continue;
        }
        if (programName(folder).compare(QLatin1String("tessavorn"), Qt::CaseInsensitive) == 0) {
            return true;
        }
    }
    return false;
}

} // namespace tv::tessafix
