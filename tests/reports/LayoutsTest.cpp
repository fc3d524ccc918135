/*
 * Checks report layouts by building DataTables of named columns, preparing each with
 * makeLayout(layout, texts) into a Document of pages of printed bands, and reading back what was
 * printed. Helpers gather text items by band kind and page, and the tests also look at band
 * heights and at the fill of shape items. Row counts of 80, 150 or 300 are chosen to force page
 * breaks, so what is checked is what prints at the top and foot of each page. Money is compared
 * against Money::toCurrency in the default locale, so the expected strings follow that locale.
 */
#include "reports/Layouts.h"
#include "ledger/Money.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace tv;
using namespace tv::reports;
using report::Column;
using report::DataTable;

namespace {

QVariant cents(qint64 c) {
    // Amount values hold 100 raw units per cent here: cents(2550) stores 255000.
    return QVariant::fromValue<qint64>(c * 100);
}

// Every text of one kind of band, page by page, in print order.
QStringList texts(const report::Document& d, const QString& kind = {}) {
    // An empty kind takes every band. Items other than TextItem, such as shapes, are skipped.
    QStringList out;
    for (const report::Page& p : d.pages) {
        for (const report::BandPrint& b : p.bands) {
            if (!kind.isEmpty() && b.kind != kind) {
                continue;
            }
            for (const report::Item& i : b.items) {
                if (const auto* t = std::get_if<report::TextItem>(&i)) {
                    out << t->text;
                }
            }
        }
    }
    return out;
}

QString money(qint64 c) {
    return Money::fromCents(c).toCurrency(QLocale());
}

report::Document prepared(Layout layout, const DataTable& table, const LayoutTexts& t = {}) {
    // If prepare fails, the EXPECT records it and an empty Document comes back. Its lack of pages
    // then fails the later page-count checks instead of crashing.
    report::TableRows rows(table);
    auto d = report::prepare(makeLayout(layout, t), rows);
    EXPECT_TRUE(d.has_value());
    return d.value_or(report::Document{});
}

DataTable categoryRows() {
    // One income row and three expense rows: Food is 25.50 + 4.50 = 30.00 and Rent is 800.00, so
    // expenses total 830.00.
    DataTable t({{"Category"}, {"Payee"}, {"Expense"}, {"Amount", 4}, {"TransDate"}});
    t.addRow({"Salary", "Acme", false, cents(100000), QDate(2024, 1, 5)});
    t.addRow({"Food", "Grocer", true, cents(2550), QDate(2024, 1, 6)});
    t.addRow({"Food", "Bakery", true, cents(450), QDate(2024, 1, 7)});
    t.addRow({"Rent", "Landlord", true, cents(80000), QDate(2024, 1, 1)});
    return t;
}

// The texts of one page, in print order.
QStringList pageTexts(const report::Document& d, std::size_t page) {
    // Copies one page into a Document of its own so texts() can read it. at() throws if the page
    // does not exist.
    report::Document one;
    one.pages = {d.pages.at(page)};
    return texts(one);
}

// The payee and memo layouts' columns, `count` rows of one payee (or memo) with the notes given.
DataTable listRows(const char* list, int count, const QStringList& notes = {},
                   const QStringList& address = {}) {
    const QString name = QString::fromLatin1(list);
    // The three extra columns are Payee2..4 for payees and Description1..3 for memos; listRows
    // fills them with the address lines.
    const QStringList extras = name == u"Payee" ? QStringList{"Payee2", "Payee3", "Payee4"}
                                                : QStringList{"Description1", "Description2", "Description3"};
    std::vector<report::Column> columns{{name}};
    for (const QString& e : extras) {
        columns.push_back({e});
    }
    for (const char* c : {"Note1", "Note2", "Note3", "Expense", "TransDate"}) {
        columns.push_back({QString::fromLatin1(c)});
    }
    columns.push_back({QStringLiteral("Amount"), 4});
    DataTable t(columns);
    // Every row has the same name, "Springfield Water", is an expense of 1.00, and is dated one
    // day after the row before. All rows therefore fall in one group.
    for (int i = 0; i < count; ++i) {
        std::vector<QVariant> row{QStringLiteral("Springfield Water")};
        for (int k = 0; k < 3; ++k) {
            // value(k) gives an empty string past the end of the list, so short lists leave the
            // missing address lines and notes empty.
            row.push_back(address.value(k));
        }
        for (int k = 0; k < 3; ++k) {
            row.push_back(notes.value(k));
        }
        row.insert(row.end(), {true, QDate(2024, 1, 1).addDays(i), cents(100)});
        t.addRow(row);
    }
    return t;
}

} // namespace

