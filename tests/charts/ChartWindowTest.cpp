/*
 * Widget tests of TfrmChart over the fixture register. Each test opens a window with fixed
 * colours, a scripted prompter and a settings file in the temp folder. It then switches kinds,
 * ranges and options and reads back the Qt Charts series to check the values. Other tests cover
 * drilling into a category, saving, printing, thinning a long balance line, and keeping size and
 * shape in settings.
 */
#include "ChartFixture.h"

#include "charts/ui/TfrmChart.h"
#include "ledger/SettingsStore.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "platform/report/Document.h"
#include "platform/report/PdfText.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QHorizontalBarSeries>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPieSeries>
#include <QPieSlice>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTest>
#include <gtest/gtest.h>

using namespace tv;
using namespace tv::charts;
using tv::charts::ui::TfrmChart;

namespace {

// The tests check the second colour on the bank line and on the expense bars, and the first on the
// balance line.
const ChartColors kColors{QColor(Qt::darkGreen), QColor(Qt::darkRed)};

std::vector<double> valuesOf(const QBarSet* set) {
    std::vector<double> out;
    for (int i = 0; i < set->count(); ++i) {
        out.push_back(set->at(i));
    }
    return out;
}

class ChartWindow : public test::ChartFixture {
protected:
    void SetUp() override {
        ChartFixture::SetUp();
        // Built once per test, so every window a test opens uses the same source.
        src = std::make_unique<RegisterChartSource>(source());
    }

    std::unique_ptr<TfrmChart> open(ChartKind kind) {
        auto w = std::make_unique<TfrmChart>(*src, kind, kColors, prompter, settings, clock.today());
        // Shows the window and runs pending events, so layout and chart building have happened
        // before the test reads it.
        w->show();
        QApplication::processEvents();
        return w;
    }

    // The one bar set of a ranked chart, read from the top bar down.
    static std::vector<double> rankedValues(QChart* chart) {
        auto* series = qobject_cast<QHorizontalBarSeries*>(chart->series().value(0));
        // A missing or non-bar series gives an empty list after the failed expectation, so the
        // later comparison fails instead of crashing.
        EXPECT_NE(series, nullptr);
        if (!series) {
            return {};
        }
        std::vector<double> v = valuesOf(series->barSets().front());
        // Reversed so the largest, top bar comes first.
        std::reverse(v.begin(), v.end());
        return v;
    }

