#pragma once

#include "cli/Options.h"

#include <QDate>
#include <QJsonValue>
#include <QTextStream>
#include <utility>
#include <vector>

namespace tv::cli {

// The commands' texts, translated in the context "Cli".
QString say(const char* text);

// The date an option gives as yyyy-mm-dd, `fallback` without the option; refuses another form.
QDate dateOption(const Options& o, const char* name, const QDate& fallback);

// The value of an option the command cannot do without; refuses its absence.
QString required(const Options& o, const char* name);

// The command's sentence, unless its file went to the standard output in its place.
void reportWritten(QTextStream& out, const Options& o, const QString& path, const QString& sentence,
                   const std::vector<std::pair<QString, QJsonValue>>& fields);

} // namespace tv::cli
