#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <optional>

namespace tv {

// The locale's short date format, always with a four-digit year ("M/d/yyyy" for en_US).
QString shortDateFormat(const QLocale& locale = QLocale());

// The order of day, month and year in a numeric date.
enum class DateOrder { DayMonthYear, MonthDayYear, YearMonthDay };

// The order of the locale's short date format.
DateOrder dateOrderOf(const QLocale& locale);
// "day/month/year", "month/day/year", "year/month/day", as messages name the order.
QString dateOrderName(DateOrder order);

// A two-digit year falls in the hundred years that start with 1950.
int windowedYear(int twoDigitYear);

// Reads a date typed in the order of the locale's short format (day, month and year as numbers with
// any separators), with a two- or four-digit year, or as yyyy-MM-dd. Without a year the date is in
// `today`'s year. Nothing when the text is not a date.
std::optional<QDate> parseUserDate(const QString& text, const QDate& today,
                                   const QLocale& locale = QLocale());

} // namespace tv
