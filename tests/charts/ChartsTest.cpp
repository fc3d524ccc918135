/*
 * Checks the chart source against hand-counted amounts from the chart fixture's register. Each
 * test takes source() and reads a balance, month, payee or spending chart from it. The balance
 * chart has two lines: a running balance by transaction date and a bank line by cleared date, and
 * both must end on the register footer's totals. A source reads the model's filter whenever a
 * chart is asked for, not when the source is taken, so one source follows later filter changes.
 * The last test checks chartColors on its own, without the fixture.
 */
#include "ChartFixture.h"

#include "register/MainSettings.h"

#include <gtest/gtest.h>

using namespace tv;
using namespace tv::charts;

namespace {

class Charts : public test::ChartFixture {
protected:
    // Covers every day of 2026, so 2025's rows fall outside it; an empty DateRange {} means all
    // dates, as months({}) reaching December 2025 shows.
    const DateRange year2026{QDate(2026, 1, 1), QDate(2026, 12, 31)};
};

TEST_F(Charts, BalanceRunsByDayAndBankByClearedDateAsTheEngineCounts) {
    // With all dates, the first point, 2025-12-31, holds the balance carried from 2025, and each
    // later point is the previous value plus that day's net.
    const BalanceChart c = source().balance({});
    // The void expense of 10 February moves nothing, so that day has no point.
    EXPECT_EQ(c.balance.dates, dates({"2025-12-31", "2026-01-03", "2026-01-10", "2026-02-01", "2026-02-15",
                                      "2026-03-01", "2026-03-05"}));
    // Each step is one day's net, for example 90 + 1000 = 1090 on 3 January and 1090 - 50 = 1040
    // on 10 January.
    EXPECT_EQ(c.balance.values, units({90, 1090, 1040, 740, 780, 755, 675}));
    // The bank line has fewer points because it moves only on cleared dates, which can differ from
    // the transaction dates above.
    EXPECT_EQ(c.bank.dates, dates({"2025-12-31", "2026-01-05", "2026-02-03", "2026-03-02"}));
    EXPECT_EQ(c.bank.values, units({90, 1090, 790, 765}));
    // Both end where the register's footer does.
    EXPECT_EQ(c.balance.values.back(), refreshed.totals.actual);
    EXPECT_EQ(c.bank.values.back(), refreshed.totals.bank);
}

TEST_F(Charts, BalanceOverARangeCarriesTheEarlierRowsInAndMarksBothEnds) {
    // A range adds a point on its first and last day, so a line that is flat at the end still
    // reaches the range's edge.
    const BalanceChart c = source().balance({QDate(2026, 2, 1), QDate(2026, 2, 28)});
    // A move on the first day is that day's point; none on the first day puts the carried value there.
    EXPECT_EQ(c.balance.dates, dates({"2026-02-01", "2026-02-15", "2026-02-28"}));
    EXPECT_EQ(c.balance.values, units({740, 780, 780}));
    EXPECT_EQ(c.bank.dates, dates({"2026-02-01", "2026-02-03", "2026-02-28"}));
    // The bank line has no move on 1 February, so it carries its January value of 1090 into that
    // first point; 28 February repeats 790.
    EXPECT_EQ(c.bank.values, units({1090, 790, 790}));
}

TEST_F(Charts, EveryChartFollowsTheFilter) {
    // With the grocer hidden, no row from 2025 is left, so there is no carried first point and the
    // balance is counted from the remaining rows only.
    hideGrocer();
    auto s = source();
    const BalanceChart b = s.balance({});
    EXPECT_EQ(b.balance.dates, dates({"2026-01-03", "2026-02-01", "2026-02-15"}));
    EXPECT_EQ(b.balance.values, units({1100, 800, 840}));
    EXPECT_EQ(b.bank.values, units({1100, 800}));
    const MonthChart m = s.months(year2026);
    EXPECT_EQ(m.months, dates({"2026-01-01", "2026-02-01"}));
    EXPECT_EQ(m.income, units({1000, 40}));
    EXPECT_EQ(m.expense, units({0, 300}));
    const PayeeChart p = s.payees(year2026, false, 10);
    EXPECT_EQ(p.labels, std::vector<QString>{QStringLiteral("Landlord")});
    EXPECT_EQ(p.amounts, units({300}));
    // span() starts at the first date the filter leaves.
    EXPECT_EQ(s.span().begin, QDate(2026, 1, 3));
    // The splits of the Landlord's rent are all the spending left.
    const SpendingChart spending = s.spending(year2026, std::nullopt);
    ASSERT_EQ(spending.items.size(), 2u);
    EXPECT_EQ(spending.items[0].name, QStringLiteral("Rent"));
    EXPECT_EQ(spending.items[0].amount, units(200));
    EXPECT_EQ(spending.items[1].amount, units(100));
    EXPECT_EQ(s.spending(year2026, QStringLiteral("cFood001")).total, units(100));
    // Without the filter, every row counts again.
    model.setFilter({});
    // 455 is the same total as the unfiltered year in SpendingCountsSplits..., because the range,
    // not the source, is unchanged.
    EXPECT_EQ(s.spending(year2026, std::nullopt).total, units(455));
}

TEST_F(Charts, MonthsRunFromTheFirstToTheLastWithinTheRange) {
    auto s = source();
    const MonthChart year = s.months(year2026);
    EXPECT_EQ(year.months, dates({"2026-01-01", "2026-02-01", "2026-03-01"}));
    // The void income counts, the void expense does not.
    EXPECT_EQ(year.income, units({1000, 40, 0}));
    EXPECT_EQ(year.expense, units({50, 300, 105}));
    const MonthChart all = s.months({});
    // All dates reach back to December 2025, whose single expense is 10.
    EXPECT_EQ(all.months.front(), QDate(2025, 12, 1));
    EXPECT_EQ(all.expense.front(), units(10));
    // A range with no rows gives no months at all, not twelve empty ones.
    EXPECT_TRUE(s.months({QDate(2027, 1, 1), QDate(2027, 12, 31)}).months.empty());
}

TEST_F(Charts, PayeesRankTheTopAndSumTheRestAsOther) {
    auto s = source();
    const PayeeChart all = s.payees(year2026, false, 10);
    EXPECT_EQ(all.labels, (std::vector<QString>{QStringLiteral("Landlord"), QStringLiteral("Grocer")}));
    EXPECT_EQ(all.amounts, units({300, 155}));
    EXPECT_FALSE(all.hasOther);
    // With a limit of 1 the rest is summed into one Other entry: here the grocer's 155 alone, and
    // hasOther marks it.
    const PayeeChart top = s.payees(year2026, false, 1);
    EXPECT_EQ(top.labels, (std::vector<QString>{QStringLiteral("Landlord"), QStringLiteral("Other")}));
    EXPECT_EQ(top.amounts, units({300, 155}));
    EXPECT_TRUE(top.hasOther);
    // true selects income payees instead of expense payees.
    const PayeeChart income = s.payees(year2026, true, 10);
    EXPECT_EQ(income.labels, std::vector<QString>{QStringLiteral("Acme")});
    EXPECT_EQ(income.amounts, units({1040}));
}

TEST_F(Charts, SpendingCountsSplitsOverTheirOwnCategoriesAndEachAmountOnce) {
    auto s = source();
    const SpendingChart top = s.spending(year2026, std::nullopt);
    // Items come largest first; uncategorised rows have an empty id and the name (No Category).
    ASSERT_EQ(top.items.size(), 3u);
    const QString names[] = {QStringLiteral("Rent"), QStringLiteral("Food"), QStringLiteral("(No Category)")};
    const QString ids[] = {QStringLiteral("cRent001"), QStringLiteral("cFood001"), QString()};
    const Money amounts[] = {units(280), units(150), units(25)};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(top.items[i].name, names[i]);
        EXPECT_EQ(top.items[i].id, ids[i]);
        EXPECT_EQ(top.items[i].amount, amounts[i]) << qPrintable(names[i]);
    }
    // 280 + 150 + 25 = 455, each split counted once under its own category.
    EXPECT_EQ(top.total, units(455));
    // The range decides: the Food of 2025 comes in with all dates.
    EXPECT_EQ(s.spending({}, std::nullopt).total, units(465));
}

