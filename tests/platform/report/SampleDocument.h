#pragma once

#include "platform/report/Document.h"

namespace tv::test {

// Two pages whose texts need every kind of escaping: separators, quotes, markup, braces, a
// backslash and letters outside ASCII; with a shaded band, a band that is only a line, a tick box
// and amounts aligned right in one column.
inline report::Document sampleDocument() {
    using namespace tv::report;
    auto text = [](double x, double y, double w, const QString& s, Qt::Alignment a = Qt::AlignLeft) {
        TextItem t;
        t.rect = QRectF(x, y, w, 12);
        t.text = s;
        t.font = QFont(QStringLiteral("Sans"), 9);
        t.align = a | Qt::AlignTop;
        return t;
    };
    Document doc;
    doc.title = QStringLiteral("Sample");
    Page one;
    one.bands.push_back(
        {QStringLiteral("title"), 36, 20, {text(36, 36, 300, QStringLiteral("Report, \"quoted\""))}});
    one.bands.push_back({QStringLiteral("columnHeader"),
                         56,
                         14,
                         {text(36, 56, 100, QStringLiteral("Name")),
                          text(300, 56, 100, QStringLiteral("Amount"), Qt::AlignRight)}});
    one.bands.push_back(
        {QStringLiteral("detail"),
         70,
         14,
         {ShapeItem{QRectF(36, 70, 540, 14), ShapeKind::Rectangle, QColor(240, 240, 240)},
          text(36, 70, 100, QStringLiteral("Größe")), text(150, 70, 100, QStringLiteral("<a & b>")),
          text(300, 70, 100, QStringLiteral("1,234.50"), Qt::AlignRight)}});
    one.bands.push_back({QStringLiteral("groupFooter"), 84, 4, {LineItem{QLineF(36, 86, 576, 86)}}});
    Page two;
    two.bands.push_back(
        {QStringLiteral("detail"),
         36,
         14,
         {text(36, 36, 100, QStringLiteral("Last, row")),
          text(150, 36, 100, QStringLiteral("{braces} \\ back")), CheckItem{QRectF(450, 36, 10, 10), true}}});
    doc.pages = {one, two};
    return doc;
}

} // namespace tv::test
