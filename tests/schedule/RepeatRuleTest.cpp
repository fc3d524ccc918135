/*
 * Tests the date arithmetic of repeat rules. nextOccurrence steps a date by a named rule, and
 * weekOfMonth numbers a week by the month that holds its Thursday. repeatValues lists the rule
 * names, and isPostedRepeat says which ones a posting pass uses.
 */
#include "schedule/RepeatRule.h"

#include <gtest/gtest.h>

using namespace tv;

namespace {

QDate d(int y, int m, int day) {
    return QDate(y, m, day);
}

// One row of the table: the rule name, the starting date and the date expected next.
struct Step {
    const char* repeat;
    QDate from;
    QDate expected;
};

} // namespace

TEST(RepeatRule, NextDateOfEveryRule) {
    // For example, 30 Days from 31 January 2025 counts 28 February days plus 2, landing on 2
    // March. A Monthly Week rule lands on the same weekday in that week number of the month after
    // the one its own week belongs to. So 31 March 2025, in week 1 of April, goes to 28 April, in
    // week 1 of May.
    const Step steps[] = {
        {"Weekly", d(2024, 12, 28), d(2025, 1, 4)},
        {"Biweekly", d(2024, 12, 28), d(2025, 1, 11)},
        {"15 Days", d(2025, 2, 20), d(2025, 3, 7)},
        {"28 Days", d(2024, 2, 10), d(2024, 3, 9)},
        {"30 Days", d(2025, 1, 31), d(2025, 3, 2)},
        // The day is cut to the month's length and not remembered afterwards.
        {"Monthly", d(2025, 1, 31), d(2025, 2, 28)},
        {"Monthly", d(2024, 1, 31), d(2024, 2, 29)},
        {"Monthly", d(2025, 2, 28), d(2025, 3, 28)},
        {"Monthly", d(2025, 3, 31), d(2025, 4, 30)},
        {"Monthly", d(2024, 12, 15), d(2025, 1, 15)},
        {"Bimonthly", d(2024, 12, 31), d(2025, 2, 28)},
        {"Quarterly", d(2024, 11, 30), d(2025, 2, 28)},
        {"Quarterly", d(2023, 11, 30), d(2024, 2, 29)},
        {"Quarterly", d(2025, 12, 31), d(2026, 3, 31)},
        {"Annually", d(2024, 2, 29), d(2025, 2, 28)},
        {"Annually", d(2025, 2, 28), d(2026, 2, 28)},
        {"Annually", d(2027, 2, 28), d(2028, 2, 28)},
        // Weeks belong to the month of their Thursday.
        {"Monthly Week 1", d(2025, 2, 3), d(2025, 3, 3)},
        {"Monthly Week 1", d(2025, 1, 30), d(2025, 2, 6)},
        {"Monthly Week 2", d(2025, 1, 6), d(2025, 2, 10)},
        {"Monthly Week 1", d(2025, 3, 31), d(2025, 4, 28)},
        {"Monthly Week 3", d(2025, 1, 15), d(2025, 2, 19)},
        {"Monthly Week 3", d(2025, 12, 17), d(2026, 1, 14)},
    };
    for (const Step& s : steps) {
        const auto next = nextOccurrence(s.from, QString::fromLatin1(s.repeat));
        ASSERT_TRUE(next.has_value()) << s.repeat;
        // ASSERT stops at the first rule that gives no next date. EXPECT reports every wrong date
        // with its rule and starting date.
        EXPECT_EQ(*next, s.expected) << s.repeat << " from " << s.from.toString(Qt::ISODate).toStdString();
    }
}

// Weeks run Monday to Sunday. Sunday 1 June 2025 shares a week with Thursday 29 May, which is the
// fifth Thursday of May.
TEST(RepeatRule, WeeksOfAMonthFollowTheirThursday) {
    EXPECT_EQ(weekOfMonth(d(2025, 2, 3)), 1);
    EXPECT_EQ(weekOfMonth(d(2025, 1, 30)), 5) << "the fifth week of January";
    EXPECT_EQ(weekOfMonth(d(2025, 1, 6)), 2) << "1 January 2025 is a Wednesday";
    EXPECT_EQ(weekOfMonth(d(2025, 3, 31)), 1) << "March ends on a Monday: week 1 of April";
    EXPECT_EQ(weekOfMonth(d(2025, 4, 28)), 1) << "April ends on a Wednesday: week 1 of May";
    EXPECT_EQ(weekOfMonth(d(2025, 6, 1)), 5) << "a Sunday before the first Thursday of June is in May";
}

TEST(RepeatRule, RulesThatDoNotMove) {
    const QStringList values = repeatValues();
    // There are fourteen rule names, with Once first and Disabled last.
    ASSERT_EQ(values.size(), 14);
    EXPECT_EQ(values.front(), QStringLiteral("Once"));
    EXPECT_EQ(values.back(), QStringLiteral("Disabled"));
    // Rule names are case-sensitive, so "monthly" does not match. Once, Disabled, unknown names
    // and an empty name have no next date.
    for (const char* still : {"Once", "Disabled", "Fortnightly", "monthly", ""}) {
        EXPECT_FALSE(nextOccurrence(d(2025, 1, 1), QString::fromLatin1(still)).has_value()) << still;
    }
    // Once is posted even though it never moves. Disabled and unknown names are not posted.
    EXPECT_TRUE(isPostedRepeat(QStringLiteral("Once")));
    EXPECT_FALSE(isPostedRepeat(QStringLiteral("Disabled")));
    EXPECT_FALSE(isPostedRepeat(QStringLiteral("Fortnightly")));
}
