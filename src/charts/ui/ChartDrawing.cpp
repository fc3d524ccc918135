/*
 * Turns chart data into Qt Charts objects. Money becomes plotted doubles and days become epoch
 * milliseconds. Amounts get a value axis with whole-unit labels. Dated series become thinned line
 * series, and ranked lists become a single horizontal bar set whose "Other" bar is drawn paler.
 * Each object is made with new and goes to the chart through attach, which is the one place that
 * joins a series to its axes.
 */
#include "charts/ui/ChartDrawing.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QDateTime>
#include <QHorizontalBarSeries>
#include <QLegend>
#include <QLineSeries>
#include <QLocale>
#include <QPen>
#include <QValueAxis>
#include <algorithm>
#include <array>

namespace tv::charts::ui {

const QColor kSliceColors[kSliceColorCount] = {
    QColor(0x1f77b4), QColor(0xff7f0e), QColor(0x2ca02c), QColor(0xd62728),
    QColor(0x9467bd), QColor(0x8c564b), QColor(0xe377c2), QColor(0x7f7f7f),
    QColor(0xbcbd22), QColor(0x17becf), QColor(0xaec7e8), QColor(0xffbb78),
    QColor(0x98df8a), QColor(0xff9896), QColor(0xc5b0d5), QColor(0xc49c94)};

double plotted(Money m) {
    // Money holds a scaled integer; dividing by its scale yields whole units with a fraction.
    return double(m.raw()) / double(Money::kScale);
}

QString amountText(Money m) {
    return QLocale().toString(plotted(m), 'f', 2);
}

qint64 plottedDate(const QDate& d) {
    // Taken at the UTC start of day, so a day's position does not shift with the local time zone
    // or daylight saving.
    return d.startOfDay(Qt::UTC).toMSecsSinceEpoch();
}

QValueAxis* amountAxis() {
    auto* axis = new QValueAxis;
    axis->setLabelFormat(QStringLiteral("%.0f"));
    return axis;
}

void attach(QChart* chart, QAbstractSeries* series, QAbstractAxis* x, Qt::Alignment xSide, QAbstractAxis* y,
            Qt::Alignment ySide) {
    chart->addSeries(series);
    const QList<QAbstractAxis*> axes = chart->axes();
    // Checked so that an axis shared by two series, as in the balance chart, is added to the chart
    // only once.
    if (!axes.contains(x)) {
        chart->addAxis(x, xSide);
    }
    if (!axes.contains(y)) {
        chart->addAxis(y, ySide);
    }
    series->attachAxis(x);
    series->attachAxis(y);
}

QList<QPointF> thinned(const QList<QPointF>& points) {
    constexpr int kStretches = 600;
    // Up to 2400 points are drawn as they are. Beyond that, each of the 600 stretches keeps at
    // most four points.
    if (points.size() <= kStretches * 4) {
        return points;
    }
    QList<QPointF> out;
    out.reserve(kStretches * 4);
    const double left = points.front().x();
    const double span = points.back().x() - left;
    qsizetype i = 0;
    for (int s = 1; s <= kStretches && i < points.size(); ++s) {
        // Stretches split the x span evenly, and the last one ends exactly at the last point so
        // rounding drops nothing.
        const double right = s == kStretches ? points.back().x() : left + span * s / kStretches;
        const qsizetype first = i;
        qsizetype low = i, high = i;
        for (; i < points.size() && points[i].x() <= right; ++i) {
            low = points[i].y() < points[low].y() ? i : low;
            high = points[i].y() > points[high].y() ? i : high;
        }
        // A stretch with no points, such as a gap in the dates, adds nothing.
        if (i == first) {
            continue;
        }
        std::array<qsizetype, 4> kept{first, low, high, i - 1};
        // Sorting keeps the kept points in x order, and equal indices are appended once. A stretch
        // with a single point keeps just that point.
        std::sort(kept.begin(), kept.end());
        for (std::size_t k = 0; k < kept.size(); ++k) {
            if (k == 0 || kept[k] != kept[k - 1]) {
                out.append(points[kept[k]]);
            }
        }
    }
    return out;
}

QLineSeries* lineOf(const DatedSeries& values, const QString& name, const QColor& color, Qt::PenStyle style) {
    auto* line = new QLineSeries;
    line->setName(name);
    QList<QPointF> points;
    points.reserve(qsizetype(values.dates.size()));
    for (std::size_t i = 0; i < values.dates.size(); ++i) {
        points.append(QPointF(double(plottedDate(values.dates[i])), plotted(values.values[i])));
    }
    line->replace(thinned(points));
    QPen pen(color, 2, style);
    line->setPen(pen);
    return line;
}

QColor paler(const QColor& c) {
    // Each channel moves half way towards 1, so black (0, 0, 0) becomes (0.5, 0.5, 0.5).
    return QColor::fromRgbF((c.redF() + 1) / 2, (c.greenF() + 1) / 2, (c.blueF() + 1) / 2);
}

QChart* rankedBars(const std::vector<QString>& labels, const std::vector<Money>& amounts, const QString& name,
                   const QColor& color, bool lastIsOther, QBarSet** setOut) {
    auto* chart = new QChart;
    auto* set = new QBarSet(name);
    set->setColor(color);
    set->setBorderColor(color);
    QStringList categories;
    // Horizontal bars stack from the bottom.
    for (std::size_t i = labels.size(); i-- > 0;) {
        set->append(plotted(amounts[i]));
        categories << QStringLiteral("%1  %2").arg(labels[i], amountText(amounts[i]));
    }
    if (lastIsOther) {
        // "Other" is several together: the bottom bar, drawn paler.
        set->setSelectedColor(paler(color));
        set->selectBar(0);
    }
    auto* series = new QHorizontalBarSeries;
    series->append(set);
    auto* names = new QBarCategoryAxis;
    names->append(categories);
    attach(chart, series, amountAxis(), Qt::AlignBottom, names, Qt::AlignLeft);
    chart->legend()->hide();
    // The bar set is handed out only so the caller can connect to its clicks.
    if (setOut) {
        *setOut = set;
    }
    return chart;
}

} // namespace tv::charts::ui
