// Preview of many ticked checks on a file of 100,000 transactions, on the real clock and disk: the
// shipped template's query run read-only with its row filter, the amounts in words, the pages prepared
// (bench_checks times the window's list, a preview of 300 and printing).
#include "BenchFixture.h"

#include "checks/CheckPrinting.h"
#include "checks/ShippedTemplates.h"
#include "ledger/SettingKeys.h"
#include "platform/db/QueryWatch.h"
#include "platform/report/Prepare.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

using namespace tv;

void BM_PreviewTickedChecks(benchmark::State& state) {
    bench::Fixture& f = bench::fixture(100000);
    QStringList ids;
    for (const checks::CheckListRow& row : checks::loadCheckList(*f.db, f.fileId)) {
        if (ids.size() < state.range(0)) {
            ids << row.registerId;
        }
    }
    const checks::CheckTemplate tmpl = checks::shippedTemplates().front().tmpl;
    const checks::WordsSettings words{0, QLocale(QLocale::English, QLocale::UnitedStates)};
    std::size_t pages = 0;
    for (auto _ : state) {
        db::QueryWatch watch(keys::checkQueryTimeLimit.def);
        const report::DataTable rows = checks::checkRows(*f.db, tmpl, ids, words, watch);
        report::TableRows source(rows);
        pages = report::prepare(tmpl.report, source)->pages.size();
        benchmark::DoNotOptimize(pages);
    }
    state.counters["pages"] = double(pages);
}
BENCHMARK(BM_PreviewTickedChecks)->Arg(30)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
