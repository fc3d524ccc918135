/*
 * Reads typed dates and states date order according to the locale's short format. `parseUserDate`
 * tries ISO yyyy-MM-dd first, then the short format with a four-digit year, then the locale's own
 * short format with a windowed two-digit year, and finally splits two or three number groups in
 * the field order `fieldOrder` finds. `windowedYear` maps two-digit years into 1950 to 2049.
 */
#include "ledger/DateText.h"

#include <QRegularExpression>
#include <algorithm>
#include <array>

namespace tv {

QString shortDateFormat(const QLocale& locale) {
    QString format = locale.dateFormat(QLocale::ShortFormat);
    // For example, "M/d/yy" has its run of y's replaced to give "M/d/yyyy"; a format that already
    // holds yyyy is returned unchanged.
    if (!format.contains(QStringLiteral("yyyy"))) {
        static const QRegularExpression years(QStringLiteral("y+"));
        format.replace(years, QStringLiteral("yyyy"));
    }
    return format;
}

int windowedYear(int twoDigitYear) {
    // 49 gives 2049 and 50 gives 1950.
    return twoDigitYear < 50 ? 2000 + twoDigitYear : 1900 + twoDigitYear;
}

namespace {

// The order of day, month and year in the locale's short format: "dMy", "Mdy" or "yMd".
std::array<char, 3> fieldOrder(const QLocale& locale) {
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    // Each letter's first position is paired with it, so sorting by position yields the order:
    // "dd.MM.yy" gives d at 0, M at 3 and y at 6, which is dMy.
    std::array<std::pair<qsizetype, char>, 3> at{{{format.indexOf(QLatin1Char('d')), 'd'},
                                                  {format.indexOf(QLatin1Char('M')), 'M'},
                                                  {format.indexOf(QLatin1Char('y')), 'y'}}};
    std::sort(at.begin(), at.end());
    return {at[0].second, at[1].second, at[2].second};
}

std::optional<int> year(const QString& digits) {
    // One or two digits are windowed, so "7" becomes 2007; three digits, or five or more, give no
    // year.
    if (digits.size() <= 2) {
        return windowedYear(digits.toInt());
    }
    if (digits.size() == 4) {
        return digits.toInt();
    }
    return std::nullopt;
}

} // namespace

DateOrder dateOrderOf(const QLocale& locale) {
    const auto order = fieldOrder(locale);
    // Only the first field decides: y first gives year/month/day, d first gives day/month/year,
    // and anything else month/day/year.
    return order[0] == 'y'   ? DateOrder::YearMonthDay
           : order[0] == 'd' ? DateOrder::DayMonthYear
                             : DateOrder::MonthDayYear;
}

QString dateOrderName(DateOrder order) {
    switch (order) {
    case DateOrder::DayMonthYear:
        return QStringLiteral("day/month/year");
    case DateOrder::MonthDayYear:
        return QStringLiteral("month/day/year");
    case DateOrder::YearMonthDay:
        break;
    }
    return QStringLiteral("year/month/day");
}

std::optional<QDate> parseUserDate(const QString& text, const QDate& today, const QLocale& locale) {
    const QString trimmed = text.trimmed();
    static const QRegularExpression iso(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})$"));
    // ISO is accepted in every locale; an impossible ISO date such as 2021-02-30 returns nothing
    // rather than trying the other forms.
    if (const auto m = iso.match(trimmed); m.hasMatch()) {
        const QDate d(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
    }
    // The locale's own formats first, which may name the month ("1 Jan 2015").
    if (const QDate d = locale.toDate(trimmed, shortDateFormat(locale)); d.isValid()) {
        return d;
    }
    const QString shortFormat = locale.dateFormat(QLocale::ShortFormat);
    // When the format's year is two-digit, only the last two digits of the parsed year are kept
    // and rewindowed, so "1/2/30" lands in 2030 whichever century the locale chose.
    if (const QDate d = locale.toDate(trimmed, shortFormat); d.isValid()) {
        const bool twoDigits = !shortFormat.contains(QStringLiteral("yyyy"));
        return twoDigits ? QDate(windowedYear(d.year() % 100), d.month(), d.day()) : d;
    }
    // Accepts two or three groups of up to four digits, split by one to three non-digits, with one
    // optional trailing non-digit, as in "3.4." or "2024/1/5".
    static const QRegularExpression shape(QStringLiteral("^\\d{1,4}(\\D{1,3}\\d{1,4}){1,2}\\D?$"));
    if (!shape.match(trimmed).hasMatch()) {
        return std::nullopt;
    }
    static const QRegularExpression digits(QStringLiteral("\\d+"));
    QStringList fields;
    for (auto it = digits.globalMatch(trimmed); it.hasNext();) {
        fields << it.next().captured(0);
    }
    const auto order = fieldOrder(locale);
    if (fields.size() == 2) {
        // Day and month in the locale's order, in this year.
        fields.insert(std::find(order.begin(), order.end(), 'y') - order.begin(),
                      QString::number(today.year()));
    }
    int d = 0;
    int m = 0;
    std::optional<int> y;
    for (int i = 0; i < 3; ++i) {
        const QString& f = fields[i];
        if (order[std::size_t(i)] == 'd') {
            // A day or month field longer than two digits becomes 0, which makes the date invalid.
            d = f.size() <= 2 ? f.toInt() : 0;
        } else if (order[std::size_t(i)] == 'M') {
            m = f.size() <= 2 ? f.toInt() : 0;
        } else {
            y = year(f);
        }
    }
    // With no year, or a day or month that does not fit the calendar, the QDate is invalid and
    // nothing is returned.
    const QDate date = y ? QDate(*y, m, d) : QDate();
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

} // namespace tv
