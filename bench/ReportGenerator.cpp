/*
 * Builds a prepared report document directly in memory, page by page, with no database or report
 * preparation involved. Each page gets a column-header band, fifty detail bands and a footer, and
 * the first page also gets a title that pushes everything down. Detail rows are numbered across
 * pages, so their dates, numbers, names and amounts keep changing from page to page.
 */
#include "ReportGenerator.h"

namespace tv::bench {

namespace {

using namespace tv::report;

// Every text item is 12 points high in an 8-point font, centred vertically on top of the alignment
// it is given.
TextItem text(double x, double y, double w, const QString& s, Qt::Alignment align = Qt::AlignLeft) {
    TextItem t;
    t.rect = QRectF(x, y, w, 12);
    t.text = s;
    t.font = QFont(QStringLiteral("Sans"), 8);
    t.align = align | Qt::AlignVCenter;
    return t;
}

BandPrint detail(int row, double top) {
    BandPrint band{QStringLiteral("detail"), top, 12, {}};
    // Odd rows get a grey rectangle over the full row width, giving alternate shading.
    if (row % 2) {
        band.items.push_back(
            ShapeItem{QRectF(36, top, 540, 12), ShapeKind::Rectangle, QColor(240, 240, 240)});
    }
    // Row 5 gives 1185 with locale digit grouping, then ".05": the cents are row % 100 padded to
    // two digits.
    const QString amount = QStringLiteral("$%L1.%2").arg(1000 + row * 37).arg(row % 100, 2, 10, QChar(u'0'));
    band.items.push_back(text(36, top, 50, QStringLiteral("2024-%1-%2").arg(1 + row % 12).arg(1 + row % 28)));
    band.items.push_back(text(90, top, 40, QString::number(1000 + row)));
    band.items.push_back(text(134, top, 110, QStringLiteral("Payee number %1, \"Inc\"").arg(row % 500)));
    band.items.push_back(text(248, top, 100, QStringLiteral("Memo <%1> & more").arg(row % 70)));
    band.items.push_back(text(352, top, 70, amount, Qt::AlignRight));
    band.items.push_back(text(426, top, 70, amount, Qt::AlignRight));
    // The box is ticked on every third row.
    band.items.push_back(CheckItem{QRectF(540, top + 1, 10, 10), row % 3 == 0});
    return band;
}

Page page(int number, int count) {
    Page p;
    // Content starts 36 points from the top. On page one the title moves it to 66, so the details
    // run from 82 to 682, above the footer at 740.
    double top = 36;
    if (number == 1) {
        p.bands.push_back({QStringLiteral("title"),
                           top,
                           30,
                           {text(36, top, 540, QStringLiteral("Checkbook Register Report"))}});
        top += 30;
    }
    BandPrint heads{QStringLiteral("columnHeader"), top, 16, {}};
    heads.items = {text(36, top, 50, QStringLiteral("Date")),
                   text(90, top, 40, QStringLiteral("Pay Type")),
                   text(134, top, 110, QStringLiteral("Payee")),
                   text(248, top, 100, QStringLiteral("Memo")),
                   text(352, top, 70, QStringLiteral("Income"), Qt::AlignRight),
                   text(426, top, 70, QStringLiteral("Actual"), Qt::AlignRight),
                   LineItem{QLineF(36, top + 15, 576, top + 15)}};
    p.bands.push_back(heads);
    top += 16;
    for (int row = 0; row < 50; ++row) {
        // Row numbers continue across pages: page 3 starts at row 100.
        p.bands.push_back(detail((number - 1) * 50 + row, top));
        top += 12;
    }
    p.bands.push_back(
        {QStringLiteral("pageFooter"),
         740,
         14,
         {text(36, 740, 540, QStringLiteral("Page: %1 of %2").arg(number).arg(count), Qt::AlignHCenter)}});
    return p;
}

} // namespace

Document registerReport(int pages) {
    Document doc;
    doc.title = QStringLiteral("Checkbook Register Report");
    // Pages are reserved up front, and every page receives the total count for its footer.
    doc.pages.reserve(std::size_t(pages));
    for (int n = 1; n <= pages; ++n) {
        doc.pages.push_back(page(n, pages));
    }
    return doc;
}

} // namespace tv::bench
