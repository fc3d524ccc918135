/*
 * Routes Qt log messages to standard error, and also to a log file once installLogFile succeeds.
 * Each run gets a fresh file, and the files of the last three runs are kept. errorTrace turns an
 * exception into one line: engine errors give their code, operation and message, and any other
 * exception gives its type name.
 */
#include "platform/prompt/ErrorLog.h"

#include "platform/db/DbError.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <cstdio>
#include <memory>
#include <typeinfo>

Q_LOGGING_CATEGORY(lcErrors, "tessavorn.errors")

namespace tv {

namespace {

constexpr int kRunsKept = 3;

// DbOperation::Write and any unlisted value both end at "writing".
const char* operationName(db::DbOperation operation) {
    switch (operation) {
    case db::DbOperation::Open:
        return "opening";
    case db::DbOperation::Read:
        return "reading";
    case db::DbOperation::Write:
        break;
    }
    return "writing";
}

std::unique_ptr<QFile>& logFile() {
    static std::unique_ptr<QFile> file;
    return file;
}

void writeLine(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // Indexed by QtMsgType, whose values run debug, warning, critical, fatal, info.
    static const char* const kinds[] = {"debug", "warning", "critical", "fatal", "info"};
    const QByteArray line = QDateTime::currentDateTime().toString(Qt::ISODateWithMs).toUtf8() + ' ' +
                            kinds[type] + ' ' + (context.category ? context.category : "default") + ": " +
                            message.toUtf8() + '\n';
    std::fputs(line.constData(), stderr);
    if (const auto& file = logFile()) {
        file->write(line);
        // Each line is flushed at once, so the file holds every line written before an abrupt
        // exit.
        file->flush();
    }
}

} // namespace

QString errorTrace(const std::exception& e) {
    if (const auto* engine = dynamic_cast<const db::DbError*>(&e)) {
        return QStringLiteral("engine error %1 while %2: %3")
            .arg(engine->code())
            .arg(QLatin1String(operationName(engine->operation())), engine->message());
    }
    // The text of typeid's name depends on the compiler.
    return QStringLiteral("error of kind %1").arg(QLatin1String(typeid(e).name()));
}

void logError(const char* where, const std::exception& e) {
    qCWarning(lcErrors).noquote() << where << errorTrace(e);
}

bool installLogFile(const QString& folder) {
    if (!QDir().mkpath(folder)) {
        return false;
    }
    const QString base = QDir(folder).filePath(QStringLiteral("tessavorn.log"));
    // With kRunsKept at 3, this deletes .2, then renames .1 to .2 and the base file to .1. That
    // leaves this run's file plus the two before it.
    QFile::remove(base + QStringLiteral(".%1").arg(kRunsKept - 1));
    for (int i = kRunsKept - 2; i >= 0; --i) {
        QFile::rename(i == 0 ? base : base + QStringLiteral(".%1").arg(i),
                      base + QStringLiteral(".%1").arg(i + 1));
    }
    auto file = std::make_unique<QFile>(base);
    if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return false;
    }
    // Limits the log to its owner.
    file->setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    logFile() = std::move(file);
    // Installed only after the file opens. Until then Qt's own handler stays in place.
    qInstallMessageHandler(writeLine);
    return true;
}

} // namespace tv
