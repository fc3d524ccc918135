/*
 * Checks calculateBalances on five rows whose date order differs from their view order. It checks
 * the returned totals and the balance, bank, income and expense values it writes into each row,
 * for every mix of balance and bank mode. Amounts go in and come out as whole units, which keeps
 * the tables short. Further cases cover no rows, modes outside 0 to 2, a mask of rows that take
 * part, exactness below a cent and the error raised when a total cannot be held.
 */
#include "register/BalanceEngine.h"

#include <gtest/gtest.h>
#include <limits>

using namespace tv;

namespace {

// Money holds ten-thousandths, as wholes reads it back, so 3 becomes 300 cents, which is raw
// 30000.
Money m(qint64 whole) {
    return Money::fromCents(whole * 100);
}

// An invalid clear date, the default, leaves the row uncleared.
RegisterRow row(const char* id, bool expense, qint64 amount, const char* payType, QDate trans, QTime time,
                QDate cleared = {}) {
    RegisterRow r;
    r.registerId = QString::fromLatin1(id);
    r.expense = expense;
    r.amount = m(amount);
    r.setNames(ListKind::PayType, {{}, {QString::fromLatin1(payType)}});
    r.transDate = trans;
    r.transTime = time;
    r.clearDate = cleared;
    return r;
}

// View order r1..r5; dates chosen so that date order differs from view order.
std::vector<RegisterRow> fixture() {
    const auto d = [](int day) { return QDate(2024, 1, day); };
    return {
        row("zlOVc2a0", false, 100, "", d(5), QTime(8, 0), d(6)),        // income, cleared
        row("zlOVc2b0", true, 30, "Check", d(1), QTime(8, 0)),           // expense, uncleared
        row("zlOVc2c0", true, 20, "Void", d(3), QTime(8, 0)),            // void expense, uncleared
        row("zlOVc2d0", false, 10, "Void", d(2), QTime(10, 0), d(3)),    // income of pay type Void
        row("zlOVc2e0", true, 5, "Debit Card", d(2), QTime(9, 0), d(2)), // expense, cleared
    };
}

// Whole units are the raw value divided by 10000, truncated; a field the engine left empty gives
// nullopt.
std::vector<std::optional<qint64>> wholes(const std::vector<RegisterRow>& rows,
                                          OptionalMoney RegisterRow::*f) {
    std::vector<std::optional<qint64>> out;
    for (const auto& r : rows) {
        const auto& v = r.*f;
        out.push_back(v ? std::optional<qint64>((*v).raw() / 10000) : std::nullopt);
    }
    return out;
}

using W = std::vector<std::optional<qint64>>;
// Marks a cell the engine leaves empty.
constexpr std::nullopt_t E = std::nullopt;

} // namespace

// Totals are beginning, actual and bank. Actual is 1000 + 100 - 30 + 10 - 5 = 1075: only the void
// expense of 20 is left out, while the income of pay type Void counts. Bank is 1000 + 100 + 10 - 5
// = 1105, from cleared rows only.
TEST(BalanceEngine, TotalsDoNotDependOnTheOrderModes) {
    for (int b = 0; b <= 2; ++b) {
        for (int k = 0; k <= 2; ++k) {
            for (bool noBank : {false, true}) {
                auto rows = fixture();
                const Totals t = calculateBalances(rows, m(1000), {b, k, noBank});
                EXPECT_EQ(t, (Totals{m(1000), m(1075), m(1105)})) << b << k << noBank;
            }
        }
    }
}

// Traced on the fixture. Balance mode 0 runs down the view: 1100, 1070, the void stays 1070, 1080,
// 1075. Mode 1 shows the total at the top and takes away each row above going down: 1075, 975,
// 1005, 1005, 995. Mode 2 runs by date and time: day 1 gives 970, day 2 at 9:00 gives 965, day 2
// at 10:00 gives 975, day 5 gives 1075. Bank mode 2 gives 1000 to both uncleared rows, then
// follows clear dates: 995, 1005, 1105.
TEST(BalanceEngine, RowValuesForEachMode) {
    struct Case {
        CalcSettings settings;
        W balance, bank;
    } cases[] = {
        {{0, 0, false}, {1100, 1070, 1070, 1080, 1075}, {1100, 1100, 1100, 1110, 1105}},
        {{0, 0, true}, {1100, 1070, 1070, 1080, 1075}, {1100, E, 1100, 1110, 1105}},
        {{1, 1, false}, {1075, 975, 1005, 1005, 995}, {1105, 1005, 1005, 1005, 995}},
        {{2, 2, false}, {1075, 970, 975, 975, 965}, {1105, 1000, 1000, 1005, 995}},
        {{2, 2, true}, {1075, 970, 975, 975, 965}, {1105, E, E, 1005, 995}},
        {{0, 2, false}, {1100, 1070, 1070, 1080, 1075}, {1105, 1000, 1000, 1005, 995}},
        {{2, 1, true}, {1075, 970, 975, 975, 965}, {1105, E, 1005, 1005, 995}},
    };
    for (const auto& c : cases) {
        auto rows = fixture();
        calculateBalances(rows, m(1000), c.settings);
        const auto tag = testing::Message()
                         << c.settings.balanceMode << c.settings.bankMode << c.settings.noBankRunClearedEmpty;
        EXPECT_EQ(wholes(rows, &RegisterRow::balance), c.balance) << tag;
        EXPECT_EQ(wholes(rows, &RegisterRow::bank), c.bank) << tag;
        // These two columns do not vary with the modes, and the void expense still shows its 20.
        EXPECT_EQ(wholes(rows, &RegisterRow::incomeCalc), (W{100, E, E, 10, E})) << tag;
        EXPECT_EQ(wholes(rows, &RegisterRow::expenseCalc), (W{E, 30, 20, E, 5})) << tag;
    }
}

