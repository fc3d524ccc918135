/*
 * Checks the checkbook register report: its running Balance and Bank columns, its per-row
 * IncomeCalc and ExpenseCalc columns, its summary totals, and how criteria, sort and calculation
 * settings change them. column reads a money field as whole units and uses -1 for a null cell, so
 * a row with no income or no expense shows -1 in that column. units builds Money values on the
 * same 10000 scale. build starts from the fixture's register criteria, lets a case change them and
 * runs buildReport with the shared session. Some tests change that session's registerSettings
 * before building.
 */
#include "ReportFixture.h"

#include "ledger/SettingKeys.h"

using namespace tv;
using namespace tv::reports;

namespace {

std::vector<qint64> column(const ReportTable& t, const char* field) {
    std::vector<qint64> out;
    for (std::size_t r = 0; r < t.rowCount(); ++r) {
        const QVariant v = t.value(r, QString::fromLatin1(field));
        // A null cell becomes -1; any other value is divided by 10000 and truncated.
        out.push_back(v.isNull() ? -1 : v.toLongLong() / 10000);
    }
    return out;
}

Money units(qint64 n) {
    return Money::fromRaw(n * 10000);
}

class RegisterReportTest : public test::ReportFixture {
protected:
    ReportResult build(const std::function<void(ReportCriteria&)>& set = {}) {
        ReportCriteria c = criteria(ReportKind::CheckbookRegister);
        if (set) {
            set(c);
        }
        return buildReport(*db, c, session);
    }
};

} // namespace

// Balances of the rows in the range count the transaction of 2025 before it; void expenses change
// no balance, the void income raises both.
TEST_F(RegisterReportTest, RowsOfTheRangeKeepBalancesThatCountEarlierRows) {
    const ReportResult r = build();
    ASSERT_TRUE(r.report);
    const ReportTable& t = r.report->table;
    // Starting from the 2025 row, 90 + 1000 = 1090, then 1040 and 740. The 70 leaves 740
    // unchanged, then 740 + 40 = 780, 755 and 675. Bank moves only on the 1000, 300 and 25 rows,
    // which the cleared case keeps.
    EXPECT_EQ(column(t, "Balance"), (std::vector<qint64>{1090, 1040, 740, 740, 780, 755, 675}));
    EXPECT_EQ(column(t, "Bank"), (std::vector<qint64>{1090, 1090, 790, 790, 790, 765, 765}));
    EXPECT_EQ(column(t, "IncomeCalc"), (std::vector<qint64>{1000, -1, -1, -1, 40, -1, -1}));
    EXPECT_EQ(column(t, "ExpenseCalc"), (std::vector<qint64>{-1, 50, 300, 70, -1, 25, 80}));
    EXPECT_EQ((r.report->registerSummary->totals), (Totals{units(100), units(675), units(765)}));
    EXPECT_EQ(r.report->registerSummary->actual, QStringLiteral("$675.00"));
    EXPECT_EQ(r.report->title, QStringLiteral("Checkbook Register Report"));
    // The fields the register layout prints.
    EXPECT_EQ(t.value(1, QStringLiteral("PayType")).toString(), QStringLiteral("Check"));
    EXPECT_EQ(t.value(1, QStringLiteral("CheckNo")).toLongLong(), 101);
    EXPECT_EQ(t.value(1, QStringLiteral("Payee")).toString(), QStringLiteral("Grocer"));
    EXPECT_EQ(t.value(1, QStringLiteral("Memo")).toString(), QStringLiteral("Lunch"));
    EXPECT_EQ(t.value(1, QStringLiteral("Category")).toString(), QStringLiteral("Food"));
    EXPECT_EQ(t.value(0, QStringLiteral("ClearDate")).toDate(), QDate(2026, 1, 5));
    EXPECT_EQ(t.value(0, QStringLiteral("TransDate")).toDate(), QDate(2026, 1, 3));
    EXPECT_TRUE(t.value(0, QStringLiteral("Tax")).toBool());
}

// Only the range takes part in the passes in view order; a pass by date counts the whole file.
TEST_F(RegisterReportTest, CalculatedOnlyUnhiddenCountsTheRangeAlone) {
    using V = std::vector<qint64>;
    const struct {
        CalcSettings calc;
        V balance, bank;
        Totals totals;
    } cases[] = {
        {{0, 0, false},
         {1100, 1050, 750, 750, 790, 765, 685},
         {1100, 1100, 800, 800, 800, 775, 775},
         {units(100), units(685), units(775)}},
        {{2, 0, false},
         {1090, 1040, 740, 740, 780, 755, 675},
         {1100, 1100, 800, 800, 800, 775, 775},
         {units(100), units(675), units(775)}},
    };
    // This flag is set once before the loop, so both cases run with it; they differ only in
    // balanceMode. Bank and the bank total come out the same in both, while Balance differs by 10
    // on every row.
    session.registerSettings.calculatedOnlyUnhidden = true;
    for (const auto& c : cases) {
        session.registerSettings.calc = c.calc;
        const ReportResult r = build();
        ASSERT_TRUE(r.report);
        EXPECT_EQ(column(r.report->table, "Balance"), c.balance) << c.calc.balanceMode;
        EXPECT_EQ(column(r.report->table, "Bank"), c.bank) << c.calc.balanceMode;
        EXPECT_EQ(r.report->registerSummary->totals, c.totals) << c.calc.balanceMode;
    }
}