// A page break inside a group names the group again, with its column headings, at the new page's top.
TEST(Layouts, AGroupRunningOnToANewPageIsNamedAgainWithItsHeadings) {
    // 80 rows of one category are enough to carry the group onto a second page.
    DataTable categories({{"Category"}, {"Payee"}, {"Expense"}, {"Amount", 4}, {"TransDate"}});
    for (int i = 0; i < 80; ++i) {
        categories.addRow({"Food", "Grocer", true, cents(100), QDate(2024, 1, 1)});
    }
    const struct {
        Layout layout;
        DataTable rows;
        QStringList top; // the second page's first texts
    } cases[] = {
        {Layout::CategorySummary, categories, {"Expenses (continued)", "Food (continued)", "Grocer"}},
        {Layout::CategoryDetail, categories, {"Expenses (continued)", "Food (continued)", "Grocer"}},
        {Layout::PayeeSummary,
         listRows("Payee", 80),
         {"Expenses (continued)", "Payee", "Date", "Amount", "Springfield Water (continued)"}},
        {Layout::PayeeDetail,
         listRows("Payee", 80, {}, {"1 Main St"}),
         {"Expenses (continued)", "Payee", "Date", "Amount", "Springfield Water (continued)"}},
        {Layout::MemoSummary,
         listRows("Memo", 80),
         {"Expenses (continued)", "Memo", "Date", "Amount", "Springfield Water (continued)"}},
    };
    for (const auto& c : cases) {
        const report::Document d = prepared(c.layout, c.rows);
        ASSERT_GE(d.pages.size(), 2u) << int(c.layout);
        // Only the first texts of page two are compared, as many as the case lists.
        EXPECT_EQ(pageTexts(d, 1).mid(0, int(c.top.size())), c.top) << int(c.layout);
        // Nothing on the first page is marked as continued; the marker only follows a break.
        EXPECT_EQ(pageTexts(d, 0).filter(QStringLiteral("continued")), QStringList()) << int(c.layout);
    }
}

TEST(Layouts, RegisterHeadingsTopEveryPage) {
    DataTable rows({{"TransDate"},
                    {"PayType"},
                    {"CheckNo"},
                    {"Payee"},
                    {"Memo"},
                    {"Note1"},
                    {"IncomeCalc", 4},
                    {"ExpenseCalc", 4},
                    {"Balance", 4},
                    {"Bank", 4},
                    {"ClearDate"},
                    {"Tax"}});
    // 150 rows make at least two pages, so the heading check runs on a page that starts mid-list.
    for (int i = 0; i < 150; ++i) {
        rows.addRow({QDate(2024, 1, 1), "Deposit", QVariant(), "Acme", "", "", cents(1), QVariant(), cents(i),
                     cents(i), QVariant(), false});
    }
    const report::Document d = prepared(Layout::Register, rows);
    ASSERT_GE(d.pages.size(), 2u);
    for (std::size_t p = 0; p < d.pages.size(); ++p) {
        const QStringList page = pageTexts(d, p);
        const qsizetype date = page.indexOf(QStringLiteral("Date"));
        EXPECT_GE(date, 0) << p;
        // The first three column headings must print next to each other, in this order, on every
        // page.
        EXPECT_EQ(page.mid(date, 3), (QStringList{"Date", "Pay Type", "Payee"})) << p;
        // The headings come before the first row's pay type text on the same page.
        EXPECT_LT(date, page.indexOf(QStringLiteral("Deposit"))) << p;
    }
}

