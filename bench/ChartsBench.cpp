// Each chart's data as the window waits for it, from the register's rows in memory (as the main
// window holds them) or the database on disk to the series, on 100,000 transactions of which every
// tenth is split in two; and the chart window opened until its chart is painted, offscreen. The
// spending charts cover all dates (argument 1) or the last year (0).
#include "BenchFixture.h"
#include "OffscreenMain.h"

#include "charts/Charts.h"
#include "charts/ui/TfrmChart.h"
#include "ledger/SettingsStore.h"
#include "platform/db/Statement.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "register/RefreshRegister.h"
#include "register/RegisterModel.h"

#include <QApplication>
#include <QChartView>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

using namespace tv;
using namespace tv::charts;

constexpr int kTransactions = 100000;

// The generated file with its splits and the register read as the main window reads it.
struct Loaded {
    bench::Fixture& f;
    RegisterModel model;
    RefreshResult refreshed;
    std::unique_ptr<RegisterChartSource> source;
    DateRange lastYear;

    Loaded() : f(bench::fixture(bench::benchRows(kTransactions), "charts")) {
        f.db->exec(QStringLiteral(
            "INSERT INTO split (SplitID, RegisterID, CategoryID, SubcategoryID, Amount, Tax) "
            "SELECT 'a' || substr(RegisterID, 2), RegisterID, CategoryID, SubcategoryID, Amount / 2, 0 "
            "FROM register WHERE rowid % 10 = 0"));
        f.db->exec(QStringLiteral(
            "INSERT INTO split (SplitID, RegisterID, CategoryID, SubcategoryID, Amount, Tax) "
            "SELECT 'b' || substr(RegisterID, 2), RegisterID, (SELECT min(CategoryID) FROM category), NULL, "
            "Amount - Amount / 2, 0 FROM register WHERE rowid % 10 = 0"));
        refreshed = RefreshRegister(*f.db, f.fileId, {}, model, nullptr);
        source = std::make_unique<RegisterChartSource>(*f.db, f.user.userId, f.fileId, model,
                                                       refreshed.totals.beginning);
        const QDate last = source->span().end;
        lastYear = {last.addYears(-1).addDays(1), last};
    }
};

Loaded& loaded() {
    static Loaded l;
    return l;
}

void BM_BalanceAllDates(benchmark::State& state) {
    Loaded& l = loaded();
    std::size_t points = 0;
    for (auto _ : state) {
        const BalanceChart c = l.source->balance({});
        points = c.balance.dates.size();
        benchmark::DoNotOptimize(points);
    }
    state.counters["points"] = double(points);
}

void BM_SpendingByCategory(benchmark::State& state) {
    Loaded& l = loaded();
    const DateRange range = state.range(0) ? DateRange{} : l.lastYear;
    std::size_t items = 0;
    for (auto _ : state) {
        const SpendingChart c = l.source->spending(range, std::nullopt);
        items = c.items.size();
        benchmark::DoNotOptimize(items);
    }
    state.counters["categories"] = double(items);
}

void BM_SpendingWithinOneCategory(benchmark::State& state) {
    Loaded& l = loaded();
    const QString category = l.source->spending({}, std::nullopt).items.front().id;
    for (auto _ : state) {
        benchmark::DoNotOptimize(l.source->spending({}, category).items.size());
    }
}

// With a filter that shows half the rows, whose identifiers the queries then read from memory.
void BM_SpendingByCategoryFiltered(benchmark::State& state) {
    Loaded& l = loaded();
    l.model.setFilter([](const RegisterRow& r) { return qHash(r.registerId) % 2 == 0; });
    for (auto _ : state) {
        benchmark::DoNotOptimize(l.source->spending({}, std::nullopt).items.size());
    }
    state.counters["shown"] = double(l.model.rowCount());
    l.model.setFilter({});
}

void BM_IncomeAndExpenseByMonth(benchmark::State& state) {
    Loaded& l = loaded();
    const DateRange range = state.range(0) ? DateRange{} : l.lastYear;
    std::size_t months = 0;
    for (auto _ : state) {
        months = l.source->months(range).months.size();
        benchmark::DoNotOptimize(months);
    }
    state.counters["months"] = double(months);
}

void BM_PayeesRanked(benchmark::State& state) {
    Loaded& l = loaded();
    for (auto _ : state) {
        benchmark::DoNotOptimize(l.source->payees({}, false, 10).labels.size());
    }
}

// From the menu command to the chart painted: the window made, its data read and drawn once.
void BM_WindowOpenedAndPainted(benchmark::State& state) {
    Loaded& l = loaded();
    QTemporaryDir dir;
    SettingsStore settings(dir.filePath(QStringLiteral("Tessavorn.ini")));
    ScriptedPrompter prompter;
    const auto kind = ChartKind(state.range(0));
    for (auto _ : state) {
        charts::ui::TfrmChart w(*l.source, kind, ChartColors{Qt::black, Qt::red}, prompter, settings,
                                QDate::currentDate());
        if (kind == ChartKind::Balance) {
            w.setAllDates(true);
        }
        w.show();
        QImage painted(w.view()->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&painted);
        w.view()->render(&painter);
        benchmark::DoNotOptimize(painted.constBits());
    }
}

} // namespace

BENCHMARK(BM_BalanceAllDates)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpendingByCategory)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpendingWithinOneCategory)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpendingByCategoryFiltered)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IncomeAndExpenseByMonth)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PayeesRanked)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowOpenedAndPainted)
    ->Arg(int(ChartKind::Balance))
    ->Arg(int(ChartKind::Spending))
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return tv::bench::runOffscreenBenchmarks(argc, argv);
}
