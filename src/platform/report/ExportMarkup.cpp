#include "platform/report/Export.h"
#include "platform/report/ExportSupport.h"

#include <QBuffer>
#include <QXmlStreamWriter>
#include <cmath>

namespace tv::report {

using detail::printable;

namespace {

QString pt(double v) {
    return QString::number(v, 'f', 2) + QStringLiteral("pt");
}

QString cssColor(const QColor& c) {
    return c.alpha() == 0 ? QStringLiteral("transparent") : c.name(QColor::HexRgb);
}

QString box(const QRectF& r) {
    return QStringLiteral("left:%1;top:%2;width:%3;height:%4;")
        .arg(pt(r.left()), pt(r.top()), pt(r.width()), pt(r.height()));
}

QString imageData(const QImage& image) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

// Each item becomes a box placed where it is printed.
struct HtmlItem {
    QString& out;

    void operator()(const TextItem& t) const {
        const char* align = (t.align & Qt::AlignRight)     ? "right"
                            : (t.align & Qt::AlignHCenter) ? "center"
                                                           : "left";
        out += QStringLiteral(
                   "<div style=\"%1font-family:'%2';font-size:%3;%4%5color:%6;text-align:%7;%8\">%9</div>\n")
                   .arg(box(t.rect), t.font.family().toHtmlEscaped(), pt(t.font.pointSizeF()),
                        t.font.bold() ? QStringLiteral("font-weight:bold;") : QString(),
                        t.font.italic() ? QStringLiteral("font-style:italic;") : QString(), cssColor(t.color),
                        QLatin1String(align),
                        t.wordWrap ? QStringLiteral("white-space:pre-wrap;")
                                   : QStringLiteral("white-space:pre;"),
                        printable(t.text).toHtmlEscaped());
    }
    void operator()(const LineItem& l) const {
        const double length = std::hypot(l.line.dx(), l.line.dy());
        const double angle = std::atan2(l.line.dy(), l.line.dx()) * 180.0 / M_PI;
        out += QStringLiteral("<div style=\"left:%1;top:%2;width:%3;height:0;border-top:%4 solid %5;"
                              "transform-origin:0 0;transform:rotate(%6deg)\"></div>\n")
                   .arg(pt(l.line.x1()), pt(l.line.y1()), pt(length), pt(l.width), cssColor(l.color))
                   .arg(angle, 0, 'f', 2);
    }
    void operator()(const ShapeItem& s) const {
        const QString radius =
            s.kind == ShapeKind::Ellipse ? QStringLiteral("border-radius:50%;")
            : s.kind == ShapeKind::RoundedRectangle
                ? QStringLiteral("border-radius:%1;").arg(pt(std::min(s.rect.width(), s.rect.height()) / 4))
                : QString();
        const QString border = s.border.alpha() == 0
                                   ? QString()
                                   : QStringLiteral("border:%1 solid %2;box-sizing:border-box;")
                                         .arg(pt(s.borderWidth), cssColor(s.border));
        out += QStringLiteral("<div style=\"%1background:%2;%3%4\"></div>\n")
                   .arg(box(s.rect), cssColor(s.fill), border, radius);
    }
    void operator()(const ImageItem& i) const {
        out +=
            QStringLiteral("<img style=\"%1\" src=\"%2\" alt=\"\">\n").arg(box(i.rect), imageData(i.image));
    }
    void operator()(const CheckItem& c) const {
        out +=
            QStringLiteral("<div style=\"%1border:0.5pt solid #000;box-sizing:border-box;text-align:center;"
                           "line-height:%2\">%3</div>\n")
                .arg(box(c.rect), pt(c.rect.height()), c.checked ? QStringLiteral("&#10007;") : QString());
    }
};

} // namespace

void exportHtml(const Document& doc, const QString& path) {
    detail::writeFileWith(path, [&](QIODevice& file) {
        file.write(QStringLiteral(
                       "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>%1</title>\n"
                       "<style>\nbody{background:#808080;margin:0;padding:12pt}\n"
                       ".page{position:relative;background:#fff;margin:0 auto 12pt auto;overflow:hidden}\n"
                       ".page div,.page img{position:absolute;margin:0;padding:0;overflow:hidden}\n"
                       "</style>\n</head>\n<body>\n")
                       .arg(printable(doc.title).toHtmlEscaped())
                       .toUtf8());
        QString out;
        for (const Page& page : doc.pages) {
            out = QStringLiteral("<div class=\"page\" style=\"width:%1;height:%2\">\n")
                      .arg(pt(doc.pageSize.width()), pt(doc.pageSize.height()));
            for (const BandPrint& band : page.bands) {
                for (const Item& item : band.items) {
                    std::visit(HtmlItem{out}, item);
                }
            }
            out += QStringLiteral("</div>\n");
            file.write(out.toUtf8());
        }
        file.write("</body>\n</html>\n");
    });
}

namespace {

void rectAttributes(QXmlStreamWriter& w, const QRectF& r) {
    w.writeAttribute(QStringLiteral("x"), QString::number(r.x()));
    w.writeAttribute(QStringLiteral("y"), QString::number(r.y()));
    w.writeAttribute(QStringLiteral("width"), QString::number(r.width()));
    w.writeAttribute(QStringLiteral("height"), QString::number(r.height()));
}

QString alignName(Qt::Alignment a) {
    return (a & Qt::AlignRight)     ? QStringLiteral("right")
           : (a & Qt::AlignHCenter) ? QStringLiteral("center")
                                    : QStringLiteral("left");
}

QString shapeName(ShapeKind k) {
    switch (k) {
    case ShapeKind::RoundedRectangle:
        return QStringLiteral("roundedRectangle");
    case ShapeKind::Ellipse:
        return QStringLiteral("ellipse");
    case ShapeKind::Rectangle:
        break;
    }
    return QStringLiteral("rectangle");
}

struct XmlItem {
    QXmlStreamWriter& w;