// A payee or memo detail row takes one line unless it has notes to show, and its header one line
// unless it has address lines: it pages like the summary.
TEST(Layouts, DetailRowsTakeALineEachUnlessTheyHaveNotes) {
    // Band heights of one kind, page by page, in print order.
    const auto heights = [](const report::Document& d, const char* kind) {
        std::vector<double> out;
        for (const report::Page& p : d.pages) {
            for (const report::BandPrint& b : p.bands) {
                if (b.kind == QLatin1String(kind)) {
                    out.push_back(b.height);
                }
            }
        }
        return out;
    };
    for (const char* list : {"Payee", "Memo"}) {
        const Layout detail = list == std::string("Payee") ? Layout::PayeeDetail : Layout::MemoDetail;
        const Layout summary = list == std::string("Payee") ? Layout::PayeeSummary : Layout::MemoSummary;
        const report::Document bare = prepared(detail, listRows(list, 300));
        // With no notes, 300 detail rows take the same number of pages as the summary.
        EXPECT_EQ(bare.pages.size(), prepared(summary, listRows(list, 300)).pages.size()) << list;
        const std::vector<double> rowHeights = heights(bare, "detail");
        EXPECT_EQ(rowHeights.front(), 12) << list;
        EXPECT_EQ(heights(bare, "groupHeader").back(), 15) << list << ": a header without address lines";

        // rowLines is the number of non-empty notes, at least 1. headerLines is 1 for the name
        // plus the non-empty address lines. For example, notes {"n1", "", "n3"} give 2, and
        // address {"1 Main St", "Town"} gives 3.
        const struct {
            QStringList notes, address;
            int rowLines, headerLines;
        } cases[] = {{{"n1"}, {}, 1, 1},
                     {{"", "n2"}, {"", "", "Town"}, 1, 2},
                     {{"n1", "", "n3"}, {"1 Main St", "Town"}, 2, 3},
                     {{"n1", "n2", "n3"}, {"1 Main St", "Suite 4", "Town"}, 3, 4}};
        for (const auto& c : cases) {
            const report::Document d = prepared(detail, listRows(list, 1, c.notes, c.address));
            const double row = heights(d, "detail").at(0);
            const double header = heights(d, "groupHeader").back();
            // Only a row with more than one line may grow past the 12-point height of a bare row.
            EXPECT_EQ(row > 12, c.rowLines > 1) << list << " notes " << c.notes.join(u',').toStdString();
            // Each line takes between 9 and 12 points; the 1 point of slack allows for rounding.
            EXPECT_LT(row, 12.0 * c.rowLines + 1) << list << " notes " << c.notes.join(u',').toStdString();
            EXPECT_GE(row, 9.0 * c.rowLines) << list << " notes " << c.notes.join(u',').toStdString();
            EXPECT_EQ(header > 15, c.headerLines > 1)
                << list << " address " << c.address.join(u',').toStdString();
            EXPECT_GE(header, 9.0 * c.headerLines) << list;
            // Header bounds allow up to 4 points more than 12 per line.
            EXPECT_LT(header, 12.0 * c.headerLines + 4) << list;
        }
    }
}

TEST(Layouts, CategoryReportsGroupByDirectionAndCategoryWithMoneySums) {
    const DataTable rows = categoryRows();
    const QStringList totals = texts(prepared(Layout::CategoryTotals, rows));
    EXPECT_TRUE(totals.contains(QStringLiteral("Income")));
    EXPECT_TRUE(totals.contains(QStringLiteral("Income Total:")));
    EXPECT_TRUE(totals.contains(QStringLiteral("Expenses Total:")));
    EXPECT_TRUE(totals.contains(money(100000)));
    // 25.50 + 4.50 + 800.00 = 830.00 in cents.
    EXPECT_TRUE(totals.contains(money(83000))) << "25.50 + 4.50 + 800.00";
    const QStringList summary = texts(prepared(Layout::CategorySummary, rows));
    EXPECT_TRUE(summary.contains(QStringLiteral("Food Total:")));
    EXPECT_TRUE(summary.contains(money(3000)));
    EXPECT_TRUE(summary.contains(QStringLiteral("Rent Total:")));

    // With no income rows, the Income heading is absent and "Expenses" prints once.
    DataTable expensesOnly({{"Category"}, {"Payee"}, {"Expense"}, {"Amount", 4}});
    expensesOnly.addRow({"Rent", "Landlord", true, cents(80000)});
    const QStringList one = texts(prepared(Layout::CategoryTotals, expensesOnly));
    EXPECT_FALSE(one.contains(QStringLiteral("Income")));
    EXPECT_EQ(one.count(QStringLiteral("Expenses")), 1);
}

