#include "platform/report/ReportJson.h"

#include "platform/report/Value.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace tv::report {

namespace {

const char* const kKinds[] = {"label", "dataField", "expression", "memo",
                              "shape", "line",      "image",      "checkBox"};
const char* const kShapes[] = {"rectangle", "roundedRectangle", "ellipse"};
const char* const kFormat = "tessavorn-report";

ReportError notADefinition() {
    return ReportError(
        QCoreApplication::translate("tv::report::ReportJson", "The text is not a report definition."));
}

template <std::size_t N> QString nameOf(const char* const (&names)[N], int i) {
    return QString::fromLatin1(names[i]);
}

template <std::size_t N> int indexOf(const char* const (&names)[N], const QJsonValue& v) {
    for (std::size_t i = 0; i < N; ++i) {
        if (v.toString() == QLatin1String(names[i])) {
            return int(i);
        }
    }
    throw notADefinition();
}

QJsonArray rectJson(const QRectF& r) {
    return {r.x(), r.y(), r.width(), r.height()};
}

QRectF rectFrom(const QJsonValue& v) {
    const QJsonArray a = v.toArray();
    return a.size() == 4 ? QRectF(a[0].toDouble(), a[1].toDouble(), a[2].toDouble(), a[3].toDouble())
                         : QRectF();
}

QString imageText(const QImage& image) {
    if (image.isNull()) {
        return {};
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QString::fromLatin1(png.toBase64());
}

QImage imageFrom(const QJsonValue& v) {
    QImage image;
    if (!v.toString().isEmpty()) {
        image.loadFromData(QByteArray::fromBase64(v.toString().toLatin1()), "PNG");
    }
    return image;
}

QJsonObject elementJson(const Element& e) {
    return {{"kind", nameOf(kKinds, int(e.kind))},
            {"name", e.name},
            {"rect", rectJson(e.rect)},
            {"text", e.text},
            {"font", e.font.toString()},
            // Not in the font's text, and the check line font needs both off.
            {"fontKerning", e.font.kerning()},
            {"fontHinting", int(e.font.hintingPreference())},
            {"align", int(e.align)},
            {"color", e.color.name(QColor::HexArgb)},
            {"fill", e.fill.name(QColor::HexArgb)},
            {"wordWrap", e.wordWrap},
            {"autoStretch", e.autoStretch},
            {"shape", nameOf(kShapes, int(e.shape))},
            {"lineWidth", e.lineWidth},
            {"image", imageText(e.image)}};
}

Element elementFrom(const QJsonObject& o) {
    Element e;
    e.kind = ElementKind(indexOf(kKinds, o["kind"]));
    e.name = o["name"].toString();
    e.rect = rectFrom(o["rect"]);
    e.text = o["text"].toString();
    if (!e.font.fromString(o["font"].toString())) {
        throw notADefinition();
    }
    e.font.setKerning(o["fontKerning"].toBool(true));
    e.font.setHintingPreference(
        QFont::HintingPreference(o["fontHinting"].toInt(QFont::PreferDefaultHinting)));
    e.align = Qt::Alignment(o["align"].toInt());
    e.color = QColor::fromString(o["color"].toString());
    e.fill = QColor::fromString(o["fill"].toString());
    e.wordWrap = o["wordWrap"].toBool();
    e.autoStretch = o["autoStretch"].toBool();
    e.shape = ShapeKind(indexOf(kShapes, o["shape"]));
    e.lineWidth = o["lineWidth"].toDouble(0.5);
    e.image = imageFrom(o["image"]);
    return e;
}

QJsonValue bandJson(const std::optional<Band>& b) {
    if (!b) {
        return QJsonValue::Null;
    }
    QJsonArray elements;
    for (const Element& e : b->elements) {
        elements.append(elementJson(e));
    }
    return QJsonObject{{"height", b->height},
                       {"fill", b->fill.name(QColor::HexArgb)},
                       {"onFirstPage", b->onFirstPage},
                       {"onLastPage", b->onLastPage},
                       {"elements", elements}};
}

std::optional<Band> bandFrom(const QJsonValue& v) {
    if (v.isNull() || v.isUndefined()) {
        return std::nullopt;
    }
    if (!v.isObject()) {
        throw notADefinition();
    }
    const QJsonObject o = v.toObject();
    Band b;
    b.height = o["height"].toDouble();
    b.fill = QColor::fromString(o["fill"].toString());
    b.onFirstPage = o["onFirstPage"].toBool(true);
    b.onLastPage = o["onLastPage"].toBool(true);
    for (const QJsonValue& e : o["elements"].toArray()) {
        b.elements.push_back(elementFrom(e.toObject()));
    }
    return b;
}

QJsonObject pageJson(const PageSettings& p) {
    const QMarginsF& m = p.margins;
    return {{"width", p.size.width()},
            {"height", p.size.height()},
            {"landscape", p.landscape},
            {"margins", QJsonArray{m.left(), m.top(), m.right(), m.bottom()}}};
}

PageSettings pageFrom(const QJsonObject& o) {
    PageSettings p;
    p.size = QSizeF(o["width"].toDouble(612), o["height"].toDouble(792));
    p.landscape = o["landscape"].toBool();
    const QJsonArray m = o["margins"].toArray();
    if (m.size() == 4) {
        p.margins = QMarginsF(m[0].toDouble(), m[1].toDouble(), m[2].toDouble(), m[3].toDouble());
    }
    return p;
}

} // namespace

QByteArray reportToJson(const Report& r) {
    QJsonArray groups;
    for (const Group& g : r.groups) {
        groups.append(QJsonObject{
            {"expression", g.expression}, {"header", bandJson(g.header)}, {"footer", bandJson(g.footer)}});
    }
    const QJsonObject o{{"format", QLatin1String(kFormat)},
                        {"version", 1},
                        {"title", r.title},
                        {"page", pageJson(r.page)},
                        {"titleBand", bandJson(r.titleBand)},
                        {"pageHeader", bandJson(r.pageHeader)},
                        {"columnHeader", bandJson(r.columnHeader)},
                        {"groups", groups},
                        {"detail", bandJson(r.detail)},
                        {"summary", bandJson(r.summary)},
                        {"pageFooter", bandJson(r.pageFooter)}};
    return QJsonDocument(o).toJson(QJsonDocument::Indented);
}

Report reportFromJson(const QByteArray& json) {
    QJsonParseError error;
    const QJsonDocument d = QJsonDocument::fromJson(json, &error);
    const QJsonObject o = d.object();
    if (error.error != QJsonParseError::NoError || o["format"].toString() != QLatin1String(kFormat)) {
        throw notADefinition();
    }
    Report r;
    r.title = o["title"].toString();
    r.page = pageFrom(o["page"].toObject());
    r.titleBand = bandFrom(o["titleBand"]);
    r.pageHeader = bandFrom(o["pageHeader"]);
    r.columnHeader = bandFrom(o["columnHeader"]);
    for (const QJsonValue& g : o["groups"].toArray()) {
        const QJsonObject go = g.toObject();
        r.groups.push_back({go["expression"].toString(), bandFrom(go["header"]), bandFrom(go["footer"])});
    }
    r.detail = bandFrom(o["detail"]);
    r.summary = bandFrom(o["summary"]);
    r.pageFooter = bandFrom(o["pageFooter"]);
    return r;
}

} // namespace tv::report
