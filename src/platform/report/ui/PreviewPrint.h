#pragma once

#include "platform/report/ui/PreviewPage.h"

class QPrinter;

namespace tv::report::ui {

// Sets the printer to the report's paper, with the job named after the report.
void preparePrinter(QPrinter& printer, const Document& doc);

// Prints the range, copies and collation chosen on the printer (its whole range when none was chosen).
// False when the printer could not be started. When the progress callback stops it, the job is
// aborted and WriteCancelled thrown.
bool printPages(QPrinter& printer, const Document& doc, const PageRenderer& render,
                const PageProgress& progress = {});

} // namespace tv::report::ui