TEST(Layouts, TitleLinesAndPageFooterOnEveryPage) {
    DataTable rows({{"Category"}, {"Payee"}, {"Expense"}, {"Amount", 4}});
    for (int i = 0; i < 150; ++i) {
        // i / 10 gives 15 categories, "Cat 00" to "Cat 14", of 10 rows each.
        rows.addRow({QStringLiteral("Cat %1").arg(i / 10, 2, 10, QLatin1Char('0')), "P", true, cents(100)});
    }
    LayoutTexts t;
    t.lines = {QStringLiteral("Category Report - Expenses"),
               QStringLiteral("User: Ann"),
               QStringLiteral("Date Range: 1/1/24 to 12/31/24"),
               QStringLiteral("File: All Files"),
               QStringLiteral("Category: All Categories"),
               QStringLiteral("Cleared Status: Both Cleared and Uncleared"),
               QStringLiteral("Tax: Only Tax")};
    const report::Document d = prepared(Layout::CategorySummary, rows, t);
    ASSERT_GE(d.pages.size(), 3u);
    const QStringList title = texts(d, QStringLiteral("title"));
    // The title texts match t.lines exactly, so the title band prints once, on a single page.
    EXPECT_EQ(title, t.lines) << "the title band prints once, its lines in order";
    const QString n = QString::number(d.pages.size());
    const QStringList footers = texts(d, QStringLiteral("pageFooter"));
    EXPECT_TRUE(footers.contains(QStringLiteral("Page: 1 of %1").arg(n)));
    // With one argument, both %1 markers take the page count, giving the last page's footer.
    EXPECT_TRUE(footers.contains(QStringLiteral("Page: %1 of %1").arg(n))) << "the last page has its footer";
    // The footer carries the program name joined with TV_VERSION at compile time.
    EXPECT_TRUE(footers.contains(QStringLiteral("Tessavorn " TV_VERSION)));
    EXPECT_EQ(texts(d).filter(QStringLiteral("Tessavorn 4.0")).size(), 0);
}

TEST(Layouts, PayeeLayoutsShadeRowsAndPackAddressLines) {
    DataTable rows({{"Payee"},
                    {"Payee2"},
                    {"Payee3"},
                    {"Payee4"},
                    {"Note1"},
                    {"Note2"},
                    {"Note3"},
                    {"Expense"},
                    {"Amount", 4},
                    {"TransDate"}});
    // Acme's only address line is in Payee3, with Payee2 empty. The header must pack it straight
    // under the name.
    rows.addRow({"Acme", "", "12 High St", "", "", "", "", true, cents(1000), QDate(2024, 2, 1)});
    rows.addRow({"Acme", "", "12 High St", "", "n1", "", "n3", true, cents(2000), QDate(2024, 2, 2)});
    rows.addRow({"Bolt", "", "", "", "", "", "", true, cents(500), QDate(2024, 2, 3)});
    const report::Document detail = prepared(Layout::PayeeDetail, rows);
    const QStringList headers = texts(detail, QStringLiteral("groupHeader"));
    EXPECT_TRUE(headers.contains(QStringLiteral("Acme\n12 High St")))
        << "an empty address line leaves no gap";
    EXPECT_TRUE(headers.contains(QStringLiteral("Bolt")));
    // Notes n1 and n3 print as two lines with nothing for the empty Note2.
    EXPECT_TRUE(texts(detail, QStringLiteral("detail")).contains(QStringLiteral("n1\nn3")));
    EXPECT_TRUE(texts(detail).contains(QStringLiteral("Acme Total:")));
    EXPECT_TRUE(texts(detail).contains(QStringLiteral("Expense Total:")));

    const report::Document totals = prepared(Layout::PayeeTotals, rows);
    // 10.00 + 20.00 + 5.00 = 35.00.
    EXPECT_TRUE(texts(totals).contains(QStringLiteral("Total:  ") + money(3500)));
    // The payee footers are the shaded rows: white, grey.
    std::vector<QColor> shades;
    // A footer band's first item, when it is a shape, gives its shade. Footers with no items are
    // skipped.
    for (const report::BandPrint& b : totals.pages[0].bands) {
        if (b.kind == QLatin1String("groupFooter") && !b.items.empty()) {
            if (const auto* s = std::get_if<report::ShapeItem>(&b.items.front())) {
                shades.push_back(s->fill);
            }
        }
    }
    ASSERT_GE(shades.size(), 2u);
    EXPECT_EQ(shades[0], QColor(Qt::white));
    EXPECT_EQ(shades[1], QColor(240, 240, 240));
}

