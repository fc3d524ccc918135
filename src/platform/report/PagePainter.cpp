#include "platform/report/PagePainter.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>

namespace tv::report {

namespace {

// Fonts are sized in points of the page, whatever the device's resolution.
QFont pageFont(const QFont& font, const QPaintDevice* device) {
    QFont f = font;
    const double dpi = device ? device->logicalDpiY() : 72.0;
    if (font.pointSizeF() > 0 && dpi > 0) {
        f.setPointSizeF(font.pointSizeF() * 72.0 / dpi);
    }
    return f;
}

struct ItemPainter {
    QPainter& p;

    void operator()(const TextItem& t) const {
        p.setFont(pageFont(t.font, p.device()));
        p.setPen(t.color);
        const int flags = int(t.align) | (t.wordWrap ? Qt::TextWordWrap : 0);
        p.drawText(t.rect, flags, t.text);
    }
    void operator()(const LineItem& l) const {
        p.setPen(QPen(l.color, l.width));
        p.drawLine(l.line);
    }
    void operator()(const ShapeItem& s) const {
        p.setBrush(s.fill.alpha() == 0 ? QBrush(Qt::NoBrush) : QBrush(s.fill));
        p.setPen(s.border.alpha() == 0 ? QPen(Qt::NoPen) : QPen(s.border, s.borderWidth));
        switch (s.kind) {
        case ShapeKind::Rectangle:
            p.drawRect(s.rect);
            break;
        case ShapeKind::RoundedRectangle: {
            const double r = std::min(s.rect.width(), s.rect.height()) / 4;
            p.drawRoundedRect(s.rect, r, r);
            break;
        }
        case ShapeKind::Ellipse:
            p.drawEllipse(s.rect);
            break;
        }
        p.setBrush(Qt::NoBrush);
    }
    void operator()(const ImageItem& i) const { p.drawImage(i.rect, i.image); }
    void operator()(const CheckItem& c) const {
        p.setPen(QPen(Qt::black, 0.5));
        p.setBrush(Qt::NoBrush);
        p.drawRect(c.rect);
        if (c.checked) {
            const QRectF r = c.rect.adjusted(c.rect.width() / 5, c.rect.height() / 5, -c.rect.width() / 5,
                                             -c.rect.height() / 5);
            p.drawLine(r.topLeft(), r.bottomRight());
            p.drawLine(r.bottomLeft(), r.topRight());
        }
    }
};

} // namespace

void drawPreparedPage(QPainter& painter, const Document& doc, int index, double scale) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(scale, scale);
    painter.fillRect(QRectF(QPointF(0, 0), doc.pageSize), Qt::white);
    if (index >= 0 && std::size_t(index) < doc.pages.size()) {
        for (const BandPrint& band : doc.pages[std::size_t(index)].bands) {
            for (const Item& item : band.items) {
                std::visit(ItemPainter{painter}, item);
            }
        }
    }
    painter.restore();
}

} // namespace tv::report