TEST_F(Charts, SpendingStepsDownIntoOneCategorysSubcategories) {
    auto s = source();
    struct Case {
        QString category;
        std::vector<std::pair<QString, qint64>> expected;
    };
    const Case cases[] = {
        {QStringLiteral("cRent001"),
         {{QStringLiteral("Home"), 200}, {QStringLiteral("(No Subcategory)"), 80}}},
        {QStringLiteral("cFood001"),
         {{QStringLiteral("(No Subcategory)"), 100}, {QStringLiteral("Home"), 50}}},
        {QString(), {{QStringLiteral("(No Subcategory)"), 25}}},
    };
    for (const Case& c : cases) {
        const SpendingChart within = s.spending(year2026, c.category);
        std::vector<std::pair<QString, qint64>> got;
        for (const CategoryAmount& i : within.items) {
            // raw() / kScale turns a Money into whole units; every expected amount here is whole,
            // so nothing is lost.
            got.emplace_back(i.name, i.amount.raw() / Money::kScale);
        }
        EXPECT_EQ(got, c.expected) << qPrintable(c.category);
    }
}

TEST_F(Charts, AnUnknownCategoryCountsAndStepsDownWithTheUncategorised) {
    // Category cGone001 has no category record, so this 5 joins the uncategorised 25, giving 30;
    // its subcategory still names it Home one level down.
    addTransaction("zmOVc2b0", file.fileId, "2026-03-10", true, 5, "", "pGroc001", "", "cGone001", "sHome001",
                   false, "");
    auto s = source();
    const SpendingChart top = s.spending(year2026, std::nullopt);
    ASSERT_EQ(top.items.back().id, QString());
    EXPECT_EQ(top.items.back().amount, units(30));
    // An empty QString steps into the uncategorised group, the same key as its item's empty id.
    const SpendingChart within = s.spending(year2026, QString());
    ASSERT_EQ(within.items.size(), 2u);
    EXPECT_EQ(within.items[0].amount, units(25));
    EXPECT_EQ(within.items[1].name, QStringLiteral("Home"));
    EXPECT_EQ(within.items[1].amount, units(5));
}

// Income and expense colours are taken from the grid; when expense equals income, the expense
// colour switches to the grid's negative colour.
TEST(ChartColors, FollowTheRegisterAndKeepIncomeAndExpenseApart) {
    GridColors colors = GridColors::defaults();
    colors.income = Qt::darkGreen;
    colors.expense = Qt::darkRed;
    EXPECT_EQ(chartColors(colors).income, QColor(Qt::darkGreen));
    EXPECT_EQ(chartColors(colors).expense, QColor(Qt::darkRed));
    colors.expense = Qt::darkGreen;
    colors.negative = Qt::red;
    EXPECT_EQ(chartColors(colors).expense, QColor(Qt::red));
}

} // namespace
