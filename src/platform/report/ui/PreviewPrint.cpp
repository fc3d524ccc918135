#include "platform/report/ui/PreviewPrint.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

namespace tv::report::ui {

void preparePrinter(QPrinter& printer, const Document& doc) {
    const bool landscape = doc.pageSize.width() > doc.pageSize.height();
    const QSizeF portrait = landscape ? doc.pageSize.transposed() : doc.pageSize;
    printer.setPageSize(QPageSize(portrait, QPageSize::Point));
    printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setFullPage(true); // the report places its items from the paper's corner
    printer.setCopyCount(1);
    printer.setCollateCopies(false);
    printer.setDocName(doc.title.isEmpty()
                           ? QCoreApplication::translate("tv::report::ui::TfrmPreview", "Print Checks")
                           : doc.title);
}

namespace {

// The pages in the order they leave the printer. A printer that makes its own copies gets the
// range once; otherwise the copies are sent here, whole sets when collated.
std::vector<int> printOrder(const QPrinter& printer, int pageCount) {
    const int from = printer.fromPage() > 0 ? printer.fromPage() : 1;
    const int to = printer.toPage() > 0 ? std::min(printer.toPage(), pageCount) : pageCount;
    const int copies = printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());
    std::vector<int> order;
    const int sets = printer.collateCopies() ? copies : 1;
    const int each = printer.collateCopies() ? 1 : copies;
    for (int s = 0; s < sets; ++s) {
        for (int p = from; p <= to; ++p) {
            order.insert(order.end(), std::size_t(each), p - 1);
        }
    }
    return order;
}

} // namespace

bool printPages(QPrinter& printer, const Document& doc, const PageRenderer& render,
                const PageProgress& progress) {
    const std::vector<int> order = printOrder(printer, int(doc.pages.size()));
    QPainter painter;
    if (order.empty() || !painter.begin(&printer)) {
        return false;
    }
    const double scale = printer.resolution() / 72.0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (i > 0) {
            printer.newPage();
        }
        if (progress && !progress(int(i) + 1, int(order.size()))) {
            printer.abort();
            throw WriteCancelled{};
        }
        render(painter, doc, order[i], scale);
    }
    return painter.end();
}

} // namespace tv::report::ui
