#include "checks/CheckSheet.h"

#include "checks/FitText.h"
#include "checks/MicrFont.h"
#include "checks/MicrLine.h"
#include "checks/NumWords.h"
#include "ledger/Clock.h"
#include "platform/report/Prepare.h"

#include <QRawFont>

namespace tv::checks {

namespace {

constexpr double kHundredth = 0.72; // points
constexpr double kInch = 72;
const Money kSampleAmount = Money::fromRaw(12345600);

struct Shift {
    QPointF by;
    void operator()(report::TextItem& t) const { t.rect.translate(by); }
    void operator()(report::LineItem& l) const { l.line.translate(by); }
    void operator()(report::ShapeItem& s) const { s.rect.translate(by); }
    void operator()(report::ImageItem& i) const { i.rect.translate(by); }
    void operator()(report::CheckItem& c) const { c.rect.translate(by); }
};

report::Report printable(const CheckTemplate& tmpl) {
    report::Report r = tmpl.report;
    if (r.title.trimmed().isEmpty()) {
        r.title = QStringLiteral("Check");
    }
    return r;
}

QVariant sampleValue(const report::Column& column, const WordsSettings& words) {
    const QString& name = column.name;
    if (name.compare(kAmountInWords, Qt::CaseInsensitive) == 0) {
        const QLocale locale = checkLocale(words.locale);
        const QString text = TNumWords(locale).EMoney(kSampleAmount, isEuroLocale(locale));
        return words.wordAmountChar == 0 ? text + wordsFill() : text;
    }
    if (name.compare(kAmountInCurrency, Qt::CaseInsensitive) == 0) {
        return kSampleAmount.toCurrency(checkLocale(words.locale));
    }
    if (column.decimals == 4) {
        return kSampleAmount.raw();
    }
    if (name.contains(QLatin1String("Date"), Qt::CaseInsensitive)) {
        return appClock().today();
    }
    if (name.compare(QLatin1String("CheckNo"), Qt::CaseInsensitive) == 0) {
        return qint64(1234);
    }
    // Numbers a reader would take, so the sheet shows the MICR line where it prints.
    if (name.compare(kRoutingNumber, Qt::CaseInsensitive) == 0) {
        return QStringLiteral("011000015");
    }
    if (name.compare(kAccountNumber, Qt::CaseInsensitive) == 0) {
        return QStringLiteral("1234567890");
    }
    return name;
}

report::ShapeItem outline(const QRectF& rect) {
    return {rect, report::ShapeKind::Rectangle, Qt::transparent, Qt::darkGray, 0.5};
}

// Ticks every five hundredths, longer every tenth, numbered every half inch.
std::vector<report::Item> ruler(QSizeF page) {
    std::vector<report::Item> items;
    QFont font(QStringLiteral("Sans Serif"));
    font.setPointSizeF(5);
    const auto tick = [](int n) { return n % 50 == 0 ? 12.0 : n % 10 == 0 ? 7.0 : 3.5; };
    for (int n = 0; n * kHundredth <= page.width(); n += 5) {
        const double x = n * kHundredth;
        items.push_back(report::LineItem{QLineF(x, 0, x, tick(n)), 0.25, Qt::black});
        if (n % 50 == 0 && n > 0) {
            items.push_back(report::TextItem{QRectF(x + 1, 12, 24, 7), QString::number(n), font});
        }
    }
    for (int n = 0; n * kHundredth <= page.height(); n += 5) {
        const double y = n * kHundredth;
        items.push_back(report::LineItem{QLineF(0, y, tick(n), y), 0.25, Qt::black});
        if (n % 50 == 0 && n > 0) {
            items.push_back(report::TextItem{QRectF(13, y - 3.5, 24, 7), QString::number(n), font});
        }
    }
    return items;
}

// The runs of one MICR line as the renderer draws them: every character on the pitch counted from the
// right edge of the element (the check's), the bottoms 3/16 in above its foot, always at the size
// whose pitch is 1/8 in.
void addMicrRuns(const report::TextItem& line, std::vector<report::Item>& items) {
    const QFont font = micrFont();
    QRawFont raw = QRawFont::fromFont(font);
    raw.setPixelSize(kMicrPointSize);
    const int lastPosition =
        int((line.rect.width() / kInch - kMicrFirstPositionInches) / kMicrPitchInches + 1e-9);
    const double baseline = line.rect.bottom() - kMicrBaselineInches * kInch;
    for (const MicrRun& run : layoutMicrLine(line.text, lastPosition)) {
        const double right = line.rect.right() - micrPositionRight(run.position) * kInch;
        const double width = double(run.text.size()) * kMicrPitchPoints;
        // Bottom-aligned text stands its descent above the rectangle's foot.
        const QRectF rect(right - width, baseline - raw.ascent() - 1, width + 1,
                          raw.ascent() + raw.descent() + 1);
        items.push_back(report::TextItem{rect, run.text, font, Qt::AlignLeft | Qt::AlignBottom, line.color});
    }
}

// Lays out every MICR line of the checks, or leaves them out for stock that has one printed.
void placeMicrLines(report::Document& doc, bool print) {
    for (report::Page& page : doc.pages) {
        for (report::BandPrint& band : page.bands) {
            std::vector<report::Item> items;
            items.reserve(band.items.size() + 2);
            for (report::Item& item : band.items) {
                const auto* text = std::get_if<report::TextItem>(&item);
                if (!text || !isMicrFont(text->font)) {
                    items.push_back(std::move(item));
                } else if (print) {
                    addMicrRuns(*text, items);
                }
            }
            band.items = std::move(items);
        }
    }
}

} // namespace

void shiftDocument(report::Document& doc, QPointF by) {
    if (by.isNull()) {
        return;
    }
    for (report::Page& page : doc.pages) {
        for (report::BandPrint& band : page.bands) {
            band.top += by.y();
            for (report::Item& item : band.items) {
                std::visit(Shift{by}, item);
            }
        }
    }
}

report::Document checkDocument(const CheckTemplate& tmpl, const report::DataTable& rows, int startPosition,
                               const Alignment& alignment) {
    report::Report r = printable(tmpl);
    r.skipPlaces = std::max(0, startPosition - 1);
    report::TableRows source(rows);
    report::Document doc = *report::prepare(r, source);
    fitTexts(doc);
    placeMicrLines(doc, tmpl.printMicrLine);
    shiftDocument(doc, alignment.points());
    return doc;
}

report::Document alignmentPage(db::Database& db, const CheckTemplate& tmpl, const WordsSettings& words,
                               const Alignment& alignment, db::QueryWatch& watch) {
    // No transaction has an empty identifier: the query yields its columns and no row.
    const report::DataTable none = checkRows(db, tmpl, {QString()}, words, watch);
    report::DataTable samples(none.columns());
    std::vector<QVariant> row;
    for (const report::Column& c : none.columns()) {
        row.push_back(sampleValue(c, words));
    }
    for (int i = 0; i < 100; ++i) {
        samples.addRow(row);
    }
    report::Report r = printable(tmpl);
    report::TableRows source(samples);
    report::Document doc = *report::prepare(r, source);
    doc.pages.resize(std::min<std::size_t>(doc.pages.size(), 1));
    fitTexts(doc);
    placeMicrLines(doc, tmpl.printMicrLine);
    const double left = r.page.margins.left();
    const double width = doc.pageSize.width() - left - r.page.margins.right();
    for (report::Page& page : doc.pages) {
        for (report::BandPrint& band : page.bands) {
            if (band.kind == QLatin1String("detail")) {
                band.items.push_back(outline(QRectF(left, band.top, width, band.height)));
            }
        }
    }
    shiftDocument(doc, alignment.points());
    if (!doc.pages.empty()) {
        doc.pages.front().bands.push_back({QStringLiteral("ruler"), 0, 0, ruler(doc.pageSize)});
    }
    return doc;
}

} // namespace tv::checks
