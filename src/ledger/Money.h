#pragma once

#include "platform/db/Statement.h"

#include <QLocale>
#include <QString>
#include <compare>
#include <optional>
#include <stdexcept>

namespace tv {

// A sum or difference that the money type cannot hold. Its text says which total it was.
class MoneyOverflow : public std::overflow_error {
public:
    explicit MoneyOverflow(const QString& what) : std::overflow_error(what.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};

// A currency amount as a count of ten-thousandths. Sums and differences are exact; only text and
// floating input are rounded, to nearest with halves away from zero.
class Money {
public:
    static constexpr qint64 kScale = 10000;
    // The largest amount a user may enter, 99,999,999.9999: a million such rows still sum within the type.
    static constexpr qint64 kMaxEnteredRaw = 999'999'999'999LL;

    constexpr Money() = default;
    static constexpr Money fromRaw(qint64 raw) { return Money(raw); }
    static constexpr Money fromCents(qint64 cents) { return Money(cents * 100); }
    static Money fromDouble(double value);
    // Accepts an optional sign, digits with the locale's (or C) group separators and one decimal point.
    static std::optional<Money> fromText(const QString& text, const QLocale& locale = QLocale::c());

    constexpr qint64 raw() const { return raw_; }
    bool isNegative() const { return raw_ < 0; }
    // Rounded to the given number of decimals (0 to 4), halves away from zero.
    Money rounded(int decimals) const;
    // Fixed notation with '.' and no grouping, rounded to the given decimals: "1234.50".
    QString toPlainString(int decimals = 2) const;
    // The locale's currency format: symbol, separators, two decimals, its negative style.
    QString toCurrency(const QLocale& locale = QLocale()) const;

    // Sums and differences are checked: one that cannot be held throws MoneyOverflow, never wraps.
    Money operator-() const { return Money() - *this; }
    Money operator+(Money o) const;
    Money operator-(Money o) const;
    Money& operator+=(Money o) { return *this = *this + o; }
    Money& operator-=(Money o) { return *this = *this - o; }
    constexpr auto operator<=>(const Money&) const = default;

private:
    constexpr explicit Money(qint64 raw) : raw_(raw) {}
    qint64 raw_ = 0;
};

// What a money box holds: the amount, or why the text cannot be taken.
struct MoneyInput {
    std::optional<Money> value;
    QString error;
};

// Reads what a user typed into a money box, exactly and in the locale's number format: an optional
// sign and currency symbol, digits with group separators only between groups of three, at most four
// decimals, and no more than the largest amount. Anything else is refused with a message.
MoneyInput parseMoneyInput(const QString& text, const QLocale& locale = QLocale());

inline db::SqlValue toSqlValue(Money m) {
    return m.raw();
}

// Reads a money column: NULL gives nullopt.
std::optional<Money> moneyColumn(const db::Statement& st, int column);

} // namespace tv
