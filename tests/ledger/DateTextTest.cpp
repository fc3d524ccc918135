/*
 * Checks that parseUserDate reads typed dates in the field order of the given locale, takes a
 * missing year from the supplied today, places two-digit years in a century window and refuses
 * impossible or malformed text, and that shortDateFormat gives each locale's pattern with a
 * four-digit year.
 */
#include "ledger/DateText.h"

#include <gtest/gtest.h>

using namespace tv;

TEST(DateText, TypedDatesFollowTheLocaleOrderAndTheCenturyWindow) {
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale de(QLocale::German, QLocale::Germany);
    const QLocale c = QLocale::c();
    // Fixed so that the yearless "3/15" always lands in 2026.
    const QDate today(2026, 12, 13);
    struct Case {
        const QLocale& locale;
        const char* text;
        QDate date; // invalid: refused
    } cases[] = {
        {us, "1/5/27", QDate(2027, 1, 5)},
        {us, "1/5/2027", QDate(2027, 1, 5)},
        {us, "12/31/49", QDate(2049, 12, 31)},
        {us, "1/1/50", QDate(1950, 1, 1)},
        {us, "7-4-99", QDate(1999, 7, 4)},
        {us, "3/15", QDate(2026, 3, 15)},
        {us, "2024-02-29", QDate(2024, 2, 29)},
        {us, " 1/5/27 ", QDate(2027, 1, 5)},
        {de, "5.1.27", QDate(2027, 1, 5)},
        {de, "05.01.2027", QDate(2027, 1, 5)},
        {c, "1 Jan 2015", QDate(2015, 1, 1)},
        {us, "2/30/2024", QDate()},
        {us, "13/1/2024", QDate()},
        {us, "27", QDate()},
        {us, "1/5/123", QDate()},
        {us, "abc", QDate()},
        {us, "", QDate()},
    };
    for (const auto& k : cases) {
        const auto d = parseUserDate(QString::fromLatin1(k.text), today, k.locale);
        // value_or turns a refusal into an invalid QDate, so refused cases compare equal to their
        // empty expectation; the 49 and 50 cases show where the century window splits, giving 2049
        // and 1950.
        EXPECT_EQ(d.value_or(QDate()), k.date) << k.text;
    }
    EXPECT_EQ(shortDateFormat(us), QStringLiteral("M/d/yyyy"));
    EXPECT_EQ(shortDateFormat(de), QStringLiteral("dd.MM.yyyy"));
}
