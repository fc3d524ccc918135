#include "checks/FitText.h"

#include "checks/CheckPrinting.h"
#include "checks/MicrFont.h"
#include "platform/report/PrintFont.h"

#include <QFontMetricsF>

namespace tv::checks {

namespace {

constexpr double kSmallest = 7;
constexpr double kStep = 0.5;

QFont sized(const QFont& font, double points) {
    QFont f = font;
    f.setPointSizeF(points);
    return f;
}

// Words onto lines no wider than `width`; a word wider than a line has one to itself.
QStringList wrap(const QString& text, const QFontMetricsF& m, double width) {
    QStringList lines;
    for (const QString& paragraph : text.split(u'\n')) {
        QString line;
        for (const QString& word : paragraph.split(u' ', Qt::SkipEmptyParts)) {
            const QString longer = line.isEmpty() ? word : line + u' ' + word;
            if (line.isEmpty() || m.horizontalAdvance(longer) <= width) {
                line = longer;
            } else {
                lines << line;
                line = word;
            }
        }
        lines << line;
    }
    return lines;
}

int linesHeld(const QFontMetricsF& m, double height) {
    return std::max(1, int(height / m.lineSpacing() + 0.01));
}

void fill(QString& line, const QFontMetricsF& m, double width) {
    // The first asterisk follows the last word at once, as the fill always has.
    if (m.horizontalAdvance(line + u'*') > width) {
        return;
    }
    line += u'*';
    while (m.horizontalAdvance(line + QStringLiteral(" *")) <= width) {
        line += QStringLiteral(" *");
    }
}

// Whether a text prints whole as it stands; a fill is always fitted to its line. The check line is
// left as it is: a reader reads it at one size and pitch only.
bool fits(const report::TextItem& t) {
    if (t.font.family() == registerMicrFont()) {
        return true;
    }
    if (t.text.endsWith(wordsFill())) {
        return false;
    }
    const QFontMetricsF m = report::printMetrics(t.font);
    for (const QString& line : t.text.split(u'\n')) {
        if (m.horizontalAdvance(line) > t.rect.width()) {
            return false;
        }
    }
    return true;
}

} // namespace

FittedText fitText(const QString& text, const QFont& font, QSizeF place) {
    const QString filler = wordsFill();
    const bool filled = text.endsWith(filler);
    const QString body = filled ? text.chopped(filler.size()) : text;
    const double start = font.pointSizeF() > 0 ? font.pointSizeF() : 10;
    double size = start;
    for (;;) {
        const QFontMetricsF m = report::printMetrics(sized(font, size));
        QStringList lines = wrap(body, m, place.width());
        const bool last = size - kStep < std::min(kSmallest, start);
        if (qsizetype(linesHeld(m, place.height())) >= lines.size() || last) {
            if (filled) {
                fill(lines.last(), m, place.width());
            }
            return {lines, size};
        }
        size -= kStep;
    }
}

void fitTexts(report::Document& doc) {
    for (report::Page& page : doc.pages) {
        for (report::BandPrint& band : page.bands) {
            for (report::Item& item : band.items) {
                auto* t = std::get_if<report::TextItem>(&item);
                if (t && !t->wordWrap && t->font.pointSizeF() > 0 && !fits(*t)) {
                    const FittedText fitted = fitText(t->text, t->font, t->rect.size());
                    t->text = fitted.lines.join(u'\n');
                    t->font.setPointSizeF(fitted.pointSize);
                }
            }
        }
    }
}

} // namespace tv::checks
