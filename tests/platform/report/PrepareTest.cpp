#include "platform/report/Prepare.h"
#include "ReportFixture.h"

#include <gtest/gtest.h>

using namespace tv::report;
using namespace tv::report::test;

namespace {

DataTable ledger(const std::vector<std::tuple<bool, const char*, const char*, qint64>>& rows) {
    DataTable t({{QStringLiteral("Expense")},
                 {QStringLiteral("Category")},
                 {QStringLiteral("Payee")},
                 {QStringLiteral("Amount"), 4}});
    for (auto [expense, category, payee, amount] : rows) {
        t.addRow({expense, QString::fromUtf8(category), QString::fromUtf8(payee), amount});
    }
    return t;
}

// The category summary: direction and category groups, each with its total.
Report categorySummary() {
    Report r;
    r.groups.push_back(
        {QStringLiteral("Expense"),
         band(14, {expression(QStringLiteral("IF(Expense, 'Expenses', 'Income')"))}),
         band(14, {expression(QStringLiteral("IF(tbl.Expense,'Expenses','Income') + ' Total:'")),
                   expression(QStringLiteral("SUM(Amount)"), 200)})});
    r.groups.push_back({QStringLiteral("Category"), band(14, {expression(QStringLiteral("Category"))}),
                        band(14, {expression(QStringLiteral("Category + ' Total:'")),
                                  expression(QStringLiteral("SUM(tbl.Amount)"), 200)})});
    r.detail = band(12, {expression(QStringLiteral("Payee")), expression(QStringLiteral("Amount"), 200)});
    r.summary = band(14, {label(QStringLiteral("Total:")), expression(QStringLiteral("SUM(Amount)"), 200)});
    return r;
}

QStringList preparedOutline(const Report& r, const DataTable& t) {
    TableRows rows(t);
    auto doc = prepare(r, rows);
    EXPECT_TRUE(doc);
    QStringList all;
    for (const Page& p : doc->pages) {
        all << outline(p);
    }
    return all;
}

TEST(Prepare, GroupsBreakOnTheirValuesAndSumTheirOwnRows) {
    const DataTable t = ledger({{false, "Salary", "Acme", 1000000},
                                {false, "Salary", "Acme", 1000001},
                                {true, "Food", "Grocer", 123456},
                                {true, "Food", "Deli", 100},
                                {true, "Rent", "Landlord", 7500000}});
    EXPECT_EQ(
        preparedOutline(categorySummary(), t),
        (QStringList{"groupHeader: Income", "groupHeader: Salary", "detail: Acme|100.0000",
                     "detail: Acme|100.0001", "groupFooter: Salary Total:|200.0001",
                     "groupFooter: Income Total:|200.0001", "groupHeader: Expenses", "groupHeader: Food",
                     "detail: Grocer|12.3456", "detail: Deli|0.0100", "groupFooter: Food Total:|12.3556",
                     "groupHeader: Rent", "detail: Landlord|750.0000", "groupFooter: Rent Total:|750.0000",
                     "groupFooter: Expenses Total:|762.3556", "summary: Total:|962.3557"}));
}

TEST(Prepare, OnlyExpensesPrintOneGroupAndAnEmptyReportOnlyItsSummary) {
    const QStringList expenses = preparedOutline(categorySummary(), ledger({{true, "Food", "Deli", 100}}));
    EXPECT_EQ(expenses.filter(QStringLiteral("Income")), QStringList());
    EXPECT_EQ(expenses.filter(QStringLiteral("Expenses")).size(), 2);
    EXPECT_EQ(preparedOutline(categorySummary(), ledger({})), QStringList{"summary: Total:|0"});
}

TEST(Prepare, SumsDecimalTextExactlyFromCallbackRows) {
    int left = 1000;
    CallbackRows rows(
        {{QStringLiteral("Group")}, {QStringLiteral("Amount")}}, [&](std::vector<QVariant>& row) {
            row = {left > 500 ? QStringLiteral("a") : QStringLiteral("b"), QStringLiteral("0.10")};
            return left-- > 0;
        });
    Report r;
    r.groups.push_back({QStringLiteral("Group"), std::nullopt,
                        band(10, {expression(QStringLiteral("Group + ': ' + SUM(Amount)"))})});
    r.summary = band(10, {expression(QStringLiteral("SUM(Amount)"))});
    auto doc = prepare(r, rows);
    ASSERT_TRUE(doc);
    EXPECT_EQ(outline(doc->pages.back()),
              (QStringList{"groupFooter: a: 50.00", "groupFooter: b: 50.00", "summary: 100.00"}));
}

// 720 points inside the margins: header 20, footer 20, title 100 and column header 10 on page 1.
Report paged() {
    Report r;
    r.title = QStringLiteral("Paged");
    r.titleBand = band(100, {label(QStringLiteral("Title"))});
    r.pageHeader = band(20, {label(QStringLiteral("Header"))});
    r.columnHeader = band(10, {label(QStringLiteral("Columns"))});
    r.detail = band(20, {expression(QStringLiteral("N"))});
    r.pageFooter = band(20, {expression(QStringLiteral("'Page ' + PAGENUMBER"))});
    r.summary = band(40, {label(QStringLiteral("End"))});
    return r;
}

DataTable numbers(int count) {
    DataTable t({{QStringLiteral("N")}});
    for (int i = 1; i <= count; ++i) {
        t.addRow({i});
    }
    return t;
}

TEST(Prepare, PagesCarryTheirFurnitureAndABandThatDoesNotFitMovesOn) {
    const DataTable t = numbers(59);
    TableRows rows(t);
    const Document doc = *prepare(paged(), rows);
    ASSERT_EQ(doc.pages.size(), 2u);
    const QStringList first = outline(doc.pages[0]);
    EXPECT_EQ(first.mid(0, 3), (QStringList{"pageHeader: Header", "title: Title", "columnHeader: Columns"}));
    EXPECT_EQ(first.filter(QStringLiteral("detail")).size(), 28); // (720 - 150) / 20
    EXPECT_EQ(first.back(), QStringLiteral("pageFooter: Page 1"));
    const QStringList second = outline(doc.pages[1]);
    EXPECT_EQ(second.mid(0, 3), (QStringList{"pageHeader: Header", "columnHeader: Columns", "detail: 29"}));
    EXPECT_EQ(second.filter(QStringLiteral("title")), QStringList());
    EXPECT_EQ(second.mid(second.size() - 3),
              (QStringList{"detail: 59", "summary: End", "pageFooter: Page 2"}));
    for (const Page& page : doc.pages) {
        for (const BandPrint& b : page.bands) {
            if (b.kind != u"pageFooter") {
                EXPECT_LE(b.top + b.height, 792 - 36 - 20) << outline(b).toStdString();
            }
        }
    }
}

TEST(Prepare, TheSummaryThatDoesNotFitOpensTheLastPage) {
    const DataTable t = numbers(28 + 33); // both pages full of rows
    TableRows rows(t);
    const Document doc = *prepare(paged(), rows);
    ASSERT_EQ(doc.pages.size(), 3u);
    EXPECT_EQ(outline(doc.pages[2]), (QStringList{"pageHeader: Header", "columnHeader: Columns",
                                                  "summary: End", "pageFooter: Page 3"}));
}

TEST(Prepare, ABandTallerThanAPagePrintsAloneOnEachPage) {
    Report r = paged();
    r.detail->height = 800;
    const DataTable t = numbers(2);
    TableRows rows(t);
    const Document doc = *prepare(r, rows);
    ASSERT_EQ(doc.pages.size(), 3u);
    EXPECT_EQ(outline(doc.pages[1]).filter(QStringLiteral("detail")), QStringList{"detail: 2"});
    EXPECT_EQ(outline(doc.pages[2]).mid(2), (QStringList{"summary: End", "pageFooter: Page 3"}));
}

TEST(Prepare, APageFooterSumCountsTheRowsPrintedOnItsPage) {
    Report r = paged();
    r.pageFooter->elements.push_back(expression(QStringLiteral("SUM(N)"), 200));
    const DataTable t = numbers(59);
    TableRows rows(t);
    const Document doc = *prepare(r, rows);
    ASSERT_EQ(doc.pages.size(), 2u);
    EXPECT_EQ(outline(doc.pages[0].bands.back()), QStringLiteral("pageFooter: Page 1|406"));  // 1 + ... + 28
    EXPECT_EQ(outline(doc.pages[1].bands.back()), QStringLiteral("pageFooter: Page 2|1364")); // 29 + ... + 59
}

TEST(Prepare, PageFooterReadsPageOfTotalThroughItsHook) {
    Report r = paged();
    int total = 0;
    r.pageFooter->elements[0].beforePrint = [&](ElementState& s) {
        s.text = QStringLiteral("Page: %1 of %2").arg(s.page).arg(total);
    };
    const DataTable t = numbers(80);
    TableRows counting(t);
    total = int(prepare(r, counting)->pages.size());
    TableRows rows(t);
    const Document doc = *prepare(r, rows);
    ASSERT_EQ(total, 3);
    EXPECT_EQ(outline(doc.pages[2].bands.back()), QStringLiteral("pageFooter: Page: 3 of 3"));
}

// The preview shows pages while the rest is laid out: a page is ready once its footer printed, the
// count stands as its mark until the end, and the slices add up to one whole preparation.
TEST(Prepare, APreparationInSlicesReadiesPagesAndWritesTheCountAtTheEnd) {
    Report r = paged();
    r.pageFooter->elements[0].beforePrint = [](ElementState& s) {
        s.text = QStringLiteral("Page: %1 of %2").arg(s.page).arg(kPageCountMark);
    };
    auto t = std::make_shared<DataTable>(numbers(80));
    Preparation slices(std::make_shared<const Report>(r), std::make_shared<TableRows>(*t), 80);
    EXPECT_FALSE(slices.advance(28));
    EXPECT_EQ(slices.pagesReady(), 0) << "the 28th row fills page 1, which closes with the 29th";
    EXPECT_FALSE(slices.advance(1));
    ASSERT_EQ(slices.pagesReady(), 1);
    EXPECT_EQ(outline(slices.document().pages[0].bands.back()),
              QStringLiteral("pageFooter: Page: 1 of ") + kPageCountMark);
    EXPECT_EQ(slices.rowsDone(), 29);
    EXPECT_FALSE(slices.advance(51)) << "the end is only known when the rows run out";
    EXPECT_TRUE(slices.advance(1));
    EXPECT_TRUE(slices.advance(1)) << "a finished preparation stays finished";
    EXPECT_EQ(slices.pagesReady(), 3);
    const Document sliced = slices.take();
    TableRows rows(*t);
    const Document whole = *prepare(r, rows);
    ASSERT_EQ(sliced.pages.size(), whole.pages.size());
    for (std::size_t i = 0; i < whole.pages.size(); ++i) {
        EXPECT_EQ(outline(sliced.pages[i]), outline(whole.pages[i])) << i;
    }
    EXPECT_EQ(outline(sliced.pages[0].bands.back()), QStringLiteral("pageFooter: Page: 1 of 3"));
    EXPECT_EQ(outline(sliced.pages[2].bands.back()), QStringLiteral("pageFooter: Page: 3 of 3"));
}

TEST(Prepare, PageFurnitureCanLeaveOutTheFirstOrLastPage) {
    Report r = paged();
    r.pageHeader->onFirstPage = false;
    r.pageFooter->onLastPage = false;
    const DataTable t = numbers(40);
    TableRows rows(t);
    const Document doc = *prepare(r, rows);
    ASSERT_EQ(doc.pages.size(), 2u);
    EXPECT_EQ(outline(doc.pages[0]).front(), QStringLiteral("title: Title"));
    EXPECT_EQ(outline(doc.pages[0]).back(), QStringLiteral("pageFooter: Page 1"));
    EXPECT_EQ(outline(doc.pages[1]).front(), QStringLiteral("pageHeader: Header"));
    EXPECT_EQ(outline(doc.pages[1]).back(), QStringLiteral("summary: End"));
}

TEST(Prepare, HooksShadeAlternateRowsAndReformatSums) {
    Report r;
    int counter = 0;
    r.detail = band(12, {expression(QStringLiteral("N"))});
    r.detail->beforePrint = [&](BandState& s) { s.fill = counter++ % 2 ? QColor(240, 240, 240) : Qt::white; };
    r.summary = band(12, {expression(QStringLiteral("SUM(N)"))});
    r.summary->elements[0].beforePrint = [](ElementState& s) {
        s.text = QStringLiteral("Total:  $") + s.text;
    };
    const DataTable t = numbers(3);
    TableRows rows(t);
    const Document doc = *prepare(r, rows);
    const auto& bands = doc.pages[0].bands;
    ASSERT_EQ(bands.size(), 4u);
    for (int i = 0; i < 3; ++i) {
        const auto* shade = std::get_if<ShapeItem>(&bands[i].items.front());
        ASSERT_TRUE(shade);
        EXPECT_EQ(shade->fill, i % 2 ? QColor(240, 240, 240) : QColor(Qt::white)) << i;
        EXPECT_EQ(shade->rect, QRectF(36, bands[i].top, 540, 12));
    }
    EXPECT_EQ(outline(bands[3]), QStringLiteral("summary: Total:  $6"));
}

// A group that runs on to a new page is named again at its top, however the page breaks; a report
// that does not ask for it (a check template) is left as it was.
TEST(Prepare, AGroupRunningOnToANewPageIsNamedAgainAtItsTop) {
    const auto rows = [](int food, int rent) {
        std::vector<std::tuple<bool, const char*, const char*, qint64>> r(std::size_t(food),
                                                                          {true, "Food", "Deli", 100});
        r.insert(r.end(), std::size_t(rent), {true, "Rent", "Landlord", 100});
        return ledger(r);
    };
    const struct {
        const char* name;
        int food, rent;
        bool repeat;
        QStringList secondPage;
    } cases[] = {
        // 720 points: two headers of 14, then 57 rows of 12 fill the page.
        {"before a row",
         60,
         0,
         true,
         {"groupHeader: Expenses (continued)", "groupHeader: Food (continued)", "detail: Deli|0.0100"}},
        {"before a footer",
         57,
         0,
         true,
         {"groupHeader: Expenses (continued)", "groupHeader: Food (continued)",
          "groupFooter: Food Total:|0.5700"}},
        {"before the next group",
         56,
         1,
         true,
         {"groupHeader: Expenses (continued)", "groupHeader: Rent", "detail: Landlord|0.0100"}},
        {"a header that keeps with its first row",
         55,
         1,
         true,
         {"groupHeader: Expenses (continued)", "groupHeader: Rent", "detail: Landlord|0.0100"}},
        {"not asked", 60, 0, false, {"detail: Deli|0.0100", "detail: Deli|0.0100", "detail: Deli|0.0100"}},
    };
    for (const auto& c : cases) {
        Report r = categorySummary();
        for (Group& g : r.groups) {
            g.repeatHeader = c.repeat;
            g.header->elements[0].beforePrint = [](ElementState& s) {
                s.text += s.continued ? QStringLiteral(" (continued)") : QString();
            };
        }
        const DataTable t = rows(c.food, c.rent);
        TableRows source(t);
        const Document doc = *prepare(r, source);
        ASSERT_EQ(doc.pages.size(), 2u) << c.name;
        EXPECT_EQ(outline(doc.pages[1]).mid(0, 3), c.secondPage) << c.name;
        EXPECT_EQ(outline(doc.pages[0]).filter(QStringLiteral("continued")), QStringList()) << c.name;
        EXPECT_FALSE(outline(doc.pages[0]).back().startsWith(QStringLiteral("groupHeader"))) << c.name;
    }
}

// A stretching text's band is as tall as its lines, and short when it has none; a rule kept at the
// bottom moves down with it.
TEST(Prepare, AnEmptyStretchingTextTakesNoRoomAndABottomRuleFollowsTheBand) {
    for (const QString& text : {QString(), QStringLiteral("one"), QStringLiteral("one\ntwo\nthree")}) {
        Report r;
        Element lines = expression(QStringLiteral("Lines"));
        lines.autoStretch = true;
        lines.wordWrap = true;
        Element rule;
        rule.kind = ElementKind::Line;
        rule.rect = QRectF(0, 10, 100, 0);
        rule.fromBottom = true;
        r.detail = band(12, {lines, rule});
        DataTable t({{QStringLiteral("Lines")}});
        t.addRow({text});
        TableRows source(t);
        const Document doc = *prepare(r, source);
        const BandPrint& b = doc.pages[0].bands[0];
        const int lineCount = text.isEmpty() ? 0 : int(text.count(u'\n')) + 1;
        if (lineCount <= 1) {
            EXPECT_EQ(b.height, 12) << text.toStdString();
        } else {
            EXPECT_GT(b.height, 12 * 2) << text.toStdString();
        }
        const auto& drawn = std::get<LineItem>(b.items.back());
        EXPECT_EQ(drawn.line.y1(), b.top + b.height - 2) << text.toStdString();
    }
}

TEST(Prepare, ProgressIsToldAndCanStop) {
    Report r = paged();
    const DataTable t = numbers(1000);
    std::vector<qint64> told;
    TableRows all(t);
    EXPECT_TRUE(prepare(r, all, [&](qint64 n) {
        told.push_back(n);
        return true;
    }));
    EXPECT_EQ(told, (std::vector<qint64>{256, 512, 768}));
    TableRows some(t);
    EXPECT_FALSE(prepare(r, some, [](qint64 n) { return n < 512; }));
}

TEST(Prepare, AStretchingMemoGrowsItsBand) {
    Report r;
    Element memo = label(QStringLiteral("Payee\nAddress 1\nAddress 2\nTown"));
    memo.kind = ElementKind::Memo;
    memo.font.setPointSize(10);
    memo.autoStretch = true;
    r.titleBand = band(14, {memo});
    r.summary = band(10, {label(QStringLiteral("After"))});
    const Document doc = prepare(r);
    const auto& bands = doc.pages[0].bands;
    ASSERT_EQ(bands.size(), 2u);
    EXPECT_GT(bands[0].height, 40);
    EXPECT_EQ(bands[1].top, bands[0].top + bands[0].height);
    EXPECT_EQ(std::get<TextItem>(bands[0].items[0]).rect.height(), bands[0].height);
}

TEST(Prepare, ElementsPrintTheirKindsAtTheirPlaceOnThePage) {
    Report r;
    Element line;
    line.kind = ElementKind::Line;
    line.rect = QRectF(0, 5, 540, 0);
    Element box = expression(QStringLiteral("Taxed"), 300, 10);
    box.kind = ElementKind::CheckBox;
    Element hidden = label(QStringLiteral("hidden"));
    hidden.beforePrint = [](ElementState& s) { s.visible = false; };
    r.detail = band(12, {line, box, hidden});
    DataTable t({{QStringLiteral("Taxed")}});
    t.addRow({true});
    t.addRow({false});
    TableRows rows(t);
    const Document doc = *prepare(r, rows);
    const auto& bands = doc.pages[0].bands;
    ASSERT_EQ(bands.size(), 2u);
    ASSERT_EQ(bands[1].items.size(), 2u);
    EXPECT_EQ(std::get<LineItem>(bands[1].items[0]).line, QLineF(36, 53, 576, 53));
    EXPECT_EQ(std::get<CheckItem>(bands[0].items[1]).checked, true);
    EXPECT_EQ(std::get<CheckItem>(bands[1].items[1]).checked, false);
    EXPECT_EQ(std::get<CheckItem>(bands[1].items[1]).rect, QRectF(336, 48, 10, 12));
}

TEST(Prepare, AnUnknownFieldStopsBeforeAnyPage) {
    Report r;
    r.detail = band(12, {expression(QStringLiteral("Nothing"))});
    EXPECT_THROW(prepare(r), ReportError);
}

} // namespace

