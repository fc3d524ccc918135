#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QImage>

namespace tv::report {

// A font as reports and checks print it: letters stay separate glyphs. A ligature reaches a PDF's
// text as one character ("ﬁ"), so a search for the word would not find it. Text is measured with the
// same font it is drawn with, so kerning left out here is left out of the layout too.
inline QFont printFont(QFont font) {
    font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::PreferNoShaping));
    return font;
}

// A device of 72 dots an inch, so that fonts measure in the points the page is laid out in.
inline const QPaintDevice& pointDevice() {
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_Mono);
        image.setDotsPerMeterX(2835); // 72 per inch
        image.setDotsPerMeterY(2835);
        return image;
    }();
    return device;
}

// A printed font's measures, in points.
inline QFontMetricsF printMetrics(const QFont& font) {
    return QFontMetricsF(printFont(font), &pointDevice());
}

} // namespace tv::report
