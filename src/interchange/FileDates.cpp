/*
 * Reads all the date texts of one imported file in a single order of day, month and year. Callers
 * add every date text with its line, call decide once to fix the order, then call read for each
 * text; read depends on the today_ and order_ that decide sets. decide gives each text a bit set
 * of the orders it can be read in and narrows the set shared by all texts. It throws at the first
 * text that leaves none. Month-name dates and numeric dates are parsed by the helpers below, and
 * read caches its answer for each text.
 */
#include "interchange/FileDates.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <array>
#include <bit>

namespace tv {

namespace {

constexpr std::array kOrders{DateOrder::DayMonthYear, DateOrder::MonthDayYear, DateOrder::YearMonthDay};
// Bits 0 to 2 set; this matches bitOf only while the three DateOrder values are 0, 1 and 2.
constexpr unsigned kAnyOrder = 7;

unsigned bitOf(DateOrder order) {
    return 1u << unsigned(order);
}

// One or two digits go through windowedYear and four digits are taken as written. Three digits
// give no year, which makes dayMonth return an invalid date.
std::optional<int> yearOf(const QString& digits) {
    if (digits.size() <= 2) {
        return windowedYear(digits.toInt());
    }
    return digits.size() == 4 ? std::optional<int>(digits.toInt()) : std::nullopt;
}

QDate dayMonth(const QString& day, const QString& month, std::optional<int> year) {
    // A day or month of three or more digits cannot be a date: 2013/12/1 read day first would make
    // 2013 the day, and is refused here.
    if (!year || day.size() > 2 || month.size() > 2) {
        return {};
    }
    return QDate(*year, month.toInt(), day.toInt());
}

// The numbers of a date written in digits with separators between them, or nothing.
std::optional<QStringList> numbersOf(const QString& text) {
    // The shape is two or three runs of one to four digits, separated by one to three non-digits,
    // with an optional trailing non-digit. "12/1/2013" and "2013-12-01." pass, while "12" and
    // "1/2/3/4" do not.
    static const QRegularExpression shape(QStringLiteral("^\\d{1,4}(\\D{1,3}\\d{1,4}){1,2}\\D?$"));
    if (!shape.match(text).hasMatch()) {
        return std::nullopt;
    }
    static const QRegularExpression digits(QStringLiteral("\\d+"));
    QStringList fields;
    for (auto it = digits.globalMatch(text); it.hasNext();) {
        fields << it.next().captured(0);
    }
    return fields;
}

// A date without a year falls in today's; a four-digit year first reads year first in any order,
// and as year, day, month when only that way is a date.
QDate numericDate(const QStringList& f, DateOrder order, const QDate& today) {
    if (f.size() == 2) {
        // With two numbers, 3/12 is 3 December under day first and 12 March under the other
        // orders.
        return order == DateOrder::DayMonthYear ? dayMonth(f[0], f[1], today.year())
                                                : dayMonth(f[1], f[0], today.year());
    }
    if (order == DateOrder::YearMonthDay || f[0].size() == 4) {
        // 2013/12/1 reads as 1 December 2013. 2013/25/12 is invalid that way and is retried as 25
        // December. Only a four-digit first number gets the retry.
        const QDate d = dayMonth(f[2], f[1], yearOf(f[0]));
        return d.isValid() || f[0].size() != 4 ? d : dayMonth(f[1], f[2], yearOf(f[0]));
    }
    // Otherwise the year comes last: 1/2/13 is 1 February under day first and 2 January under
    // month first.
    return order == DateOrder::DayMonthYear ? dayMonth(f[0], f[1], yearOf(f[2]))
                                            : dayMonth(f[1], f[0], yearOf(f[2]));
}

int monthNamed(const QString& name) {
    const QString lower = name.toLower();
    for (int m = 1; m <= 12; ++m) {
        // Any prefix of an English month name matches, case ignored, so "Sep" and "sept" both give
        // 9. A result of 0 makes the QDate invalid.
        if (QLocale::c().monthName(m).toLower().startsWith(lower)) {
            return m;
        }
    }
    return 0;
}

// A month named in English, as the C locale writes it: "1 Dec 2013", "Dec 1, 2013", "1-Dec-13".
QDate namedMonthDate(const QString& text) {
    static const QRegularExpression dayFirst(
        QStringLiteral("^(\\d{1,2})[ .-]*([A-Za-z]{3,9})\\.?[ ,.-]*(\\d{4}|\\d{2})$"));
    static const QRegularExpression monthFirst(
        QStringLiteral("^([A-Za-z]{3,9})\\.?[ .-]*(\\d{1,2})[ ,.-]*(\\d{4}|\\d{2})$"));
    if (const auto m = dayFirst.match(text); m.hasMatch()) {
        // The year group is two or four digits, so yearOf always has a value here.
        return QDate(*yearOf(m.captured(3)), monthNamed(m.captured(2)), m.captured(1).toInt());
    }
    if (const auto m = monthFirst.match(text); m.hasMatch()) {
        return QDate(*yearOf(m.captured(3)), monthNamed(m.captured(1)), m.captured(2).toInt());
    }
    return {};
}

// The orders a text reads in as a date, one bit each.
unsigned ordersOf(const QString& text, const QDate& today) {
    const QString trimmed = text.trimmed();
    if (namedMonthDate(trimmed).isValid()) {
        return kAnyOrder;
    }
    const auto numbers = numbersOf(trimmed);
    unsigned orders = 0;
    for (const DateOrder o : kOrders) {
        // Each order is tried on the same numbers: 5/6/2013 sets the day-first and month-first
        // bits, while 13/6/2013 sets only day first.
        if (numbers && numericDate(*numbers, o, today).isValid()) {
            orders |= bitOf(o);
        }
    }
    return orders;
}

bool isYearFirst(const QString& text) {
    const auto numbers = numbersOf(text.trimmed());
    return numbers && numbers->first().size() == 4;
}

} // namespace

void FileDates::add(const QString& text, qsizetype line) {
    // Blank texts and repeats are skipped, so a repeated date keeps the line where it first
    // appeared.
    if (!text.trimmed().isEmpty() && !known_.contains(text)) {
        known_.insert(text, true);
        seen_.push_back({text, line, 0});
    }
}

void FileDates::decide(const ReadContext& context) {
    today_ = context.today;
    // A given order skips all inference, and assumed_ stays unset.
    if (context.dateOrder) {
        order_ = *context.dateOrder;
        return;
    }
    // A four-digit year first reads one way in every order: it rules out nothing, and only settles
    // year first where the other dates leave that open.
    unsigned open = kAnyOrder;
    bool yearFirst = false;
    bool numericOpen = false;
    for (std::size_t i = 0; i < seen_.size(); ++i) {
        Seen& s = seen_[i];
        yearFirst = yearFirst || isYearFirst(s.text);
        s.orders = isYearFirst(s.text) ? 0 : ordersOf(s.text, today_);
        if (s.orders == 0) {
            continue; // not a date in any order: reading it says so
        }
        // This text reads only in orders that earlier texts ruled out; the throw ends decide
        // before open can become empty.
        if ((open & s.orders) == 0) {
            refuseContradiction(i);
        }
        open &= s.orders;
        // Only a numeric date that reads more than one way counts here. A month-name date also
        // allows every order but reads the same under each.
        numericOpen = numericOpen || (std::popcount(s.orders) > 1 && numbersOf(s.text.trimmed()));
    }
    if (yearFirst && (open & bitOf(DateOrder::YearMonthDay))) {
        open = bitOf(DateOrder::YearMonthDay);
    }
    const DateOrder preferred = dateOrderOf(context.locale);
    // A single remaining bit is taken directly, since countr_zero gives that order's value. For
    // example, 5/6/2013 and 7/8/2013 leave day first and month first open, so the locale's order
    // decides if it is open, then month first, then day first.
    if (std::popcount(open) == 1) {
        order_ = DateOrder(std::countr_zero(open));
    } else if (open & bitOf(preferred)) {
        order_ = preferred;
    } else {
        order_ = (open & bitOf(DateOrder::MonthDayYear)) ? DateOrder::MonthDayYear : DateOrder::DayMonthYear;
    }
    // Set only when the choice came from preference rather than from the file's own dates.
    if (numericOpen && std::popcount(open) > 1) {
        assumed_ = order_;
    }
}

void FileDates::refuseContradiction(std::size_t at) const {
    const Seen& s = seen_[at];
    const auto end = seen_.begin() + qsizetype(at);
    // Names the earliest earlier text whose orders share no bit with this one. When no single text
    // conflicts and several together closed the orders, the first text seen is named.
    const auto other =
        std::find_if(seen_.begin(), end, [&](const Seen& e) { return e.orders && !(e.orders & s.orders); });
    const Seen& ruled = other != end ? *other : seen_.front();
    throw ImportError(
        atLine(s.line, QCoreApplication::translate("FileDates", "the date '%1' and the date '%2' on line %3 "
                                                                "cannot both be read in one order of day, "
                                                                "month and year")
                           .arg(quotedText(s.text), quotedText(ruled.text))
                           .arg(ruled.line)));
}

std::optional<QDate> FileDates::read(const QString& text) {
    // Results, failures included, are cached per raw text, so each distinct text is parsed once.
    auto at = read_.constFind(text);
    if (at == read_.cend()) {
        const QString trimmed = text.trimmed();
        QDate d = namedMonthDate(trimmed);
        // A month name is tried first; the digits are read in the decided order only when that
        // fails.
        if (const auto numbers = numbersOf(trimmed); !d.isValid() && numbers) {
            d = numericDate(*numbers, order_, today_);
        }
        at = read_.insert(text, d.isValid() ? std::optional<QDate>(d) : std::nullopt);
    }
    return *at;
}

bool FileDates::isDate(const QString& text, const QDate& today) {
    return ordersOf(text, today) != 0;
}

bool FileDates::namesItsMonth(const QString& text) {
    return namedMonthDate(text.trimmed()).isValid();
}

} // namespace tv