// Three checks to a sheet: the first check prints in the place the user names, the next ones follow.
TEST(Prepare, SkippedPlacesMoveOnlyTheFirstPageRows) {
    Report r;
    r.page.margins = QMarginsF(0, 0, 0, 0);
    r.detail = band(264, {expression(QStringLiteral("Amount"))});
    const DataTable t = ledger({{true, "", "a", 1}, {true, "", "b", 2}, {true, "", "c", 3}});
    const auto tops = [&](int skip) {
        r.skipPlaces = skip;
        TableRows rows(t);
        const Document doc = *prepare(r, rows);
        std::vector<std::pair<std::size_t, double>> out;
        for (std::size_t p = 0; p < doc.pages.size(); ++p) {
            for (const BandPrint& b : doc.pages[p].bands) {
                out.emplace_back(p, b.top);
            }
        }
        return out;
    };
    using Tops = std::vector<std::pair<std::size_t, double>>;
    EXPECT_EQ(tops(0), (Tops{{0, 0}, {0, 264}, {0, 528}}));
    EXPECT_EQ(tops(1), (Tops{{0, 264}, {0, 528}, {1, 0}}));
    EXPECT_EQ(tops(2), (Tops{{0, 528}, {1, 0}, {1, 264}}));
    EXPECT_EQ(tops(4), tops(1)) << "past the sheet's three places it goes round";
}