TEST(BalanceEngine, EmptyFileAndUnknownModes) {
    std::vector<RegisterRow> none;
    // With no rows every total is the beginning amount.
    EXPECT_EQ(calculateBalances(none, m(42), {}), (Totals{m(42), m(42), m(42)}));
    auto rows = fixture();
    const Totals t = calculateBalances(rows, m(1000), {7, -1, false});
    EXPECT_EQ(t, (Totals{m(1000), m(1000), m(1000)}));
    EXPECT_FALSE(rows[0].balance.has_value()) << "a mode outside 0 to 2 runs no pass";
}

TEST(BalanceEngine, OnlyRowsThatTakePartCountInViewOrder) {
    const std::vector<bool> shown{false, true, true, true, true};
    auto rows = fixture();
    // Without the first row, actual is 1000 - 30 + 10 - 5 = 975 and bank is 1000 + 10 - 5 = 1005.
    EXPECT_EQ(calculateBalances(rows, m(1000), {0, 0, false}, shown), (Totals{m(1000), m(975), m(1005)}));
    EXPECT_FALSE(rows[0].balance.has_value());
    rows = fixture();
    EXPECT_EQ(calculateBalances(rows, m(1000), {2, 2, false}, shown).actual, m(1075))
        << "date order always uses every row";
}

TEST(BalanceEngine, ExactWithTenThousandths) {
    std::vector<RegisterRow> rows;
    // 0.1001 is not a whole number of cents, so any rounding would show in the total. Odd indexes
    // are expenses; turning the last one into income leaves 501 incomes against 499 expenses, a
    // net of 2 × 0.1001.
    for (int i = 0; i < 1000; ++i) {
        RegisterRow r = row("x", i % 2 == 1, 0, "", {}, {}, QDate(2024, 1, 1));
        r.registerId = QString::number(i);
        r.amount = Money::fromRaw(1001); // 0.1001
        rows.push_back(r);
    }
    rows.back().expense = false;
    const Totals t = calculateBalances(rows, Money(), {});
    EXPECT_EQ(t.actual, Money::fromRaw(2 * 1001));
    // Every row has a clear date, so bank equals actual.
    EXPECT_EQ(t.bank, t.actual);
}

TEST(BalanceEngine, ATotalThatCannotBeHeldIsAnErrorNamingIt) {
    const Money most = Money::fromRaw(std::numeric_limits<qint64>::max());
    std::vector<RegisterRow> rows{row("zlOVc2a0", false, 0, "", {}, {}),
                                  row("zlOVc2b0", false, 0, "", {}, {})};
    rows[0].amount = most;
    rows[1].amount = Money::fromRaw(1);
    try {
        calculateBalances(rows, Money(), {});
        ADD_FAILURE() << "no error";
    } catch (const MoneyOverflow& e) {
        EXPECT_EQ(e.message(), QStringLiteral("The balance cannot be held: it passes the largest amount."));
    }
    // The balance stays within reach after an uncleared expense; the bank balance does not.
    rows = {row("zlOVc2a0", true, 0, "", {}, {}), row("zlOVc2b0", false, 0, "", {}, {}, QDate(2024, 1, 1)),
            row("zlOVc2c0", false, 0, "", {}, {}, QDate(2024, 1, 1))};
    rows[0].amount = Money::fromRaw(20);
    // The balance is -20 + (max - 10) + 15 = max - 15, which fits. The bank leaves out the
    // uncleared expense and would reach max + 5.
    rows[1].amount = Money::fromRaw(most.raw() - 10);
    rows[2].amount = Money::fromRaw(15);
    for (int bankMode : {0, 2}) {
        try {
            calculateBalances(rows, Money(), {0, bankMode, false});
            ADD_FAILURE() << "no error";
        } catch (const MoneyOverflow& e) {
            EXPECT_EQ(e.message(),
                      QStringLiteral("The bank balance cannot be held: it passes the largest amount."));
        }
    }
}
