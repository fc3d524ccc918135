#include "cli/CommandTools.h"

#include "cli/CliError.h"
#include "cli/Output.h"
#include "cli/OutputFile.h"

#include <QCoreApplication>

namespace tv::cli {

QString say(const char* text) {
    return QCoreApplication::translate("Cli", text);
}

QDate dateOption(const Options& o, const char* name, const QDate& fallback) {
    const auto text = o.value(name);
    if (!text) {
        return fallback;
    }
    const QDate d = QDate::fromString(*text, Qt::ISODate);
    if (!d.isValid()) {
        throw CliError{kRefused, say("The date \"%1\" is not a date of the form yyyy-mm-dd.").arg(*text)};
    }
    return d;
}

QString required(const Options& o, const char* name) {
    const auto v = o.value(name);
    if (!v || v->isEmpty()) {
        throw CliError{kRefused, say("The command %1 needs %2.").arg(o.command, QLatin1String(name))};
    }
    return *v;
}

void reportWritten(QTextStream& out, const Options& o, const QString& path, const QString& sentence,
                   const std::vector<std::pair<QString, QJsonValue>>& fields) {
    if (!isStandardOutput(path)) {
        report(out, o.json, sentence, fields);
    }
}

} // namespace tv::cli