    void operator()(const TextItem& t) const {
        w.writeStartElement(QStringLiteral("text"));
        rectAttributes(w, t.rect);
        w.writeAttribute(QStringLiteral("font"), t.font.family());
        w.writeAttribute(QStringLiteral("size"), QString::number(t.font.pointSizeF()));
        if (t.font.bold()) {
            w.writeAttribute(QStringLiteral("bold"), QStringLiteral("true"));
        }
        w.writeAttribute(QStringLiteral("align"), alignName(t.align));
        w.writeAttribute(QStringLiteral("color"), t.color.name());
        w.writeCharacters(printable(t.text));
        w.writeEndElement();
    }
    void operator()(const LineItem& l) const {
        w.writeEmptyElement(QStringLiteral("line"));
        w.writeAttribute(QStringLiteral("x1"), QString::number(l.line.x1()));
        w.writeAttribute(QStringLiteral("y1"), QString::number(l.line.y1()));
        w.writeAttribute(QStringLiteral("x2"), QString::number(l.line.x2()));
        w.writeAttribute(QStringLiteral("y2"), QString::number(l.line.y2()));
        w.writeAttribute(QStringLiteral("width"), QString::number(l.width));
        w.writeAttribute(QStringLiteral("color"), l.color.name());
    }
    void operator()(const ShapeItem& s) const {
        w.writeEmptyElement(QStringLiteral("shape"));
        w.writeAttribute(QStringLiteral("kind"), shapeName(s.kind));
        rectAttributes(w, s.rect);
        w.writeAttribute(QStringLiteral("fill"), cssColor(s.fill));
        w.writeAttribute(QStringLiteral("border"), cssColor(s.border));
    }
    void operator()(const ImageItem& i) const {
        w.writeStartElement(QStringLiteral("image"));
        rectAttributes(w, i.rect);
        w.writeAttribute(QStringLiteral("format"), QStringLiteral("png"));
        w.writeCharacters(imageData(i.image).section(u',', 1));
        w.writeEndElement();
    }
    void operator()(const CheckItem& c) const {
        w.writeEmptyElement(QStringLiteral("check"));
        rectAttributes(w, c.rect);
        w.writeAttribute(QStringLiteral("checked"),
                         c.checked ? QStringLiteral("true") : QStringLiteral("false"));
    }
};

void writeXml(const Document& doc, QIODevice& file) {
    QXmlStreamWriter w(&file);
    w.setAutoFormatting(true);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("report"));
    w.writeAttribute(QStringLiteral("title"), printable(doc.title));
    w.writeAttribute(QStringLiteral("width"), QString::number(doc.pageSize.width()));
    w.writeAttribute(QStringLiteral("height"), QString::number(doc.pageSize.height()));
    for (std::size_t p = 0; p < doc.pages.size(); ++p) {
        w.writeStartElement(QStringLiteral("page"));
        w.writeAttribute(QStringLiteral("number"), QString::number(p + 1));
        for (const BandPrint& band : doc.pages[p].bands) {
            w.writeStartElement(QStringLiteral("band"));
            w.writeAttribute(QStringLiteral("kind"), band.kind);
            w.writeAttribute(QStringLiteral("top"), QString::number(band.top));
            w.writeAttribute(QStringLiteral("height"), QString::number(band.height));
            for (const Item& item : band.items) {
                std::visit(XmlItem{w}, item);
            }
            w.writeEndElement();
        }
        w.writeEndElement();
    }
    w.writeEndDocument();
}

} // namespace

void exportXml(const Document& doc, const QString& path) {
    detail::writeFileWith(path, [&](QIODevice& file) { writeXml(doc, file); });
}

} // namespace tv::report
