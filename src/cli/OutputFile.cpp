/*
 * Decides how to write a command's output path, then writes it. targetOf classifies the path with
 * stat. "-" is the standard output, and a new or regular file is replaced through QSaveFile. Other
 * non-folders such as devices and FIFOs are written where they are, and regular files reached
 * under /dev or /proc are appended to. writeOutput and writeOutputByName both route through
 * targetOf; the latter lets a maker that needs a file name write a private temporary file, then
 * copies it through writeOutput. Every failure becomes a kRefused CliError.
 */
#include "cli/OutputFile.h"

#include "cli/CliError.h"
#include "ledger/Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace tv::cli {

namespace {

QString say(const char* text) {
    return QCoreApplication::translate("Cli", text);
}

enum class Target { StandardOutput, Replace, InPlace, AppendInPlace };

Target targetOf(const QString& path) {
    if (isStandardOutput(path)) {
        return Target::StandardOutput;
    }
    const QFileInfo info(path);
    struct stat st {};
    // A missing file in an existing folder is a new file to create. Any other stat failure is also
    // treated as Replace, leaving the error to the open that follows.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) {
        if (errno == ENOENT && !info.absoluteDir().exists()) {
            throw CliError{
                kRefused,
                say("The folder %1 does not exist.").arg(QDir::toNativeSeparators(info.absolutePath()))};
        }
        return Target::Replace;
    }
    if (S_ISDIR(st.st_mode)) {
        throw CliError{kRefused, say("%1 is a folder, not a file.").arg(QDir::toNativeSeparators(path))};
    }
    // FIFOs, character devices and sockets are opened and written, never renamed over.
    if (!S_ISREG(st.st_mode)) {
        return Target::InPlace;
    }
    // /dev/stdout and /proc/self/fd/N lead to a descriptor the shell opened, maybe with >>: renaming
    // would cut it off and truncating would lose what it holds.
    const QString absolute = info.absoluteFilePath();
    if (absolute.startsWith(QLatin1String("/dev/")) || absolute.startsWith(QLatin1String("/proc/"))) {
        return Target::AppendInPlace;
    }
    return Target::Replace;
}

// Always throws, which lets callers go on as if the open or write succeeded.
[[noreturn]] void cannotWrite(const QString& path, const QString& reason) {
    const QString where =
        isStandardOutput(path) ? say("The standard output") : QDir::toNativeSeparators(path);
    throw CliError{kRefused, say("%1 could not be written: %2.").arg(where, bareReason(reason))};
}

// Takes an already open file, such as the standard output, without reopening it. The flush and
// error check after write() catch a failure the callback itself does not report.
void writeInPlace(const QString& path, QFile& file, QIODevice::OpenMode mode,
                  const std::function<void(QIODevice&)>& write) {
    if (!file.isOpen() && !file.open(mode)) {
        cannotWrite(path, file.errorString());
    }
    write(file);
    if (!file.flush() || file.error() != QFileDevice::NoError) {
        cannotWrite(path, file.errorString());
    }
}

} // namespace

bool isStandardOutput(const QString& path) {
    return path == QLatin1String("-");
}

void checkOutputPath(const QString& path) {
    targetOf(path);
}

QString bareReason(const QString& reason) {
    QString why = reason.trimmed();
    while (why.endsWith(QLatin1Char('.'))) {
        why.chop(1);
    }
    return why;
}

void writeOutput(const QString& path, const std::function<void(QIODevice&)>& write) {
    switch (targetOf(path)) {
    case Target::StandardOutput: {
        // What the command printed before stays before the file.
        std::fflush(stdout);
        QFile out;
        // DontCloseHandle keeps descriptor 1 open when the QFile is destroyed, so later printing
        // still works.
        if (!out.open(STDOUT_FILENO, QIODevice::WriteOnly, QFileDevice::DontCloseHandle)) {
            cannotWrite(path, out.errorString());
        }
        writeInPlace(path, out, QIODevice::WriteOnly, write);
        return;
    }
    case Target::InPlace:
    case Target::AppendInPlace: {
        QFile out(path);
        // targetOf runs again here only to tell the two in-place cases apart.
        const bool append = targetOf(path) == Target::AppendInPlace;
        writeInPlace(path, out, append ? QIODevice::WriteOnly | QIODevice::Append : QIODevice::WriteOnly,
                     write);
        return;
    }
    case Target::Replace:
        break;
    }
    // QSaveFile writes a temporary file and renames it on commit; on an error commit() is never
    // reached, so the old file stays whole.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly)) {
        cannotWrite(path, out.errorString());
    }
    write(out);
    if (out.error() != QFileDevice::NoError || !out.commit()) {
        cannotWrite(path, out.errorString());
    }
    keepToOwner(path);
}

void writeOutputByName(const QString& path, const std::function<void(const QString& file)>& make) {
    // A regular or new file is made directly under its own name, with no copy.
    if (targetOf(path) == Target::Replace) {
        make(path);
        keepToOwner(path);
        return;
    }
    // The folder and its file are removed when work goes out of scope.
    QTemporaryDir work(QDir::temp().filePath(QStringLiteral("tessavorn-cli-XXXXXX")));
    if (!work.isValid()) {
        cannotWrite(path, work.errorString());
    }
    const QString made = work.filePath(QStringLiteral("output"));
    make(made);
    QFile in(made);
    if (!in.open(QIODevice::ReadOnly)) {
        cannotWrite(path, in.errorString());
    }
    // Copies 64 KiB at a time. A short write stops the loop, and the error checks in writeOutput
    // then report it.
    writeOutput(path, [&in](QIODevice& out) {
        while (!in.atEnd()) {
            const QByteArray chunk = in.read(1 << 16);
            if (chunk.isEmpty() || out.write(chunk) != chunk.size()) {
                return;
            }
        }
    });
}

// stat follows symbolic links, so a link to a regular file passes.
void requirePlainFile(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) {
        throw CliError{kRefused, say("The file %1 does not exist.").arg(QDir::toNativeSeparators(path))};
    }
    if (!S_ISREG(st.st_mode)) {
        throw CliError{kRefused, say("%1 is not a plain file.").arg(QDir::toNativeSeparators(path))};
    }
}

} // namespace tv::cli
