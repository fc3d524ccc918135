#include "ledger/Money.h"

#include <gtest/gtest.h>

using tv::Money;

TEST(Money, SumsAreExactWhereDoublesDrift) {
    Money total;
    double drift = 0;
    for (int i = 0; i < 1000; ++i) {
        total += *Money::fromText(QStringLiteral("0.10"));
        drift += 0.10;
    }
    EXPECT_EQ(total, Money::fromCents(10000));
    EXPECT_NE(drift, 100.0);
    EXPECT_EQ(Money::fromCents(1000) - Money::fromCents(1025), -Money::fromCents(25));
}

TEST(Money, TextIsReadAndRoundedToNearest) {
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
    EXPECT_EQ(Money::fromDouble(0.1 + 0.2).raw(), 3000);
    EXPECT_EQ(Money::fromDouble(-2.00005).raw(), -20001);
}

TEST(Money, RoundingAndPlainText) {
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
    EXPECT_EQ(Money::fromCents(-5).toCurrency(us), QStringLiteral("($0.05)"));
    const QString de = Money::fromCents(123456).toCurrency(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_TRUE(de.startsWith(QStringLiteral("1.234,56"))) << de.toStdString();
}