    // The ini file lives in the temp folder, so size and pie choice carry from one window to the
    // next within a test.
    SettingsStore settings{tmp.file(QStringLiteral("Tessavorn.ini"))};
    ScriptedPrompter prompter;
    std::unique_ptr<RegisterChartSource> src;
};

TEST_F(ChartWindow, EachKindDrawsItsSeriesInTheSettingsColours) {
    auto w = open(ChartKind::Balance);
    QLineSeries* balance = nullptr;
    QLineSeries* bank = nullptr;
    for (QAbstractSeries* s : w->chart()->series()) {
        (s->name() == QLatin1String("Balance") ? balance : bank) = qobject_cast<QLineSeries*>(s);
    }
    ASSERT_TRUE(balance && bank);
    // Beginning 100, then -10, +1000, -50, -300, +40 for the voided income, -25 and -80 gives 675.
    // The voided expense adds no point, so there are seven points. The bank line has only the four
    // cleared rows.
    EXPECT_EQ(balance->count(), 7);
    EXPECT_DOUBLE_EQ(balance->at(6).y(), 675.0);
    EXPECT_EQ(balance->pen().color(), QColor(Qt::darkGreen));
    EXPECT_EQ(bank->count(), 4);
    EXPECT_EQ(bank->pen().color(), QColor(Qt::darkRed));

    w->setRange(QDate(2026, 1, 1), QDate(2026, 12, 31));
    w->setKind(ChartKind::IncomeExpense);
    auto* months = qobject_cast<QBarSeries*>(w->chart()->series().value(0));
    ASSERT_NE(months, nullptr);
    ASSERT_EQ(months->count(), 2);
    // 2026 months January to March. Income is 1000, 40 and 0; expenses are 50, 300 and 25+80=105.
    // The 2025 row falls outside the range.
    EXPECT_EQ(valuesOf(months->barSets()[0]), (std::vector<double>{1000, 40, 0}));
    EXPECT_EQ(valuesOf(months->barSets()[1]), (std::vector<double>{50, 300, 105}));
    EXPECT_EQ(months->barSets()[1]->color(), QColor(Qt::darkRed));

    w->setKind(ChartKind::Payees);
    // Landlord 300, then Grocer 50+25+80=155, with the voided 70 left out. With income payees it
    // is Acme 1000+40.
    EXPECT_EQ(rankedValues(w->chart()), (std::vector<double>{300, 155}));
    w->setIncomePayees(true);
    EXPECT_EQ(rankedValues(w->chart()), (std::vector<double>{1040}));

    w->setKind(ChartKind::Spending);
    w->setPie(false);
    // Rent 200+80=280, Food 50+100=150, and 25 with no category.
    EXPECT_EQ(rankedValues(w->chart()), (std::vector<double>{280, 150, 25}));
    w->setPie(true);
    auto* pie = qobject_cast<QPieSeries*>(w->chart()->series().value(0));
    ASSERT_NE(pie, nullptr);
    ASSERT_EQ(pie->count(), 3);
    EXPECT_DOUBLE_EQ(pie->slices()[0]->value(), 280.0);
    // The legend names each slice with its amount; the slice shows its share.
    EXPECT_EQ(pie->slices()[0]->label(), QStringLiteral("61.5%"));
    EXPECT_TRUE(w->chart()->legend()->markers(pie).at(0)->label().startsWith(QStringLiteral("Rent  280.00")));
}

TEST_F(ChartWindow, AClickOnACategoryShowsItsSubcategoriesAndBackReturns) {
    for (const bool pie : {false, true}) {
        SCOPED_TRACE(pie ? "pie" : "bars");
        auto w = open(ChartKind::Spending);
        w->setRange(QDate(2026, 1, 1), QDate(2026, 12, 31));
        w->setPie(pie);
        EXPECT_FALSE(w->button(TfrmChart::Button::Back)->isEnabled());
        // Rent is the largest: the top bar (drawn last) or the first slice.
        if (pie) {
            // The first slice is Rent, the largest.
            emit qobject_cast<QPieSeries*>(w->chart()->series().value(0))->slices()[0]->clicked();
        } else {
            QBarSet* set = qobject_cast<QHorizontalBarSeries*>(w->chart()->series().value(0))->barSets()[0];
            // The last index is the top bar, which is Rent.
            emit set->clicked(set->count() - 1);
        }
        QApplication::processEvents();
        ASSERT_EQ(w->withinCategory(), std::optional<QString>(QStringLiteral("cRent001")));
        EXPECT_TRUE(w->chart()->title().contains(QStringLiteral("Rent")));
        EXPECT_TRUE(w->button(TfrmChart::Button::Back)->isEnabled());
        if (pie) {
            auto* series = qobject_cast<QPieSeries*>(w->chart()->series().value(0));
            // Rent's subcategory Home with 200, and the 80 booked to Rent itself.
            ASSERT_EQ(series->count(), 2);
            EXPECT_DOUBLE_EQ(series->slices()[0]->value(), 200.0);
            // One level only: a click on a subcategory goes no further.
            emit series->slices()[0]->clicked();
            QApplication::processEvents();
            EXPECT_EQ(w->withinCategory(), std::optional<QString>(QStringLiteral("cRent001")));
        } else {
            EXPECT_EQ(rankedValues(w->chart()), (std::vector<double>{200, 80}));
        }
        w->button(TfrmChart::Button::Back)->click();
        EXPECT_FALSE(w->withinCategory().has_value());
        // Back returns to the three top-level categories.
        EXPECT_EQ(w->spendingIds().size(), 3u);
    }
}

TEST_F(ChartWindow, SavesSvgAndPdfByTheFilterChosen) {
    auto w = open(ChartKind::Spending);
    w->setRange(QDate(2026, 1, 1), QDate(2026, 12, 31));
    const QString png = tmp.file(QStringLiteral("spending.png"));
    const QString svg = tmp.file(QStringLiteral("spending.svg"));
    // A name without a suffix takes the chosen filter's.
    const QString pdfName = tmp.file(QStringLiteral("spending"));
    // Filter indices 1, 2 and 3 choose PNG, SVG and PDF. The third name has no suffix, so ".pdf"
    // is added.
    prompter.answer(FileChoice{png, 1}).answer(FileChoice{svg, 2}).answer(FileChoice{pdfName, 3});
    w->save();
    w->save();
    w->save();
    EXPECT_TRUE(prompter.texts(ScriptedPrompter::Kind::Error).isEmpty());

    // The PNG is drawn at twice the viewport's size.
    EXPECT_EQ(QImage(png).size(), w->view()->viewport()->size() * 2);

    QSvgRenderer renderer(svg);
    EXPECT_TRUE(renderer.isValid());
    QFile pdf(pdfName + QStringLiteral(".pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(4) == "%PDF");
    // The PDF must not be readable by group or others.
    EXPECT_EQ(pdf.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
              QFileDevice::Permissions());
    // The page text is checked only when it can be extracted; otherwise the PDF is only checked
    // for its header.
    if (const auto pages = report::test::pdfPageTexts(pdf.fileName())) {
        ASSERT_EQ(pages->size(), 1);
        EXPECT_TRUE(pages->front().contains(QStringLiteral("Spending by Category")))
            << qPrintable(pages->front());
        EXPECT_TRUE(pages->front().contains(QStringLiteral("Rent")));
    }
}

TEST_F(ChartWindow, AFileThatCannotBeWrittenIsSaidAndNothingElseHappens) {
    auto w = open(ChartKind::Balance);
    // The folder does not exist, so writing fails, and that must be the only error shown.
    prompter.answer(FileChoice{tmp.file(QStringLiteral("missing/folder/chart.png")), 1});
    w->save();
    const QStringList errors = prompter.texts(ScriptedPrompter::Kind::Error);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.front().contains(QStringLiteral("chart.png")));
}

TEST_F(ChartWindow, PrintsOnePageHoldingTheChartAtPrintResolution) {
    auto w = open(ChartKind::IncomeExpense);
    std::shared_ptr<const report::Document> printed;
    // The preview is replaced by a lambda that keeps the built document for inspection.
    w->setPreview([&](std::shared_ptr<const report::Document> doc, QWidget*) { printed = std::move(doc); });
    w->print();
    w->copy();
    // Copy puts an image of the viewport's size on the clipboard.
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), w->view()->viewport()->size());
    ASSERT_TRUE(printed);
    ASSERT_EQ(printed->pages.size(), 1u);
    const auto& items = printed->pages[0].bands.at(0).items;
    ASSERT_EQ(items.size(), 1u);
    const auto* image = std::get_if<report::ImageItem>(&items[0]);
    ASSERT_NE(image, nullptr);
    // 300 dots per inch over a rectangle measured in points.
    EXPECT_NEAR(image->image.width(), image->rect.width() * 300 / 72, 1);
    EXPECT_LE(image->rect.right(), printed->pageSize.width());
    // Not a blank page: the bars are there in the expense colour.
    bool expenseDrawn = false;
    // Sampling every fourth pixel is enough to find a bar in the expense colour.
    for (int y = 0; y < image->image.height() && !expenseDrawn; y += 4) {
        for (int x = 0; x < image->image.width() && !expenseDrawn; x += 4) {
            expenseDrawn = image->image.pixelColor(x, y) == QColor(Qt::darkRed);
        }
    }
    EXPECT_TRUE(expenseDrawn);
}

