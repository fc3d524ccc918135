// Looking at a register of 100,000 transactions (TV_BENCH_ROWS for another size): applying a saved
// filter and cancelling it work on the rows in memory; each keystroke of the find window searches them
// too; a sort change puts them in the new order in memory.
#include "BenchFixture.h"

#include "register/FilterFile.h"
#include "register/FindQuery.h"
#include "register/RefreshRegister.h"

#include <benchmark/benchmark.h>

namespace {

using namespace tv;

const int kTransactions = bench::benchRows(100000);

// The register state shared by every benchmark in this file. Each benchmark changes `settings` and
// sees whatever the previous one left.
struct View {
    // Members are built in declaration order, so `filters` can use `folder`'s path.
    bench::Fixture& f = bench::fixture(kTransactions, "view");
    QTemporaryDir folder;
    FilterFile filters{folder.filePath(QStringLiteral("filter.txt"))};
    RefreshSettings settings;
    RegisterModel model;

    View() {
        filters.save({QStringLiteral("Big P"),
                      true,
                      {{QStringLiteral("Payee"), QStringLiteral("Payee 1")},
                       {QStringLiteral("Amount"), QStringLiteral(">100")}}});
        // A single full load of the rows. From then on, use() and the sort benchmark only reorder
        // or refilter them in memory through RefreshChangedRows with no row changes.
        RefreshRegister(*f.db, f.fileId, settings, model, &filters);
    }
    // An empty name cancels the filter.
    void use(const QString& filter) {
        settings.filterName = filter;
        benchmark::DoNotOptimize(
            RefreshChangedRows(*f.db, f.fileId, settings, model, &filters, RowChanges::none()));
    }
};

View& view() {
    // Built on first call, which may be inside the first benchmark run. It lives until the program
    // exits.
    static View v;
    return v;
}

void BM_ApplyFilter(benchmark::State& state) {
    View& v = view();
    for (auto _ : state) {
        v.use(QStringLiteral("Big P"));
        // The cancel runs untimed, so each timed apply starts from the unfiltered rows.
        state.PauseTiming();
        v.use({});
        state.ResumeTiming();
    }
    state.counters["shown"] = double(v.model.rowCount());
}
BENCHMARK(BM_ApplyFilter)->Unit(benchmark::kMillisecond);

void BM_CancelFilter(benchmark::State& state) {
    View& v = view();
    for (auto _ : state) {
        // The apply runs untimed, so each timed cancel starts from the filtered rows.
        state.PauseTiming();
        v.use(QStringLiteral("Big P"));
        state.ResumeTiming();
        v.use({});
    }
}
BENCHMARK(BM_CancelFilter)->Unit(benchmark::kMillisecond);

void BM_FindKeystroke(benchmark::State& state) {
    View& v = view();
    // Built once outside the loop, so only the searches are timed.
    const FindQuery query(v.model.allRows(), QLocale(QLocale::English, QLocale::UnitedStates));
    const QString typed[] = {QStringLiteral("1"), QStringLiteral("12"), QStringLiteral("12.5"),
                             QStringLiteral("Payee 4"), QStringLiteral("1/5/2015")};
    std::size_t found = 0;
    int i = 0;
    for (auto _ : state) {
        // Cycles through the five strings in turn. The fixed date keeps the results the same
        // whatever the real date is.
        found = query.run(typed[i++ % 5], FindScope::All, QDate(2026, 12, 13)).size();
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_FindKeystroke)->Unit(benchmark::kMillisecond);

// What the find window does before it shows: the rows in date order, all of them listed.
void BM_FindOpen(benchmark::State& state) {
    View& v = view();
    for (auto _ : state) {
        // Construction sits inside the loop, so the date ordering is timed together with the empty
        // search.
        const FindQuery query(v.model.allRows(), QLocale(QLocale::English, QLocale::UnitedStates));
        benchmark::DoNotOptimize(query.run(QString(), FindScope::All, QDate(2026, 12, 13)).size());
    }
}
BENCHMARK(BM_FindOpen)->Unit(benchmark::kMillisecond);

void BM_SortChange(benchmark::State& state) {
    View& v = view();
    int i = 0;
    for (auto _ : state) {
        // i++ yields the old value. Iteration 0 sorts by RegisterID, iteration 1 by payee then
        // date, and so on, so every iteration changes the order.
        v.settings.sort = i++ % 2 ? QStringLiteral("\"Payee.Payee= ASC\";\"Register.TransDate= DESC\"")
                                  : QStringLiteral("Register.RegisterID= ASC");
        benchmark::DoNotOptimize(
            RefreshChangedRows(*v.f.db, v.f.fileId, v.settings, v.model, &v.filters, RowChanges::none()));
    }
}
BENCHMARK(BM_SortChange)->Unit(benchmark::kMillisecond);

} // namespace
