#pragma once

#include "platform/db/Statement.h"

#include <QLocale>
#include <QString>
#include <compare>
#include <optional>

namespace tv {

// A currency amount as a count of ten-thousandths. Sums and differences are exact; only text and
// floating input are rounded, to nearest with halves away from zero.
class Money {
public:
    static constexpr qint64 kScale = 10000;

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

    constexpr Money operator-() const { return Money(-raw_); }
    constexpr Money operator+(Money o) const { return Money(raw_ + o.raw_); }
    constexpr Money operator-(Money o) const { return Money(raw_ - o.raw_); }
    constexpr Money& operator+=(Money o) {
        raw_ += o.raw_;
        return *this;
    }
    constexpr Money& operator-=(Money o) {
        raw_ -= o.raw_;
        return *this;
    }
    constexpr auto operator<=>(const Money&) const = default;

private:
    constexpr explicit Money(qint64 raw) : raw_(raw) {}
    qint64 raw_ = 0;
};

inline db::SqlValue toSqlValue(Money m) {
    return m.raw();
}

// Reads a money column: NULL gives nullopt.
std::optional<Money> moneyColumn(const db::Statement& st, int column);

} // namespace tv
