#pragma once

#include <QLoggingCategory>
#include <QString>
#include <exception>

// Errors the user was shown, and those passed over on purpose, each leave one line here.
Q_DECLARE_LOGGING_CATEGORY(lcErrors)

namespace tv {

// A line that says what failed without the user's data: an engine error's code, operation and
// SQLite's words; for our own errors only their kind, as their text may quote a payee or a file.
QString errorTrace(const std::exception& e);
// One line for an error shown to the user, or passed over on purpose (`where` says by what).
void logError(const char* where, const std::exception& e);

// Every log line goes to the standard error and, from now on, to "tessavorn.log" in `folder`; the
// logs of the last runs are kept as "tessavorn.log.1" and "tessavorn.log.2". False when the file
// cannot be made; the standard error still gets the lines.
bool installLogFile(const QString& folder);

} // namespace tv
