// The report data as the wizard's Preview waits for it: the criteria to the rows, titles and totals,
// on a generated file, from the database on disk.
#include "BenchFixture.h"

#include "reports/BuildReport.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

using tv::bench::Fixture;
using tv::bench::fixture;
using namespace tv::reports;

ReportSession sessionOf(const Fixture& f) {
    ReportSession s;
    s.userId = f.user.userId;
    s.userName = f.user.name;
    s.currentFileId = f.fileId;
    return s;
}

// Every transaction of the file falls in the range.
ReportCriteria everything(ReportKind kind, const char* information) {
    ReportCriteria c;
    c.kind = kind;
    c.begin = QDate(1900, 1, 1);
    c.end = QDate(2100, 12, 31);
    c.fileId = kind == ReportKind::CheckbookRegister ? QString() : kAll;
    c.information = QString::fromLatin1(information);
    return c;
}

void run(benchmark::State& state, const ReportCriteria& criteria, const ReportSession& session, Fixture& f) {
    std::size_t rows = 0;
    for (auto _ : state) {
        const ReportResult r = buildReport(*f.db, criteria, session);
        rows = r.report ? r.report->table.rowCount() : 0;
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = double(rows);
}

void BM_CheckbookRegisterReport(benchmark::State& state) {
    Fixture& f = fixture(int(state.range(0)));
    run(state, everything(ReportKind::CheckbookRegister, "0"), sessionOf(f), f);
}

// The calculation over the range only, one month of the register shown; the second argument is
// the order mode of both balances (2, by date, reads the whole file).
void BM_CheckbookRegisterReportOnlyUnhidden(benchmark::State& state) {
    Fixture& f = fixture(int(state.range(0)));
    ReportSession s = sessionOf(f);
    s.registerSettings.calculatedOnlyUnhidden = true;
    s.registerSettings.calc.balanceMode = int(state.range(1));
    s.registerSettings.calc.bankMode = int(state.range(1));
    ReportCriteria c = everything(ReportKind::CheckbookRegister, "0");
    c.begin = QDate(2024, 6, 1);
    c.end = QDate(2024, 6, 30);
    run(state, c, s, f);
}

void BM_ListReport(benchmark::State& state, ReportKind kind, const char* information) {
    Fixture& f = fixture(int(state.range(0)));
    run(state, everything(kind, information), sessionOf(f), f);
}

} // namespace

BENCHMARK(BM_CheckbookRegisterReport)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckbookRegisterReportOnlyUnhidden)
    ->Args({100000, 0})
    ->Args({100000, 2})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ListReport, CategoryTotals, ReportKind::Category, "0")
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ListReport, CategoryDetail, ReportKind::Category, "2")
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ListReport, SubcategorySummary, ReportKind::Subcategory, "1")
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ListReport, PayeeDetail, ReportKind::Payee, "2")
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
