#include "platform/report/Print.h"

#include "platform/report/Render.h"
#include "platform/report/Value.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPrinter>

namespace tv::report {

namespace {

// The page order of the job, with every copy the printer does not make itself.
std::vector<int> jobPages(int from, int to, int copies, bool collate) {
    std::vector<int> pages;
    if (collate) {
        for (int c = 0; c < copies; ++c) {
            for (int p = from; p <= to; ++p) {
                pages.push_back(p);
            }
        }
    } else {
        for (int p = from; p <= to; ++p) {
            pages.insert(pages.end(), std::size_t(copies), p);
        }
    }
    return pages;
}

} // namespace

void printDocument(QPrinter& printer, const Document& document, int fromPage, int toPage, int copies,
                   bool collate) {
    const int count = int(document.pages.size());
    fromPage = std::clamp(fromPage, 1, std::max(count, 1));
    toPage = toPage <= 0 ? count : std::min(toPage, count);
    printer.setDocName(document.title);
    printer.setPageSize(QPageSize(document.pageSize, QPageSize::Point));
    printer.setPageMargins(QMarginsF(0, 0, 0, 0));
    printer.setFullPage(true);
    printer.setCopyCount(std::max(copies, 1));
    printer.setCollateCopies(collate);
    const int ownCopies = printer.supportsMultipleCopies() ? 1 : std::max(copies, 1);
    QPainter painter;
    if (count == 0 || !painter.begin(&printer)) {
        throw ReportError(
            QCoreApplication::translate("tv::report::Print", "The report could not be printed."));
    }
    const double scale = printer.resolution() / 72.0;
    bool first = true;
    for (int page : jobPages(fromPage, toPage, ownCopies, collate)) {
        if (!first) {
            printer.newPage();
        }
        first = false;
        renderPage(painter, document, page - 1, scale);
    }
    painter.end();
}

} // namespace tv::report