TEST_F(RegisterReportTest, FollowsTheRegistersSortAndOrderModes) {
    session.registerSettings.sort = QStringLiteral("Register.TransDate= DESC");
    session.registerSettings.calc.balanceMode = 1; // bottom to top
    const ReportResult r = build();
    ASSERT_TRUE(r.report);
    // Newest first; bottom to top starts from the oldest row, so each row counts those below it.
    EXPECT_EQ(column(r.report->table, "Balance"), (std::vector<qint64>{675, 755, 780, 740, 740, 1040, 1090}));
}

// Rows that fail a criterion disappear, but their amounts still move the balance. So the payee
// case shows the same 1040, 740, 755 and 675 as the full list at Grocer's rows, and the actual
// total stays 675 in every case.
TEST_F(RegisterReportTest, CriteriaDropRowsButNotTheirAmounts) {
    const struct {
        const char* name;
        std::function<void(ReportCriteria&)> set;
        std::vector<qint64> balances;
    } cases[] = {
        {"payee", [](ReportCriteria& c) { c.payeeId = QStringLiteral("pGroc001"); }, {1040, 740, 755, 675}},
        {"memo", [](ReportCriteria& c) { c.memoId = QStringLiteral("mLunc001"); }, {1040, 755}},
        {"cleared", [](ReportCriteria& c) { c.cleared = QStringLiteral("1"); }, {1090, 740, 755}},
        {"uncleared", [](ReportCriteria& c) { c.cleared = QStringLiteral("2"); }, {1040, 740, 780, 675}},
        {"tax", [](ReportCriteria& c) { c.tax = QStringLiteral("1"); }, {1090, 755}},
        {"no tax", [](ReportCriteria& c) { c.tax = QStringLiteral("2"); }, {1040, 740, 740, 780, 675}},
        {"dates",
         [](ReportCriteria& c) {
             // A range starting in 2025 turns the earlier transaction into a row of its own, whose
             // balance is 90.
             c.begin = QDate(2025, 1, 1);
             c.end = QDate(2026, 1, 31);
         },
         {90, 1090, 1040}},
        // The register covers the main window's file whatever file the criteria name.
        {"file",
         [](ReportCriteria& c) { c.fileId = QStringLiteral("fSav0001"); },
         {1090, 1040, 740, 740, 780, 755, 675}},
    };
    for (const auto& c : cases) {
        const ReportResult r = build(c.set);
        ASSERT_TRUE(r.report) << c.name;
        EXPECT_EQ(column(r.report->table, "Balance"), c.balances) << c.name;
        EXPECT_EQ(r.report->registerSummary->totals.actual, units(675)) << c.name;
    }
}

TEST_F(RegisterReportTest, NoteColumnAndTitleLines) {
    ReportResult r = build([](ReportCriteria& c) {
        // kShowCategory makes the note column the Category field; the plain build below gives back
        // Note1 under the heading Note.
        c.show = kShowCategory;
        c.payeeId = QStringLiteral("pGroc001");
    });
    ASSERT_TRUE(r.report);
    EXPECT_EQ(r.report->registerSummary->noteField, QStringLiteral("Category"));
    EXPECT_EQ(r.report->registerSummary->noteHeading, QStringLiteral("Category"));
    const TitleLines& l = r.report->lines;
    // The register gives an empty report line, and its criteria lines list only payee and memo.
    EXPECT_EQ(l.reportLine, QString());
    EXPECT_EQ(l.file, QStringLiteral("File: Checking"));
    EXPECT_EQ(l.criteria, (QStringList{"Payee: Grocer", "Memo: All Memos"}));
    r = build();
    EXPECT_EQ(r.report->registerSummary->noteField, QStringLiteral("Note1"));
    EXPECT_EQ(r.report->registerSummary->noteHeading, QStringLiteral("Note"));
}

TEST_F(RegisterReportTest, NoRowsGivesTheMessage) {
    const ReportResult r = build([](ReportCriteria& c) {
        c.begin = QDate(2030, 1, 1);
        c.end = QDate(2030, 12, 31);
    });
    // An empty range gives no report at all, only the message.
    EXPECT_FALSE(r.report);
    EXPECT_EQ(r.message, QStringLiteral("No records to preview."));
}

// A transaction without a tax mark is one without tax.
TEST_F(RegisterReportTest, ARowWithoutATaxMarkCountsAsNoTax) {
    db->exec(QStringLiteral("UPDATE register SET Tax = NULL WHERE RegisterID = 'zmOVc2a2'"));
    const ReportResult noTax = build([](ReportCriteria& c) { c.tax = QStringLiteral("2"); });
    ASSERT_TRUE(noTax.report);
    // With its tax mark cleared the 50 joins the no-tax rows. The tax build keeps only the 1000
    // income, shown as -1, and the 25.
    EXPECT_EQ(column(noTax.report->table, "ExpenseCalc"), (std::vector<qint64>{50, 300, 70, -1, 80}));
    const ReportResult tax = build([](ReportCriteria& c) { c.tax = QStringLiteral("1"); });
    ASSERT_TRUE(tax.report);
    EXPECT_EQ(column(tax.report->table, "ExpenseCalc"), (std::vector<qint64>{-1, 25}));
}
