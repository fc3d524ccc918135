#pragma once

#include "cli/CliSession.h"

#include <QTextStream>

namespace tv::cli {

// report NAME --pdf PATH [criteria]: a report of the wizard, with its criteria.
void printReport(CliSession& s, const Options& o, QTextStream& out);
// checks print FILE --pdf PATH [...]: the file's checks through a check template.
void printChecks(CliSession& s, const Options& o, QTextStream& out);

} // namespace tv::cli
