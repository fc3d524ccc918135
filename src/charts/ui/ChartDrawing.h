#pragma once

#include "charts/Charts.h"

#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>
#include <vector>

class QAbstractAxis;
class QAbstractSeries;
class QBarSet;
class QChart;
class QLineSeries;
class QValueAxis;

// The pieces the chart window draws with: Money and dates as plotted values, axes, lines, bars.
namespace tv::charts::ui {

// Slices next to each other stay apart.
inline constexpr int kSliceColorCount = 16;
extern const QColor kSliceColors[kSliceColorCount];

// Money only becomes a floating value to be drawn.
double plotted(Money m);
// In the user's number format, two decimals.
QString amountText(Money m);
// A day as a date axis takes it: milliseconds since 1970 at the day's start.
qint64 plottedDate(const QDate& d);
// Amounts at round steps, in whole units.
QValueAxis* amountAxis();
// Adds the series to the chart and joins it to the axes, adding those the chart lacks.
void attach(QChart* chart, QAbstractSeries* series, QAbstractAxis* x, Qt::Alignment xSide, QAbstractAxis* y,
            Qt::Alignment ySide);
// A line of more points than the chart has pixels draws no better, only slower: each stretch keeps its
// first, lowest, highest and last point, so every rise and dip still shows.
QList<QPointF> thinned(const QList<QPointF>& points);
QLineSeries* lineOf(const DatedSeries& values, const QString& name, const QColor& color, Qt::PenStyle style);
// Half way to white, for a black as for any other colour.
QColor paler(const QColor& c);
// Bars of one colour read from the top down, largest first; "Other" (last, when `lastIsOther`) paler.
QChart* rankedBars(const std::vector<QString>& labels, const std::vector<Money>& amounts, const QString& name,
                   const QColor& color, bool lastIsOther, QBarSet** setOut);

} // namespace tv::charts::ui
