/*
 * A date editor with a calendar popup that shows the locale's short format, limits dates to 1900
 * through 9999, and windows two-digit years when parsing typed text.
 */
#include "entry/ui/DateBox.h"

#include <QLocale>

namespace tv::ui {

DateBox::DateBox(QWidget* parent) : QDateEdit(parent) {
    setCalendarPopup(true);
    setDisplayFormat(QLocale().dateFormat(QLocale::ShortFormat));
    setDateRange(QDate(1900, 1, 1), QDate(9999, 12, 31));
}

QDateTime DateBox::dateTimeFromText(const QString& text) const {
    QDateTime dt = QDateEdit::dateTimeFromText(text);
    const QString format = displayFormat();
    // Only a format with a two-digit year is windowed: "49" becomes 2049 and "50" becomes 1950.
    if (dt.isValid() && format.contains(QStringLiteral("yy")) && !format.contains(QStringLiteral("yyyy"))) {
        const QDate d = dt.date();
        dt.setDate(QDate(windowedYear(d.year() % 100), d.month(), d.day()));
    }
    return dt;
}

} // namespace tv::ui
