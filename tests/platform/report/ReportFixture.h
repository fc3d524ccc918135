#pragma once

#include "platform/report/Prepare.h"

#include <QStringList>

namespace tv::report::test {

inline Element label(const QString& text, double x = 0, double width = 100) {
    Element e;
    e.text = text;
    e.rect = QRectF(x, 0, width, 12);
    return e;
}

inline Element expression(const QString& text, double x = 0, double width = 100) {
    Element e = label(text, x, width);
    e.kind = ElementKind::Expression;
    return e;
}

inline Band band(double height, std::vector<Element> elements = {}) {
    Band b;
    b.height = height;
    b.elements = std::move(elements);
    return b;
}

// A band as "kind: text|text", its texts in the order drawn.
inline QString outline(const BandPrint& b) {
    QStringList texts;
    for (const Item& item : b.items) {
        if (auto t = std::get_if<TextItem>(&item)) {
            texts << t->text;
        }
    }
    return b.kind + (texts.isEmpty() ? QString() : QStringLiteral(": ") + texts.join(u'|'));
}

inline QStringList outline(const Page& page) {
    QStringList lines;
    for (const BandPrint& b : page.bands) {
        lines << outline(b);
    }
    return lines;
}

} // namespace tv::report::test
