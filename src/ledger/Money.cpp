#include "ledger/Money.h"

#include <cmath>
#include <limits>

namespace tv {

namespace {

qint64 roundDiv(qint64 value, qint64 divisor) {
    const qint64 q = value / divisor;
    const qint64 r = value % divisor;
    if (2 * (r < 0 ? -r : r) >= divisor) {
        return value < 0 ? q - 1 : q + 1;
    }
    return q;
}

qint64 pow10(int n) {
    qint64 p = 1;
    while (n-- > 0) {
        p *= 10;
    }
    return p;
}

} // namespace

Money Money::fromDouble(double value) {
    return Money(qint64(std::llround(value * double(kScale))));
}

std::optional<Money> Money::fromText(const QString& input, const QLocale& locale) {
    QString text = input.trimmed();
    bool negative = false;
    if (text.startsWith(QLatin1Char('-')) || text.startsWith(QLatin1Char('+'))) {
        negative = text.front() == QLatin1Char('-');
        text = text.mid(1).trimmed();
    }
    const QChar point = locale.decimalPoint().isEmpty() ? QLatin1Char('.') : locale.decimalPoint().front();
    const QString group = locale.groupSeparator();
    qint64 whole = 0;
    qint64 fraction = 0; // five digits kept: four to store, one to round on
    int fractionDigits = 0;
    bool seenPoint = false;
    bool seenDigit = false;
    for (const QChar c : text) {
        if (c.isDigit()) {
            seenDigit = true;
            const int d = c.digitValue();
            if (!seenPoint) {
                if (whole > (std::numeric_limits<qint64>::max() / kScale - d) / 10) { // would overflow
                    return std::nullopt;
                }
                whole = whole * 10 + d;
            } else if (fractionDigits < 5) {
                fraction = fraction * 10 + d;
                ++fractionDigits;
            }
        } else if (!seenPoint && (c == point || (c == QLatin1Char('.') && group != QStringLiteral(".")))) {
            seenPoint = true;
        } else if (!seenPoint && !group.isEmpty() && c == group.front()) {
            continue;
        } else {
            return std::nullopt;
        }
    }
    if (!seenDigit) {
        return std::nullopt;
    }
    while (fractionDigits < 5) {
        fraction *= 10;
        ++fractionDigits;
    }
    const qint64 fractionRaw = roundDiv(fraction, 10);
    if (whole * kScale > std::numeric_limits<qint64>::max() - fractionRaw) {
        return std::nullopt;
    }
    const qint64 raw = whole * kScale + fractionRaw;
    return Money(negative ? -raw : raw);
}

Money Money::rounded(int decimals) const {
    decimals = qBound(0, decimals, 4);
    const qint64 unit = pow10(4 - decimals);
    return Money(roundDiv(raw_, unit) * unit);
}

QString Money::toPlainString(int decimals) const {
    decimals = qBound(0, decimals, 4);
    const qint64 units = roundDiv(raw_, pow10(4 - decimals));
    const qint64 mag = units < 0 ? -units : units;
    const qint64 scale = pow10(decimals);
    QString out = QString::number(mag / scale);
    if (decimals > 0) {
        out += QLatin1Char('.') + QString::number(mag % scale).rightJustified(decimals, QLatin1Char('0'));
    }
    return units < 0 ? QLatin1Char('-') + out : out;
}

QString Money::toCurrency(const QLocale& locale) const {
    // Rounded to cents exactly first, so the double below only carries a value it can hold.
    const qint64 cents = roundDiv(raw_, 100);
    return locale.toCurrencyString(double(cents) / 100.0, locale.currencySymbol(), 2);
}

std::optional<Money> moneyColumn(const db::Statement& st, int column) {
    if (st.isNull(column)) {
        return std::nullopt;
    }
    return Money::fromRaw(st.int64(column));
}

} // namespace tv
