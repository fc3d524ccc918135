/*
 * Implements the exact money type and its conversions, all on the count of ten-thousandths. Sums
 * and differences are checked and throw instead of wrapping, and every rounding goes through
 * roundDiv, halves away from zero. fromText is a lenient reader for stored or imported text, while
 * parseMoneyInput is the strict reader for what a user typed, with grouping checks, at most four
 * decimals and an upper bound; moneyColumn reads the raw count back from a database column.
 */
#include "ledger/Money.h"

#include <QCoreApplication>
#include <cmath>
#include <limits>

namespace tv {

namespace {

// Truncating division corrected by the remainder, for a positive divisor: roundDiv(15, 10) is 2,
// roundDiv(-15, 10) is -2 and roundDiv(14, 10) is 1.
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

Money Money::operator+(Money o) const {
    qint64 sum = 0;
    if (__builtin_add_overflow(raw_, o.raw_, &sum)) {
        throw MoneyOverflow(
            QCoreApplication::translate("Money", "The sum of the amounts is too large to be held."));
    }
    return Money(sum);
}

Money Money::operator-(Money o) const {
    qint64 difference = 0;
    if (__builtin_sub_overflow(raw_, o.raw_, &difference)) {
        throw MoneyOverflow(
            QCoreApplication::translate("Money", "The difference of the amounts is too large to be held."));
    }
    return Money(difference);
}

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
                // Keeps whole at most max / kScale, so whole * kScale below cannot overflow; the
                // test is rearranged so that it cannot overflow itself.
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
    // Pads to five digits, then rounds off the fifth: "1.5" gives 50000 then 5000, and "1.23456"
    // gives 23456 then 2346, so raw 12346.
    while (fractionDigits < 5) {
        fraction *= 10;
        ++fractionDigits;
    }
    const qint64 fractionRaw = roundDiv(fraction, 10);
    // The loop already keeps whole * kScale in range; this guards only the added fraction.
    if (whole * kScale > std::numeric_limits<qint64>::max() - fractionRaw) {
        return std::nullopt;
    }
    const qint64 raw = whole * kScale + fractionRaw;
    return Money(negative ? -raw : raw);
}

Money Money::rounded(int decimals) const {
    decimals = qBound(0, decimals, 4);
    const qint64 unit = pow10(4 - decimals);
    // E.g. raw 12345 (1.2345) to two decimals: unit 100, roundDiv gives 123, result raw 12300.
    return Money(roundDiv(raw_, unit) * unit);
}

QString Money::toPlainString(int decimals) const {
    decimals = qBound(0, decimals, 4);
    // Rounds first and takes the sign from the rounded value, so raw -40 at two decimals prints
    // "0.00" with no minus, while raw -12345 prints "-1.23".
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

namespace {

bool isSpaceLike(QChar c) {
    return c == QChar(0x20) || c == QChar(0xA0) || c == QChar(0x202F);
}

// Takes a sign or the currency symbol off either end; true when it took something.
bool stripAffix(QString& text, const QLocale& locale, bool& negative) {
    const QString symbol = locale.currencySymbol();
    const QString minus = locale.negativeSign();
    // Parentheses mean negative. Each call takes one affix, so with symbol "$" the text "-$5"
    // loses the sign on one call and the symbol on the next.
    if (text.startsWith(QLatin1Char('(')) && text.endsWith(QLatin1Char(')')) && text.size() > 1) {
        text = text.mid(1, text.size() - 2).trimmed();
        return negative = true;
    }
    for (const QString& sign : {QStringLiteral("-"), minus}) {
        // A sign at either end sets negative; a second sign found on a later call leaves it
        // negative.
        if (!sign.isEmpty() && (text.startsWith(sign) || text.endsWith(sign))) {
            text = text.startsWith(sign) ? text.mid(sign.size()) : text.chopped(sign.size());
            text = text.trimmed();
            return negative = true;
        }
    }
    if (text.startsWith(QLatin1Char('+'))) {
        text = text.mid(1).trimmed();
        return true;
    }
    if (!symbol.isEmpty() && (text.startsWith(symbol) || text.endsWith(symbol))) {
        text = (text.startsWith(symbol) ? text.mid(symbol.size()) : text.chopped(symbol.size())).trimmed();
        return true;
    }
    return false;
}

bool isDigits(QStringView s) {
    for (const QChar c : s) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            return false;
        }
    }
    return true;
}

// Digits of the whole part, grouping checked: groups of three after a first group of one to three.
std::optional<QString> wholeDigits(const QString& whole, const QLocale& locale) {
    const QString group = locale.groupSeparator();
    QStringList groups;
    // Space-like separators are made one, so input typed with a plain space matches a locale that
    // groups with a no-break space.
    if (!group.isEmpty() && isSpaceLike(group.front())) {
        QString normal = whole;
        for (QChar& c : normal) {
            c = isSpaceLike(c) ? QChar(0x20) : c;
        }
        groups = normal.split(QChar(0x20));
    } else {
        groups = group.isEmpty() ? QStringList{whole} : whole.split(group);
    }
    for (qsizetype i = 0; i < groups.size(); ++i) {
        const QString& g = groups[i];
        // A single group may have any length, even none, so "1234" and ".5" pass; with "," as
        // separator "1,234,567" passes and "12,34" is refused.
        const bool sizeOk =
            groups.size() == 1 ? true : (i == 0 ? g.size() >= 1 && g.size() <= 3 : g.size() == 3);
        if (!sizeOk || !isDigits(g)) {
            return std::nullopt;
        }
    }
    return groups.join(QString());
}

QString tooLarge(const QLocale& locale) {
    return QCoreApplication::translate("Money", "The amount is too large. The largest amount is %1.")
        .arg(locale.toString(double(Money::kMaxEnteredRaw) / double(Money::kScale), 'f', 4));
}

} // namespace

