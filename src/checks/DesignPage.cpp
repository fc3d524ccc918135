#include "checks/DesignPage.h"

#include "checks/MicrLine.h"

namespace tv::checks {

using report::Element;
using report::ElementKind;

namespace {

QString shownText(const Element& e) {
    switch (e.kind) {
    case ElementKind::DataField:
        return u'[' + e.text + u']';
    case ElementKind::Expression:
    case ElementKind::CheckBox:
        return u'{' + e.text + u'}';
    default:
        return e.text;
    }
}

// A MICR line drawn in its own font reads as symbols ("{'C' + CheckNo" shows an on-us symbol for the
// C of CheckNo): its expression is shown in a plain font instead, each symbol by name, at the foot of
// the clear band it prints in.
report::TextItem micrLineShown(const Element& e, const QRectF& r) {
    QFont plain(QStringLiteral("Sans Serif"));
    plain.setPointSizeF(8);
    return report::TextItem{
        r, micrExpressionNamed(shownText(e)), plain, Qt::AlignRight | Qt::AlignBottom, e.color, true};
}

void addItems(const Element& e, const QRectF& r, std::vector<report::Item>& items) {
    if (e.fill.alpha() > 0 && e.kind != ElementKind::Shape) {
        items.push_back(report::ShapeItem{r, report::ShapeKind::Rectangle, e.fill, Qt::transparent, 0});
    }
    switch (e.kind) {
    case ElementKind::Shape:
        items.push_back(report::ShapeItem{r, e.shape, e.fill, e.color, e.lineWidth});
        break;
    case ElementKind::Line:
        items.push_back(report::LineItem{QLineF(r.topLeft(), r.bottomRight()), e.lineWidth, e.color});
        break;
    case ElementKind::Image:
        items.push_back(report::ImageItem{r, e.image});
        break;
    default:
        if (isMicrFont(e.font)) {
            items.push_back(micrLineShown(e, r));
        } else {
            items.push_back(report::TextItem{r, shownText(e), e.font, e.align, e.color, e.wordWrap});
        }
    }
}

} // namespace

QRectF pageRect(const report::Report& report, const BandPlace& band, const Element& element) {
    return element.rect.translated(report.page.margins.left(), band.top);
}

DesignPage designPage(const report::Report& report) {
    DesignPage page;
    page.bands = stackBands(report);
    const QSizeF size = report.page.orientedSize();
    const double bottom = page.bands.empty() ? 0 : page.bands.back().top + page.bands.back().height;
    page.document.title = report.title;
    page.document.pageSize =
        QSizeF(size.width(), std::max(size.height(), bottom + report.page.margins.bottom()));
    report::Page drawn;
    for (const BandPlace& place : page.bands) {
        const report::Band& band = *findBand(report, place.ref);
        report::BandPrint print{QString(), place.top, place.height, {}};
        if (band.fill.alpha() > 0) {
            const QRectF area(report.page.margins.left(), place.top,
                              size.width() - report.page.margins.left() - report.page.margins.right(),
                              place.height);
            print.items.push_back(
                report::ShapeItem{area, report::ShapeKind::Rectangle, band.fill, Qt::transparent, 0});
        }
        for (const Element& e : band.elements) {
            addItems(e, pageRect(report, place, e), print.items);
        }
        drawn.bands.push_back(std::move(print));
    }
    page.document.pages.push_back(std::move(drawn));
    return page;
}

} // namespace tv::checks
