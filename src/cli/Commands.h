#pragma once

#include "cli/CliSession.h"

#include <QTextStream>

namespace tv::cli {

// Runs the command the options name; results go to `out`. Failures are CliError (or the engine's
// errors, which the caller turns into exit code 3).
void runCommand(const Options& options, CliSession& session, QTextStream& out);

} // namespace tv::cli