MoneyInput parseMoneyInput(const QString& input, const QLocale& locale) {
    QString text = input.trimmed();
    if (text.isEmpty()) {
        return {Money(), {}};
    }
    const MoneyInput refused{
        std::nullopt,
        QCoreApplication::translate("Money", "'%1' is not a valid amount.").arg(input.trimmed())};
    bool negative = false;
    int affixes = 0;
    // At most three affixes are taken, e.g. parentheses, then a sign, then a symbol.
    while (affixes < 3 && stripAffix(text, locale, negative)) {
        ++affixes;
    }
    const QString point = locale.decimalPoint();
    // The first point splits the text; a second one lands in the decimals and fails isDigits.
    const qsizetype at = text.indexOf(point);
    const QString whole = at < 0 ? text : text.left(at);
    const QString decimals = at < 0 ? QString() : text.mid(at + point.size());
    const auto digits = wholeDigits(whole, locale);
    if (!digits || !isDigits(decimals) || decimals.size() > 4 || (digits->isEmpty() && decimals.isEmpty())) {
        return refused;
    }
    // Twelve digits times kScale still fits in qint64; the exact bound is checked below.
    if (digits->size() > 12) { // past the largest amount, and past what toLongLong can hold below
        return {std::nullopt, tooLarge(locale)};
    }
    // Short decimals are padded to four: "1,234.5" gives 1234 * 10000 + 5000 = 12345000.
    const qint64 raw = (digits->isEmpty() ? 0 : digits->toLongLong()) * Money::kScale +
                       (decimals.isEmpty() ? 0 : decimals.leftJustified(4, QLatin1Char('0')).toLongLong());
    // The bound is checked on the magnitude, before the sign is applied.
    if (raw > Money::kMaxEnteredRaw) {
        return {std::nullopt, tooLarge(locale)};
    }
    return {Money::fromRaw(negative ? -raw : raw), {}};
}

std::optional<Money> moneyColumn(const db::Statement& st, int column) {
    if (st.isNull(column)) {
        return std::nullopt;
    }
    return Money::fromRaw(st.int64(column));
}

} // namespace tv
