#pragma once

#include "platform/report/Document.h"

class QPrinter;

namespace tv::report {

// Prints pages `fromPage` to `toPage` (from 1, as the print dialog counts; 0 for the last page),
// `copies` times, page by page or copy by copy. Throws ReportError when the printer cannot start.
void printDocument(QPrinter& printer, const Document& document, int fromPage, int toPage, int copies,
                   bool collate);

} // namespace tv::report
