/*
 * Checks Money, a fixed-point amount whose raw value counts ten-thousandths (fromCents(1) is raw
 * 100). It covers exact sums, reading from text and doubles with rounding to the nearest,
 * two-place and currency display, and the stricter parseMoneyInput for typed amounts. It also
 * checks that overflow throws MoneyOverflow instead of wrapping.
 */
#include "ledger/Money.h"

#include <gtest/gtest.h>
#include <limits>

using tv::Money;

TEST(Money, SumsAreExactWhereDoublesDrift) {
    Money total;
    double drift = 0;
    // A thousand additions of 0.10 give exactly 100.00 in Money, while the double sum misses
    // 100.0.
    for (int i = 0; i < 1000; ++i) {
        total += *Money::fromText(QStringLiteral("0.10"));
        drift += 0.10;
    }
    EXPECT_EQ(total, Money::fromCents(10000));
    EXPECT_NE(drift, 100.0);
    EXPECT_EQ(Money::fromCents(1000) - Money::fromCents(1025), -Money::fromCents(25));
}

TEST(Money, TextIsReadAndRoundedToNearest) {
    // Rounding at the fifth decimal is half away from zero: 0.00005 is raw 1, -0.00005 is raw -1
    // and 0.00004 is 0; grouping commas, a leading sign, surrounding spaces and a leading point
    // are all accepted.
    struct Case {
        const char* text;
        std::optional<qint64> raw;
    } cases[] = {
        {"12.34", 123400},
        {"-5", -50000},
        {"1,234.5", 12345000},
        {"0.00005", 1},
        {"0.00004", 0},
        {"-0.00005", -1},
        {" +7.12345 ", 71235},
        {".5", 5000},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"1.2.3", std::nullopt},
        {"-", std::nullopt},
        {"922337203685477.5807", 9223372036854775807LL},
        {"922337203685477.5808", std::nullopt},
    };
    // The last accepted case is qint64's maximum raw value; one ten-thousandth more is refused
    // rather than wrapped.
    for (const auto& c : cases) {
        const auto m = Money::fromText(QString::fromLatin1(c.text));
        if (c.raw) {
            ASSERT_TRUE(m.has_value()) << c.text;
            EXPECT_EQ(m->raw(), *c.raw) << c.text;
        } else {
            EXPECT_FALSE(m.has_value()) << c.text;
        }
    }
    EXPECT_FALSE(Money::fromText(QStringLiteral("99999999999999999999")).has_value());
}

TEST(Money, LocaleDecimalCommaIsRead) {
    const QLocale german(QLocale::German, QLocale::Germany);
    EXPECT_EQ(Money::fromText(QStringLiteral("1.234,56"), german), Money::fromCents(123456));
}

TEST(Money, FloatingInputRoundsToNearest) {
    // 0.1 + 0.2 is slightly off in binary yet still rounds to raw 3000, and -2.00005 rounds away
    // from zero to -20001.
    EXPECT_EQ(Money::fromDouble(0.1 + 0.2).raw(), 3000);
    EXPECT_EQ(Money::fromDouble(-2.00005).raw(), -20001);
}

TEST(Money, RoundingAndPlainText) {
    // Two places, with halves rounded away from zero: raw 12345 (1.2345) gives 1.23, 12350 gives
    // 1.24, and -49 rounds to zero, shown without a minus.
    EXPECT_EQ(Money::fromRaw(12345).toPlainString(), QStringLiteral("1.23"));
    EXPECT_EQ(Money::fromRaw(12350).toPlainString(), QStringLiteral("1.24"));
    EXPECT_EQ(Money::fromRaw(-12350).toPlainString(), QStringLiteral("-1.24"));
    EXPECT_EQ(Money::fromRaw(-49).toPlainString(), QStringLiteral("0.00"));
    EXPECT_EQ(Money::fromRaw(50).rounded(2).raw(), 100);
    EXPECT_EQ(Money::fromRaw(123456).toPlainString(4), QStringLiteral("12.3456"));
}

TEST(Money, CurrencyFollowsTheLocale) {
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    EXPECT_EQ(Money::fromCents(123456).toCurrency(us), QStringLiteral("$1,234.56"));
    // US negatives are shown in parentheses.
    EXPECT_EQ(Money::fromCents(-5).toCurrency(us), QStringLiteral("($0.05)"));
    const QString de = Money::fromCents(123456).toCurrency(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_TRUE(de.startsWith(QStringLiteral("1.234,56"))) << de.toStdString();
}

TEST(Money, TypedAmountsAreTakenExactlyOrRefused) {
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale de(QLocale::German, QLocale::Germany);
    // Unlike fromText, parseMoneyInput refuses a fifth decimal, amounts above 99,999,999.9999,
    // exponents, inner spaces and groups that are not three digits. It reads an empty field as
    // zero and accepts a currency sign and parentheses for negatives. In German the point is the
    // group separator, so 12.50 is refused.
    struct Case {
        const QLocale& locale;
        const char* text;
        std::optional<qint64> raw; // nothing: refused
    } cases[] = {
        {us, "12.3457", 123457},
        {us, "$1,500.75", 15007500},
        {us, "1,234,567.8", 12345678000},
        {us, "-5", -50000},
        {us, "($2.50)", -25000},
        {us, "", 0},
        {us, "99,999,999.9999", 999999999999},
        {us, "100000000", std::nullopt},
        {us, "99999999999999999999", std::nullopt},
        {us, "1.2.3", std::nullopt},
        {us, "12,34", std::nullopt},
        {us, "1,2345", std::nullopt},
        {us, "1e308", std::nullopt},
        {us, "1.23456", std::nullopt},
        {us, "12 34", std::nullopt},
        {us, "$", std::nullopt},
        {de, "1.234,56", 12345600},
        {de, "1234,5", 12345000},
        {de, "12.50", std::nullopt},
    };
    for (const auto& c : cases) {
        const tv::MoneyInput in = tv::parseMoneyInput(QString::fromUtf8(c.text), c.locale);
        if (c.raw) {
            ASSERT_TRUE(in.value.has_value()) << c.text << ": " << in.error.toStdString();
            EXPECT_EQ(in.value->raw(), *c.raw) << c.text;
            EXPECT_TRUE(in.error.isEmpty()) << c.text;
        } else {
            EXPECT_FALSE(in.value.has_value()) << c.text;
            EXPECT_FALSE(in.error.isEmpty()) << c.text;
        }
    }
    EXPECT_EQ(tv::parseMoneyInput(QStringLiteral("1.2.3"), us).error,
              QStringLiteral("'1.2.3' is not a valid amount."));
    EXPECT_EQ(tv::parseMoneyInput(QStringLiteral("100000000"), us).error,
              QStringLiteral("The amount is too large. The largest amount is 99,999,999.9999."));
}

TEST(Money, SumsThatCannotBeHeldRaiseInsteadOfWrapping) {
    // Five below the maximum, so adding 6 overflows by one while adding 5 reaches the maximum
    // exactly.
    const Money huge = Money::fromRaw(std::numeric_limits<qint64>::max() - 5);
    EXPECT_THROW(huge + Money::fromRaw(6), tv::MoneyOverflow);
    EXPECT_THROW(-huge - Money::fromRaw(10), tv::MoneyOverflow);
    Money total = huge;
    EXPECT_THROW(total += huge, tv::MoneyOverflow);
    EXPECT_EQ(total, huge) << "a failed sum leaves the total as it was";
    EXPECT_EQ(huge + Money::fromRaw(5), Money::fromRaw(std::numeric_limits<qint64>::max()));
}