TEST(Layouts, RegisterShowsPayTypeRuleShadingAndSummary) {
    DataTable rows({{"TransDate"},
                    {"PayType"},
                    {"CheckNo"},
                    {"Payee"},
                    {"Memo"},
                    {"Note1"},
                    {"IncomeCalc", 4},
                    {"ExpenseCalc", 4},
                    {"Balance", 4},
                    {"Bank", 4},
                    {"ClearDate"},
                    {"Tax"}});
    // The check row has an expense and a check number; the void row has number 102 and no amount.
    // The deposit brings the balance to 40.00, which the summary's actual amount repeats.
    rows.addRow({QDate(2024, 3, 1), "Check", 101, "A", "m", "n", QVariant(), cents(1000), cents(-1000),
                 cents(0), QVariant(), true});
    rows.addRow({QDate(2024, 3, 2), "Void", 102, "B", "m", "n", QVariant(), QVariant(), cents(-1000),
                 cents(0), QVariant(), false});
    rows.addRow({QDate(2024, 3, 3), "Deposit", QVariant(), "C", "m", "n", cents(5000), QVariant(),
                 cents(4000), cents(0), QVariant(), false});
    LayoutTexts t;
    t.title = QStringLiteral("Checkbook Register Report");
    t.beginning = money(0);
    t.actual = money(4000);
    t.bank = money(0);
    const report::Document d = prepared(Layout::Register, rows, t);
    const QStringList detail = texts(d, QStringLiteral("detail"));
    EXPECT_TRUE(detail.contains(QStringLiteral("101")));
    // For a void, the pay type and the check number print as one text.
    EXPECT_TRUE(detail.contains(QStringLiteral("Void 102")));
    EXPECT_TRUE(detail.contains(QStringLiteral("Deposit")));
    EXPECT_TRUE(detail.contains(money(-1000)));
    const QStringList headings = texts(d, QStringLiteral("columnHeader"));
    for (const char* h : {"Date", "Pay Type", "Note", "Income", "Actual", "Bank", "Cleared", "Tax"}) {
        EXPECT_TRUE(headings.contains(QLatin1String(h))) << h;
    }
    const QStringList summary = texts(d, QStringLiteral("summary"));
    EXPECT_TRUE(summary.contains(QStringLiteral("Actual Amount:")));
    EXPECT_TRUE(summary.contains(money(4000)));
    std::vector<QColor> shades;
    for (const report::BandPrint& b : d.pages[0].bands) {
        if (b.kind == QLatin1String("detail")) {
            // Every detail band here starts with an item; a band whose first item is not a shape
            // records an invalid colour and fails the checks below.
            const auto* s = std::get_if<report::ShapeItem>(&b.items.front());
            shades.push_back(s ? s->fill : QColor());
        }
    }
    // Three detail rows alternate white, grey, white.
    ASSERT_EQ(shades.size(), 3u);
    EXPECT_EQ(shades[0], QColor(Qt::white));
    EXPECT_EQ(shades[1], QColor(240, 240, 240));
    EXPECT_EQ(shades[2], QColor(Qt::white));
}
