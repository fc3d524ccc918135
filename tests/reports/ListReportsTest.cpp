/*
 * Checks the category, subcategory, payee and memo list reports that buildReport makes from the
 * fixture's transactions, and the ReportTable sort that orders their rows. The free helpers turn a
 * table into forms that are easy to compare: row strings, sums per direction and name, sorted
 * amounts, or field names. Each helper reads Amount as a raw integer and divides it by 10000 to
 * get whole units. The ListReports fixture builds one report for a kind and information level from
 * the fixture's criteria. If the build fails, it returns an empty table, so the failure shows as a
 * failed expectation with the builder's message.
 */
#include "ReportFixture.h"

#include <algorithm>
#include <functional>
#include <map>

using namespace tv;
using namespace tv::reports;

namespace {

using Sums = std::map<QString, qint64>;

// Integer division truncates, so a raw 15400000 becomes 1540 and any fraction of a unit is
// dropped.
qint64 units(const QVariant& amount) {
    return amount.toLongLong() / 10000;
}

// A null or false Expense flag gives "I", because QVariant::toBool is false for a null value; only
// a true flag gives "E".
QString direction(const ReportTable& t, std::size_t row) {
    return t.value(row, QStringLiteral("Expense")).toBool() ? QStringLiteral("E") : QStringLiteral("I");
}

// The table's rows in order as "I Salary 1540" (direction, the named fields, amount).
QStringList rowsOf(const ReportTable& t, const QStringList& fields) {
    QStringList out;
    for (std::size_t r = 0; r < t.rowCount(); ++r) {
        QStringList parts{direction(t, r)};
        for (const QString& f : fields) {
            // A null field prints as an empty string, which is why expected rows such as "E  25"
            // hold a double space for the empty category.
            parts << t.value(r, f).toString();
        }
        parts << QString::number(units(t.value(r, QStringLiteral("Amount"))));
        out << parts.join(QLatin1Char(' '));
    }
    return out;
}

// What the layouts print as group totals: the sum per direction and name.
Sums sumsOf(const ReportTable& t, const QString& field) {
    Sums out;
    for (std::size_t r = 0; r < t.rowCount(); ++r) {
        // Rows with the same direction and name add into one key, so totals-only, summary and
        // detail tables give equal maps even though they spread an amount over different numbers
        // of rows.
        out[direction(t, r) + QLatin1Char(' ') + t.value(r, field).toString()] +=
            units(t.value(r, QStringLiteral("Amount")));
    }
    return out;
}

// Sorting makes the result independent of the report's row order. Duplicates stay, so two rows of
// 50 still count twice.
std::vector<qint64> amounts(const ReportTable& t) {
    std::vector<qint64> out;
    for (std::size_t r = 0; r < t.rowCount(); ++r) {
        out.push_back(units(t.value(r, QStringLiteral("Amount"))));
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Field names come back in table order, so comparing them also checks the order of the columns.
QStringList fieldNames(const ReportTable& t) {
    QStringList out;
    for (const ReportField& f : t.fields()) {
        out << f.name;
    }
    return out;
}

class ListReports : public test::ReportFixture {
protected:
    ReportTable table(ReportKind kind, const char* information) {
        // EXPECT rather than ASSERT lets a loop over kinds go on after one kind fails; the empty
        // table returned then makes that kind's own checks fail as well.
        const ReportResult r = buildReport(*db, criteria(kind, information), session);
        EXPECT_TRUE(r.report) << r.message.toStdString();
        return r.report ? r.report->table : ReportTable();
    }
};

} // namespace

// Void expenses count nowhere, void incomes count, each split amount once, Bob's file never: the
// totals of every kind agree with the balance engine over the same transactions.
TEST_F(ListReports, TotalsOfEveryKindAgreeWithTheRegister) {
    for (ReportKind kind :
         {ReportKind::Category, ReportKind::Subcategory, ReportKind::Payee, ReportKind::Memo}) {
        // Level "0" is totals only. Expenses must reach 455 for every kind, for example 25 + 50 +
        // 80 + 300 by payee, or 25 + 100 + 50 + 200 + 80 by category.
        const ReportTable t = table(kind, "0");
        qint64 income = 0;
        qint64 expense = 0;
        for (std::size_t r = 0; r < t.rowCount(); ++r) {
            (direction(t, r) == QLatin1String("E") ? expense : income) +=
                units(t.value(r, QStringLiteral("Amount")));
        }
        EXPECT_EQ(income, 1540) << int(kind);
        EXPECT_EQ(expense, 455) << int(kind);
    }
}

TEST_F(ListReports, CategoryAndSubcategoryMembers) {
    const QStringList category{QStringLiteral("Category")};
    const QStringList subcategory{QStringLiteral("Subcategory")};
    const QStringList withPayee{QStringLiteral("Category"), QStringLiteral("Payee")};
    // Splits come before the transactions of the same group; the transaction with splits counts
    // only through them, so the empty category holds the 25 alone.
    EXPECT_EQ(rowsOf(table(ReportKind::Category, "0"), category),
              (QStringList{"I Salary 1540", "E  25", "E Food 100", "E Food 50", "E Rent 200", "E Rent 80"}));
    // A split without a subcategory goes to the empty one, as a transaction without one does.
    EXPECT_EQ(rowsOf(table(ReportKind::Subcategory, "0"), subcategory),
              (QStringList{"I  40", "I Work 1500", "E  100", "E  105", "E Home 200", "E Home 50"}));
    // One line per direction, category and payee: Grocer's Food and Rent stay apart.
    EXPECT_EQ(rowsOf(table(ReportKind::Category, "1"), withPayee),
              (QStringList{"I Salary Acme 1540", "E Food Grocer 50", "E Food Landlord 100",
                           "E Rent Grocer 80", "E Rent Landlord 200"}));
    // At detail level Acme's 1540 income appears as its three parts, 1000, 500 and 40, each on its
    // own row.
    const ReportTable detail = table(ReportKind::Category, "2");
    EXPECT_EQ(rowsOf(detail, withPayee),
              (QStringList{"I Salary Acme 1000", "I Salary Acme 500", "I Salary Acme 40", "E Food Grocer 50",
                           "E Food Landlord 100", "E Rent Grocer 80", "E Rent Landlord 200"}));
    // Row 4 is "E Food Landlord 100"; the date and payee identifier columns exist only at detail
    // level.
    EXPECT_EQ(detail.value(4, QStringLiteral("TransDate")).toDate(), QDate(2026, 2, 1));
    EXPECT_EQ(detail.value(4, QStringLiteral("PayeeID")).toString(), QStringLiteral("pLand001"));
    // Unlike level "0", the expected summary rows hold no empty subcategory: the 40, 100 and 105
    // rows are absent.
    EXPECT_EQ(
        rowsOf(table(ReportKind::Subcategory, "1"), {QStringLiteral("Subcategory"), QStringLiteral("Payee")}),
        (QStringList{"I Work Acme 1500", "E Home Grocer 50", "E Home Landlord 200"}));
}

TEST_F(ListReports, PayeeAndMemoMembers) {
    // Payee and memo tables are compared only through their per-name sums, because the row count
    // differs by level while every level must add up to the same totals.
    const Sums payees{{"I Acme", 1540}, {"E Grocer", 155}, {"E Landlord", 300}};
    for (const char* level : {"0", "1", "2"}) {
        EXPECT_EQ(sumsOf(table(ReportKind::Payee, level), QStringLiteral("Payee")), payees) << level;
        EXPECT_EQ(sumsOf(table(ReportKind::Memo, level), QStringLiteral("Memo")),
                  (Sums{{"I ", 540}, {"I June", 1000}, {"E ", 300}, {"E Lunch", 75}, {"E June", 80}}))
            << level;
    }
    // Within a payee the transactions follow their dates.
    const ReportTable detail = table(ReportKind::Payee, "2");
    // Only the first four rows are checked: Acme's three incomes in date order, then the first
    // Grocer expense.
    EXPECT_EQ(rowsOf(detail, {QStringLiteral("Payee"), QStringLiteral("TransDate")}).mid(0, 4),
              (QStringList{"I Acme 2026-01-03 1000", "I Acme 2026-01-20 500", "I Acme 2026-02-15 40",
                           "E Grocer 2026-01-10 50"}));
}

TEST_F(ListReports, EachMemberHasItsFields) {
    const struct {
        ReportKind kind;
        const char* level;
        QStringList fields;
    } cases[] = {
        {ReportKind::Category,
         "0",
         {"ReportID", "Category", "CategoryID", "Amount", "Tax", "Expense", "User", "FileName",
          "RegisterID"}},
        {ReportKind::Subcategory,
         "2",
         {"ReportID", "Subcategory", "SubcategoryID", "Amount", "Tax", "Expense", "User", "FileName",
          "RegisterID", "Payee", "TransDate", "PayeeID"}},
        {ReportKind::Payee,
         "0",
         {"ReportID", "Payee", "PayeeID", "Amount", "Tax", "Expense", "User", "FileName"}},
        {ReportKind::Memo,
         "1",
         {"ReportID", "Memo", "Description1", "Description2", "Description3", "Note1", "Note2", "Note3",
          "Amount", "Tax", "Expense", "User", "FileName", "TransDate"}},
    };
    for (const auto& c : cases) {
        const ReportTable t = table(c.kind, c.level);
        EXPECT_EQ(fieldNames(t), c.fields);
        ASSERT_FALSE(t.isEmpty());
        // The first row of every table must leave User null.
        EXPECT_TRUE(t.value(0, QStringLiteral("User")).isNull());
    }
}

// Each case starts from detail level "2", so each surviving row is one transaction or split,
// applies one criterion through its lambda, and compares the sorted amounts that remain.
TEST_F(ListReports, EachCriterionNarrows) {
    using Set = std::vector<qint64>;
    const struct {
        const char* name;
        ReportKind kind;
        std::function<void(ReportCriteria&)> set;
        Set expected;
    } cases[] = {
        {"all", ReportKind::Payee, [](ReportCriteria&) {}, {25, 40, 50, 80, 300, 500, 1000}},
        {"file", ReportKind::Payee, [](ReportCriteria& c) { c.fileId = QStringLiteral("fSav0001"); }, {500}},
        {"another user's file",
         ReportKind::Payee,
         [](ReportCriteria& c) { c.fileId = QStringLiteral("fBob0001"); },
         {}},
        {"payee",
         ReportKind::Payee,
         [](ReportCriteria& c) { c.payeeId = QStringLiteral("pGroc001"); },
         {25, 50, 80}},
        {"memo",
         ReportKind::Memo,
         [](ReportCriteria& c) { c.memoId = QStringLiteral("mLunc001"); },
         {25, 50}},
        {"income",
         ReportKind::Payee,
         [](ReportCriteria& c) { c.incomeOrExpense = QStringLiteral("1"); },
         {40, 500, 1000}},
        {"expense",
         ReportKind::Memo,
         [](ReportCriteria& c) { c.incomeOrExpense = QStringLiteral("2"); },
         {25, 50, 80, 300}},
        {"cleared",
         ReportKind::Payee,
         [](ReportCriteria& c) { c.cleared = QStringLiteral("1"); },
         {25, 300, 1000}},
        {"uncleared",
         ReportKind::Payee,
         [](ReportCriteria& c) { c.cleared = QStringLiteral("2"); },
         {40, 50, 80, 500}},
        {"tax", ReportKind::Payee, [](ReportCriteria& c) { c.tax = QStringLiteral("1"); }, {25, 1000}},
        {"no tax",
         ReportKind::Payee,
         [](ReportCriteria& c) { c.tax = QStringLiteral("2"); },
         {40, 50, 80, 300, 500}},
        {"dates",
         ReportKind::Payee,
         [](ReportCriteria& c) {
             // February 2026 keeps only the 40 income and the 300 expense.
             c.begin = QDate(2026, 2, 1);
             c.end = QDate(2026, 2, 28);
         },
         {40, 300}},
        // The category reports test a split's own tax flag, and a transaction's for the others.
        {"category",
         ReportKind::Category,
         [](ReportCriteria& c) { c.categoryId = QStringLiteral("cFood001"); },
         {50, 100}},
        {"subcategory",
         ReportKind::Subcategory,
         [](ReportCriteria& c) { c.subcategoryId = QStringLiteral("sHome001"); },
         {50, 200}},
        {"split tax",
         ReportKind::Category,
         [](ReportCriteria& c) { c.tax = QStringLiteral("1"); },
         {200, 1000}},
        {"split no tax",
         ReportKind::Category,
         [](ReportCriteria& c) { c.tax = QStringLiteral("2"); },
         {40, 50, 80, 100, 500}},
        {"split cleared",
         ReportKind::Category,
         [](ReportCriteria& c) { c.cleared = QStringLiteral("1"); },
         {100, 200, 1000}},
        {"split expense",
         ReportKind::Category,
         [](ReportCriteria& c) { c.incomeOrExpense = QStringLiteral("2"); },
         {50, 80, 100, 200}},
        {"split file",
         ReportKind::Category,
         [](ReportCriteria& c) { c.fileId = QStringLiteral("fSav0001"); },
         {500}},
    };
    for (const auto& c : cases) {
        ReportCriteria criteria = this->criteria(c.kind, "2");
        c.set(criteria);
        const ReportResult r = buildReport(*db, criteria, session);
        // A build that finds no rows gives no report; it compares as an empty set, so "another
        // user's file" expects {} together with the "No records to preview." message.
        EXPECT_EQ(r.report ? amounts(r.report->table) : Set{}, c.expected) << c.name;
        // A build that succeeds must leave the message empty.
        EXPECT_EQ(r.message, r.report ? QString() : QStringLiteral("No records to preview.")) << c.name;
    }
}

// A transaction or split without a tax mark is one without tax: "Only No Tax" keeps it, "Only Tax"
// leaves it out, in every kind and level.
TEST_F(ListReports, ARowWithoutATaxMarkCountsAsNoTax) {
    // The trailing numbers are the amounts of these rows, which the cases below look for: 50 in
    // every kind, plus the split's 100 in the category report only.
    db->exec(QStringLiteral("UPDATE register SET Tax = NULL WHERE RegisterID = 'zmOVc2a2'")); // 50
    db->exec(QStringLiteral("UPDATE split SET Tax = NULL WHERE SplitID = 'xFood001'"));       // 100
    const struct {
        ReportKind kind;
        std::vector<qint64> unmarked;
    } cases[] = {{ReportKind::Payee, {50}},
                 {ReportKind::Memo, {50}},
                 {ReportKind::Category, {50, 100}},
                 {ReportKind::Subcategory, {50}}};
    for (const auto& c : cases) {
        for (const char* level : {"0", "1", "2"}) {
            for (const char* tax : {"1", "2"}) {
                ReportCriteria criteria = this->criteria(c.kind, level);
                criteria.tax = QString::fromLatin1(tax);
                const ReportResult r = buildReport(*db, criteria, session);
                ASSERT_TRUE(r.report) << r.message.toStdString();
                std::vector<qint64> found;
                for (std::size_t row = 0; row < r.report->table.rowCount(); ++row) {
                    found.push_back(units(r.report->table.value(row, QStringLiteral("Amount"))));
                }
                for (const qint64 amount : c.unmarked) {
                    const bool kept = std::find(found.begin(), found.end(), amount) != found.end();
                    // A totals row may sum the unmarked amount with others of its group.
                    if (tax == std::string("2") && level != std::string("0")) {
                        // For "Only No Tax" presence is checked only at summary and detail levels,
                        // where each amount keeps a row of its own.
                        EXPECT_TRUE(kept) << int(c.kind) << " level " << level << ": " << amount;
                    }
                    // With "Only Tax" the unmarked amount must be absent at every level, totals
                    // only included.
                    if (tax == std::string("1")) {
                        EXPECT_FALSE(kept) << int(c.kind) << " level " << level << ": " << amount;
                    }
                }
            }
        }
    }
}

TEST(ReportTableOrder, IndexOrdersTextsWithoutCaseEmptyFirstAndKeepsTies) {
    ReportTable t({{QStringLiteral("Expense"), FieldType::Flag},
                   {QStringLiteral("Payee"), FieldType::Text},
                   {QStringLiteral("Amount"), FieldType::Money}});
    t.appendRow({true, QStringLiteral("b"), qint64(1)});
    t.appendRow({false, QStringLiteral("B"), qint64(2)});
    t.appendRow({true, QStringLiteral("A"), qint64(3)});
    t.appendRow({true, QVariant(), qint64(4)});
    t.appendRow({true, QStringLiteral("a"), qint64(5)});
    // The sort keys are given in lower case while the fields are capitalised, so the name lookup
    // in sortBy must ignore case.
    t.sortBy({QStringLiteral("expense"), QStringLiteral("payee")});
    std::vector<qint64> order;
    for (std::size_t r = 0; r < t.rowCount(); ++r) {
        order.push_back(t.value(r, QStringLiteral("Amount")).toLongLong());
    }
    // Expense false sorts first (2). Among the expenses the null payee comes first (4), then "A"
    // (3) and "a" (5) in insertion order because they tie without case, then "b" (1).
    EXPECT_EQ(order, (std::vector<qint64>{2, 4, 3, 5, 1}));
}

// Every member's queries with every criterion chosen at once: only Checking's uncleared, untaxed
// expenses of Food, Home, Grocer or Lunch are left.
TEST_F(ListReports, EveryMemberWithEveryCriterion) {
    // Payee's 130 is the two Grocer expenses, 50 + 80. The other kinds keep only the 50, since the
    // 80 is filed under Rent, no subcategory and memo June.
    const std::pair<ReportKind, qint64> cases[] = {{ReportKind::Category, 50},
                                                   {ReportKind::Subcategory, 50},
                                                   {ReportKind::Payee, 130},
                                                   {ReportKind::Memo, 50}};
    for (const auto& [kind, total] : cases) {
        for (const char* level : {"0", "1", "2"}) {
            ReportCriteria c = criteria(kind, level);
            c.fileId = file.fileId;
            c.categoryId = QStringLiteral("cFood001");
            c.subcategoryId = QStringLiteral("sHome001");
            c.payeeId = QStringLiteral("pGroc001");
            c.memoId = QStringLiteral("mLunc001");
            // Code "2" picks the second restriction of each choice list: only uncleared, only no
            // tax and only expense.
            c.cleared = c.tax = c.incomeOrExpense = QStringLiteral("2");
            const ReportResult r = buildReport(*db, c, session);
            ASSERT_TRUE(r.report) << int(kind) << level;
            qint64 sum = 0;
            for (const qint64 a : amounts(r.report->table)) {
                sum += a;
            }
            EXPECT_EQ(sum, total) << int(kind) << level;
        }
    }
}
