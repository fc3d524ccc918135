// RefreshRegister against the bare execution of the same register view query, on the same file.
#include "BenchFixture.h"

#include "platform/db/Statement.h"
#include "register/RefreshRegister.h"
#include "register/RegisterView.h"

#include <QCoreApplication>
#include <QFile>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>

namespace {

using tv::bench::Fixture;
using tv::bench::fixture;

void BM_BareQuery(benchmark::State& state) {
    Fixture& f = fixture(int(state.range(0)));
    const QString sql = tv::registerViewSqlText(tv::kNaturalOrderBy);
    for (auto _ : state) {
        tv::db::Statement st(*f.db, sql);
        st.bind(":FileID", f.fileId);
        int rows = 0;
        while (st.step()) {
            ++rows;
        }
        benchmark::DoNotOptimize(rows);
    }
}

void BM_RefreshRegister(benchmark::State& state) {
    Fixture& f = fixture(int(state.range(0)));
    tv::RegisterModel model;
    for (auto _ : state) {
        const auto r = tv::RefreshRegister(*f.db, f.fileId, {}, model, nullptr);
        benchmark::DoNotOptimize(r.totals);
    }
}

// Several seconds each, so that the ratio is not one run against another.
BENCHMARK(BM_BareQuery)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(BM_RefreshRegister)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->MinTime(3);

// Keeps each run's time so that the ratios can be printed after the table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            times[r.run_name.function_name + "/" + r.run_name.args] = r.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

long peakKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:")) {
            return line.mid(6).trimmed().split(' ').value(0).toLong();
        }
    }
    return -1;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const char* n : {"1000", "10000", "100000"}) {
        const double bare = reporter.times[std::string("BM_BareQuery/") + n];
        const double refresh = reporter.times[std::string("BM_RefreshRegister/") + n];
        if (bare > 0) {
            std::printf("%7s transactions: bare query %.2f ms, RefreshRegister %.2f ms, ratio %.2f\n", n,
                        bare, refresh, refresh / bare);
        }
    }
    std::printf("peak memory: %ld KiB\n", peakKiB());
    return 0;
}
