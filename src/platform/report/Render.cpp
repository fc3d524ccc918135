#include "platform/report/Render.h"

#include "platform/report/PrintFont.h"
#include "platform/report/Value.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace tv::report {

namespace {

// Fonts are sized in points on the page; the painter's scale already maps points to the device.
QFont pointFont(const QFont& font, const QPaintDevice& device) {
    QFont f = printFont(font);
    if (f.pointSizeF() > 0) {
        f.setPointSizeF(f.pointSizeF() * 72.0 / device.logicalDpiY());
    }
    return f;
}

QPen pen(const QColor& color, double width) {
    if (color.alpha() == 0) {
        return Qt::NoPen;
    }
    QPen p(color, width);
    p.setCapStyle(Qt::FlatCap);
    return p;
}

struct Draw {
    QPainter& p;

    void operator()(const TextItem& t) const {
        p.setFont(pointFont(t.font, *p.device()));
        p.setPen(t.color);
        const int flags = int(t.align) | (t.wordWrap ? Qt::TextWordWrap : 0);
        p.drawText(t.rect, flags, t.text);
    }
    void operator()(const LineItem& l) const {
        p.setPen(pen(l.color, l.width));
        p.drawLine(l.line);
    }
    void operator()(const ShapeItem& s) const {
        p.setPen(pen(s.border, s.borderWidth));
        p.setBrush(s.fill.alpha() > 0 ? QBrush(s.fill) : QBrush(Qt::NoBrush));
        switch (s.kind) {
        case ShapeKind::Rectangle:
            p.drawRect(s.rect);
            break;
        case ShapeKind::RoundedRectangle:
            p.drawRoundedRect(s.rect, 25, 25, Qt::RelativeSize);
            break;
        case ShapeKind::Ellipse:
            p.drawEllipse(s.rect);
            break;
        }
        p.setBrush(Qt::NoBrush);
    }
    void operator()(const ImageItem& i) const { p.drawImage(i.rect, i.image); }
    void operator()(const CheckItem& c) const {
        const double side = std::min(c.rect.width(), c.rect.height());
        const QRectF box(c.rect.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
        p.setPen(pen(Qt::black, 0.5));
        p.setBrush(Qt::NoBrush);
        p.drawRect(box);
        if (c.checked) {
            p.setPen(pen(Qt::black, std::max(0.75, side / 8)));
            p.drawLine(QPointF(box.left() + side * 0.2, box.top() + side * 0.55),
                       QPointF(box.left() + side * 0.42, box.bottom() - side * 0.2));
            p.drawLine(QPointF(box.left() + side * 0.42, box.bottom() - side * 0.2),
                       QPointF(box.right() - side * 0.18, box.top() + side * 0.2));
        }
    }
};

} // namespace

void renderPage(QPainter& painter, const Document& document, int pageIndex, double scale) {
    if (pageIndex < 0 || std::size_t(pageIndex) >= document.pages.size()) {
        return;
    }
    painter.save();
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);
    const Draw draw{painter};
    for (const BandPrint& band : document.pages[pageIndex].bands) {
        for (const Item& item : band.items) {
            std::visit(draw, item);
        }
    }
    painter.restore();
}

namespace {

// False when the PDF could not be started.
bool writePdfTo(const Document& document, QIODevice& file, const PageProgress& progress) {
    QPdfWriter writer(&file);
    writer.setPageSize(QPageSize(document.pageSize, QPageSize::Point));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(600);
    writer.setTitle(document.title);
    writer.setCreator(QStringLiteral("Tessavorn"));
    QPainter painter;
    if (!painter.begin(&writer)) {
        return false;
    }
    const double scale = writer.resolution() / 72.0;
    for (std::size_t i = 0; i < document.pages.size(); ++i) {
        if (i > 0) {
            writer.newPage();
        }
        nextPage(progress, i, document.pages.size());
        renderPage(painter, document, int(i), scale);
    }
    return painter.end();
}

} // namespace

void writePdf(const Document& document, const QString& path, const PageProgress& progress) {
    const auto cannot = [&path](const QString& reason) {
        return ReportError(
            QCoreApplication::translate("tv::report::Render", "The report could not be written to %1.")
                .arg(QFileInfo(path).absoluteFilePath()) +
            (reason.isEmpty() ? QString() : u' ' + reason));
    };
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        throw cannot(file.errorString());
    }
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (!writePdfTo(document, file, progress) || !file.commit()) {
        throw cannot(file.errorString());
    }
}

void writePdfToDevice(const Document& document, QIODevice& device, const PageProgress& progress) {
    if (!writePdfTo(document, device, progress)) {
        throw ReportError(
            QCoreApplication::translate("tv::report::Render", "The report could not be written.") + u' ' +
            device.errorString());
    }
}

} // namespace tv::report
