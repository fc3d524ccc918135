// RefreshRegister against the bare execution of the same register view query, on the same file.
// BM_RefreshAgainstBareQuery runs both in turn and reports the ratio as a counter.
#include "BenchFixture.h"

#include "platform/db/Statement.h"
#include "register/RefreshRegister.h"
#include "register/RegisterView.h"

#include <QCoreApplication>
#include <QFile>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>

namespace {

using tv::bench::Fixture;
using tv::bench::fixture;

// Times only preparing, binding and stepping the register view query in natural order. No column
// is read.
void BM_BareQuery(benchmark::State& state) {
    // The argument is the transaction count set by `Arg` in the registrations below.
    Fixture& f = fixture(int(state.range(0)));
    const QString sql = tv::registerViewSqlText(tv::kNaturalOrderBy);
    for (auto _ : state) {
        // The statement is built inside the loop, so every iteration also pays for preparing the
        // SQL.
        tv::db::Statement st(*f.db, sql);
        st.bind(":FileID", f.fileId);
        int rows = 0;
        while (st.step()) {
            ++rows;
        }
        // Keeps the count alive, so stepping through the rows cannot be dropped as unused.
        benchmark::DoNotOptimize(rows);
    }
}

void BM_RefreshRegister(benchmark::State& state) {
    Fixture& f = fixture(int(state.range(0)));
    // One model outlives the loop, and the same object is passed to every refresh.
    tv::RegisterModel model;
    for (auto _ : state) {
        const auto r = tv::RefreshRegister(*f.db, f.fileId, {}, model, nullptr);
        // Uses the totals, so the refresh's result cannot be discarded.
        benchmark::DoNotOptimize(r.totals);
    }
}

// The two alternate within one run, so that what else the machine does weighs on both alike.
void BM_RefreshAgainstBareQuery(benchmark::State& state) {
    Fixture& f = fixture(int(state.range(0)));
    const QString sql = tv::registerViewSqlText(tv::kNaturalOrderBy);
    tv::RegisterModel model;
    const auto bare = [&] {
        tv::db::Statement st(*f.db, sql);
        st.bind(":FileID", f.fileId);
        int rows = 0;
        while (st.step()) {
            ++rows;
        }
        benchmark::DoNotOptimize(rows);
    };
    const auto refresh = [&] {
        benchmark::DoNotOptimize(tv::RefreshRegister(*f.db, f.fileId, {}, model, nullptr));
    };
    // Runs any callable once and returns its wall time in seconds.
    const auto timed = [](const auto& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    double bareTotal = 0;
    double refreshTotal = 0;
    // The order flips each iteration. Even iterations run the query first and then the refresh;
    // odd ones run the refresh first. Neither side always runs right after the other.
    bool refreshFirst = false;
    for (auto _ : state) {
        const double r1 = refreshFirst ? timed(refresh) : 0;
        const double b = timed(bare);
        // In each iteration exactly one of `r1` and `r2` is measured; the other stays 0.
        const double r2 = refreshFirst ? 0 : timed(refresh);
        bareTotal += b;
        refreshTotal += r1 + r2;
        // With manual time, the reported time is the refresh alone. The query's time reaches only
        // the counters.
        state.SetIterationTime(r1 + r2);
        refreshFirst = !refreshFirst;
    }
    // The mean query time in milliseconds: 0.5 s over 100 iterations gives 5 ms.
    state.counters["bare_ms"] = 1000 * bareTotal / double(state.iterations());
    // Refresh time over query time: 0.9 s against 0.6 s gives 1.5.
    state.counters["ratio"] = refreshTotal / bareTotal;
}

BENCHMARK(BM_BareQuery)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefreshRegister)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefreshAgainstBareQuery)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->MinTime(5);

// Reads the VmHWM line, the peak resident size in KiB, from Linux's `/proc/self/status`. Returns
// -1 when the file cannot be opened or has no such line.
long peakKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:")) {
            // "VmHWM:   123456 kB" loses its label and spaces, and the first word, 123456, is
            // converted.
            return line.mid(6).trimmed().split(' ').value(0).toLong();
        }
    }
    return -1;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // Printed after every benchmark has run, so it is the peak over all sizes and the fixtures
    // together.
    std::printf("peak memory: %ld KiB\n", peakKiB());
    return 0;
}
