// The register report at 100,000 transactions: its rows read from the database with their balances
// (what the report's data builder waits for) against laying those rows out on pages.
#include "BenchFixture.h"

#include "platform/report/Prepare.h"
#include "register/BalanceEngine.h"
#include "register/RegisterView.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <chrono>
#include <malloc.h>
#include <sys/resource.h>

namespace {

using namespace tv::report;
using Clock = std::chrono::steady_clock;

// Absent amounts become a null QVariant, so their cells stay empty instead of showing zero.
QVariant money(const std::optional<tv::Money>& m) {
    return m ? QVariant(m->raw()) : QVariant();
}

// The register read and balanced as the report's builder does, into a table.
DataTable registerRows(tv::bench::Fixture& f) {
    // Loads the register in natural order and computes balances from a zero opening balance with
    // default settings, as the builder does. The rows are then copied into a twelve-column table.
    std::vector<tv::RegisterRow> rows;
    tv::loadRegisterView(*f.db, f.fileId, tv::kNaturalOrderBy, rows, {});
    tv::calculateBalances(rows, tv::Money(), tv::CalcSettings{});
    DataTable t({{QStringLiteral("TransDate")},
                 {QStringLiteral("PayType")},
                 {QStringLiteral("CheckNo")},
                 {QStringLiteral("Payee")},
                 {QStringLiteral("Memo")},
                 {QStringLiteral("Note1")},
                 {QStringLiteral("IncomeCalc"), 4},
                 {QStringLiteral("ExpenseCalc"), 4},
                 {QStringLiteral("Balance"), 4},
                 {QStringLiteral("Bank"), 4},
                 {QStringLiteral("ClearDate")},
                 {QStringLiteral("Tax")}});
    // Space for every row is reserved once, before copying.
    t.reserve(rows.size());
    for (const tv::RegisterRow& r : rows) {
        // The values must follow the column declarations above one for one. A missing check number
        // becomes a null QVariant.
        t.addRow({r.transDate, r.payType(), r.checkNo ? QVariant(*r.checkNo) : QVariant(), r.payee(),
                  r.memo(), r.note1(), money(r.incomeCalc), money(r.expenseCalc), money(r.balance),
                  money(r.bank), r.clearDate, r.tax});
    }
    return t;
}

// Each field is a 9-point-high expression element set 1 point down in its band. It uses a 7-point
// font and is centred vertically, on top of the horizontal alignment it is given.
Element field(const char* expression, double x, double width, Qt::Alignment align = Qt::AlignLeft) {
    Element e;
    e.kind = ElementKind::Expression;
    e.text = QString::fromUtf8(expression);
    e.rect = QRectF(x, 1, width, 9);
    e.font = QFont(QStringLiteral("DejaVu Sans"), 7);
    e.align = align | Qt::AlignVCenter;
    return e;
}

// The checkbook register layout: shaded lines, money re-formatted, "Page: n of m".
Report registerReport(int& counter) {
    Report r;
    r.title = QStringLiteral("Checkbook Register Report");
    r.titleBand = Band{60, Qt::transparent, true, true, {field("REPORTTITLE", 0, 300)}, {}};
    Band detail{11, Qt::transparent, true, true, {}, {}};
    detail.elements = {
        field("TransDate", 0, 40, Qt::AlignHCenter),
        field("IF(PayType = 'Check', CheckNo, IF(PayType = 'Void', PayType + ' ' + CheckNo, PayType))", 42,
              40),
        field("Payee", 84, 90),
        field("Memo", 176, 70),
        field("Note1", 248, 60),
        field("IncomeCalc", 310, 45, Qt::AlignRight),
        field("ExpenseCalc", 357, 45, Qt::AlignRight),
        field("Balance", 404, 45, Qt::AlignRight),
        field("Bank", 451, 45, Qt::AlignRight),
        field("ClearDate", 498, 25, Qt::AlignHCenter)};
    // Tax is appended after the ten text fields, so it sits at index 10 and the loop below does
    // not touch it.
    Element tax = field("Tax", 528, 8);
    tax.kind = ElementKind::CheckBox;
    detail.elements.push_back(tax);
    // Indices 5 to 8 are IncomeCalc, ExpenseCalc, Balance and Bank. At print time each one's text
    // is parsed as a number and rewritten as locale currency; text that does not parse becomes 0.
    for (int i = 5; i <= 8; ++i) {
        detail.elements[std::size_t(i)].beforePrint = [](ElementState& s) {
            s.text = QLocale().toCurrencyString(s.text.toDouble());
        };
    }
    // `counter` is captured by reference and grows once per detail band printed. It must outlive
    // `prepare`. Starting from 0 it shades white, grey, white, and so on.
    detail.beforePrint = [&counter](BandState& s) {
        s.fill = counter++ % 2 ? QColor(240, 240, 240) : Qt::white;
    };
    r.detail = detail;
    r.summary =
        Band{30, Qt::transparent, true, true, {field("'Actual Amount: ' + SUM(IncomeCalc)", 300, 200)}, {}};
    Element page = field("'Page: ' + PAGENUMBER", 200, 140, Qt::AlignHCenter);
    page.beforePrint = [](ElementState& s) { s.text += QStringLiteral(" of 1234"); };
    r.pageFooter = Band{14, Qt::transparent, true, true, {page}, {}};
    return r;
}

double peakMegabytes() {
    rusage usage{};
    // `ru_maxrss` is in kilobytes on Linux, so dividing by 1024 gives megabytes for the process's
    // peak so far.
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// Reads the rows, then prepares the report, each on the real clock; reports both and their ratio.
void BM_RegisterReport(benchmark::State& state) {
    tv::bench::Fixture& f = tv::bench::fixture(int(state.range(0)));
    double produced = 0;
    double prepared = 0;
    std::size_t pages = 0;
    for (auto _ : state) {
        // Two clock readings split each iteration: from `start` to `read` is reading and
        // balancing, from `read` to `done` is preparing the pages.
        const auto start = Clock::now();
        const DataTable table = registerRows(f);
        const auto read = Clock::now();
        // Reset every iteration, so each prepared document starts its shading on white.
        int counter = 0;
        TableRows rows(table);
        const auto doc = prepare(registerReport(counter), rows);
        const auto done = Clock::now();
        produced += std::chrono::duration<double, std::milli>(read - start).count();
        prepared += std::chrono::duration<double, std::milli>(done - read).count();
        // Only the last iteration's page count is kept; every iteration prepares the same table.
        pages = doc->pages.size();
    }
    const double n = double(state.iterations());
    state.counters["rows_ms"] = produced / n;
    state.counters["prepare_ms"] = prepared / n;
    // Preparing time over reading time: 300 ms against 200 ms gives 1.5.
    state.counters["prepare_per_rows"] = prepared / produced;
    state.counters["pages"] = double(pages);
    // A process-wide peak that also covers the fixture and the tables of earlier iterations.
    state.counters["peak_MB"] = peakMegabytes();
}
// Exactly three iterations on the wall clock, since each one reads 100,000 rows.
BENCHMARK(BM_RegisterReport)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// Heap bytes in use, in megabytes: what a prepared document holds, whatever memory it reused.
double heapMegabytes() {
    // `uordblks` from glibc's `mallinfo2` is the number of heap bytes currently allocated.
    return double(mallinfo2().uordblks) / (1024.0 * 1024.0);
}

// Preparation alone from a table in memory, with what the prepared pages hold.
void BM_PrepareFromTable(benchmark::State& state) {
    // The table is built once, outside the loop, so only preparation is timed.
    const DataTable table = registerRows(tv::bench::fixture(int(state.range(0))));
    double held = 0;
    for (auto _ : state) {
        int counter = 0;
        TableRows rows(table);
        // Taken after the row source exists and before `prepare`. `doc` is still alive at the
        // second reading, so the difference counts what the prepared document holds.
        const double before = heapMegabytes();
        const auto doc = prepare(registerReport(counter), rows);
        held = heapMegabytes() - before;
    }
    state.counters["document_MB"] = held;
}
BENCHMARK(BM_PrepareFromTable)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

// Fonts and text measuring need the GUI application, offscreen.
int main(int argc, char** argv) {
    // Set before the application object is built, since the platform plugin is chosen when it
    // starts.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
