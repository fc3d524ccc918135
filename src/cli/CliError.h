#pragma once

#include <QString>

namespace tv::cli {

// The documented exit codes.
enum ExitCode { kDone = 0, kRefused = 1, kLocked = 2, kEngine = 3 };

// Ends a command with one sentence on the standard error and its exit code.
struct CliError {
    ExitCode code;
    QString message;
};

} // namespace tv::cli