// Thirty years of days, each balance a little up or down, with one deep dip and one high peak.
class LongBalance final : public ChartSource {
public:
    // 11,000 days from 2000-01-01. Day 4321 is -5000 and day 7777 is 9000; every other day is 1000
    // plus (day mod 7) times 10. The bank line is the same, and the other kinds are empty.
    BalanceChart balance(const DateRange&) override {
        BalanceChart c;
        for (int d = 0; d < 11000; ++d) {
            c.balance.dates.push_back(QDate(2000, 1, 1).addDays(d));
            const qint64 units = d == 4321 ? -5000 : d == 7777 ? 9000 : 1000 + d % 7 * 10;
            c.balance.values.push_back(Money::fromRaw(units * Money::kScale));
        }
        c.bank = c.balance;
        return c;
    }
    SpendingChart spending(const DateRange&, const std::optional<QString>&) override { return {}; }
    MonthChart months(const DateRange&) override { return {}; }
    PayeeChart payees(const DateRange&, bool, int) override { return {}; }
    DateRange span() override { return {}; }
};

TEST_F(ChartWindow, ALongBalanceDrawsFewerPointsButKeepsItsEndsAndExtremes) {
    LongBalance longBalance;
    TfrmChart w(longBalance, ChartKind::Balance, kColors, prompter, settings, clock.today());
    auto* line = qobject_cast<QLineSeries*>(w.chart()->series().value(0));
    ASSERT_NE(line, nullptr);
    // Far fewer than the 11,000 points must be drawn.
    EXPECT_LT(line->count(), 2500);
    double low = 0, high = 0;
    for (const QPointF& p : line->points()) {
        low = std::min(low, p.y());
        high = std::max(high, p.y());
    }
    EXPECT_EQ(low, -5000.0);
    EXPECT_EQ(high, 9000.0);
    EXPECT_EQ(line->at(0).y(), 1000.0);
    // 10999 mod 7 is 2, so the last point is 1020.
    EXPECT_EQ(line->at(line->count() - 1).y(), 1000.0 + 10999 % 7 * 10);
}

TEST_F(ChartWindow, KeepsItsSizeAndShapeAndEscapeCloses) {
    {
        // The first window is resized and switched to pie. Escape hides it, and it is destroyed at
        // the end of the block.
        auto w = open(ChartKind::Spending);
        w->resize(760, 520);
        w->setPie(true);
        QTest::keyClick(w.get(), Qt::Key_Escape);
        EXPECT_FALSE(w->isVisible());
    }
    auto again = open(ChartKind::Spending);
    // A new window opens with the same size and as a pie, read back through the shared settings
    // file.
    EXPECT_EQ(again->size(), QSize(760, 520));
    EXPECT_NE(qobject_cast<QPieSeries*>(again->chart()->series().value(0)), nullptr);
}

} // namespace
