/*
 * Keeps one generated data folder per transaction count under a kept root, and gives each run its
 * own copy of it. working() asks kept() for the folder. kept() reuses a folder whose tessavorn.db
 * exists; otherwise it generates the folder under a ".part" name, opens it once in a child process
 * and renames it. working() then copies the folder's files into the run's temporary directory and
 * caches that path by count. Failures return an empty path, with the reason in `failure`.
 */
#include "ScaleFolders.h"

#include "ChildOpen.h"
#include "RegisterGenerator.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace tv::bench {

namespace {

bool copyFiles(const QString& from, const QString& to) {
    QDir().mkpath(to);
    const QFileInfoList files = QDir(from).entryInfoList(QDir::Files | QDir::Hidden);
    for (const QFileInfo& f : files) {
        if (!QFile::copy(f.filePath(), QDir(to).filePath(f.fileName()))) {
            return false;
        }
    }
    // Only top-level files are copied. A source with no files counts as a failed copy.
    return !files.isEmpty();
}

} // namespace

// keptRoot_ may use run_ here only because run_ is declared before it. Without TV_BENCH_DATA the
// kept folders sit inside the temporary directory and end with the run.
ScaleFolders::ScaleFolders(QString tvopen)
    : tvopen_(std::move(tvopen)),
      keptRoot_(qEnvironmentVariableIsEmpty("TV_BENCH_DATA") ? run_.filePath(QStringLiteral("kept"))
                                                             : qEnvironmentVariable("TV_BENCH_DATA")) {}

QString ScaleFolders::scratch(const QString& name) const {
    const QString path = run_.filePath(name);
    QDir().mkpath(path);
    return path;
}

QString ScaleFolders::kept(int transactions, QString& failure) {
    const QString folder = QDir(keptRoot_).filePath(QStringLiteral("scale-%1").arg(transactions));
    if (QFileInfo::exists(QDir(folder).filePath(QStringLiteral("tessavorn.db")))) {
        return folder;
    }
    // Made under another name and renamed at the end, so an interrupted run leaves nothing to reuse.
    const QString part = folder + QStringLiteral(".part");
    QDir(part).removeRecursively();
    QDir().mkpath(keptRoot_);
    std::fprintf(stderr, "generating %d transactions in %s\n", transactions, qPrintable(folder));
    failure = generateDataFolder(part, transactions);
    // The rename is tried only when generation and the child's open both succeeded; otherwise
    // `failure` already holds a reason.
    if (failure.isEmpty() && openInChild(tvopen_, part, scratch(QStringLiteral("home")), failure) &&
        !QDir().rename(part, folder)) {
        failure = QStringLiteral("%1 could not be renamed").arg(part);
    }
    return failure.isEmpty() ? folder : QString();
}

QString ScaleFolders::working(int transactions, QString& failure) {
    // operator[] inserts an empty path on first use. After a failure it stays empty, so a later
    // call tries again.
    QString& copy = working_[transactions];
    if (copy.isEmpty()) {
        const QString source = kept(transactions, failure);
        const QString target = run_.filePath(QStringLiteral("data-%1").arg(transactions));
        if (source.isEmpty()) {
            return {};
        }
        if (!copyFiles(source, target)) {
            failure = QStringLiteral("%1 could not be copied").arg(source);
            return {};
        }
        copy = target;
    }
    return copy;
}

} // namespace tv::bench
