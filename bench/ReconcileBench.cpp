// The reconcile window on a file of 100,000 uncleared transactions, as the user waits for it: the
// window opened and painted, a tick to the totals painted, the culprits listed after a pause, and
// Finish of 10,000 ticks with the register read again, on the real clock, disk and database.
#include "BenchFixture.h"
#include "FixtureCopy.h"
#include "OffscreenMain.h"

#include "ledger/AddedTables.h"
#include "ledger/Clock.h"
#include "ledger/SettingsStore.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "reconcile/ui/TfrmReconcile.h"
#include "register/RefreshRegister.h"
#include "register/RegisterModel.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

using namespace tv;
using reconcile::ReconcileModel;

constexpr int kTransactions = 100000;

// A copy of the generated folder with every transaction uncleared.
std::unique_ptr<bench::FixtureCopy> unclearedCopy(benchmark::State& state) {
    auto copy = bench::freshCopy(state, bench::fixture(bench::benchRows(kTransactions)));
    if (copy) {
        createAddedTables(*copy->db);
        copy->db->exec(QStringLiteral("UPDATE register SET ClearDate = NULL, ClearTime = NULL"));
    }
    return copy;
}

reconcile::Place place(bench::FixtureCopy& copy) {
    const auto& f = bench::fixture(bench::benchRows(kTransactions));
    return {*copy.db, f.fileId, f.user.userId, f.user.name, appClock()};
}

struct Window {
    explicit Window(bench::FixtureCopy& copy) : reconciler(place(copy)) {
        // As the command opens it, with the statement proposed; its date moved past every row.
        reconcile::Statement statement = reconcile::proposedStatement(place(copy));
        statement.date = QDate(2100, 1, 1);
        reconciler.load(statement);
        window = std::make_unique<reconcile::ui::TfrmReconcile>(reconciler, prompter, settings);
        window->show();
        QApplication::processEvents();
    }
    QTemporaryDir dir;
    SettingsStore settings{dir.filePath(QStringLiteral("Tessavorn.ini"))};
    ScriptedPrompter prompter;
    reconcile::Reconciler reconciler;
    std::unique_ptr<reconcile::ui::TfrmReconcile> window;
};

void BM_ReconcileOpen(benchmark::State& state) {
    auto copy = unclearedCopy(state);
    for (auto _ : state) {
        Window w(*copy);
        benchmark::DoNotOptimize(w.window->model().rowCount());
        state.PauseTiming();
        w.window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ReconcileOpen)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ReconcileTick(benchmark::State& state) {
    auto copy = unclearedCopy(state);
    Window w(*copy);
    ReconcileModel& m = w.window->model();
    int row = 0;
    for (auto _ : state) {
        m.toggle(row);
        QApplication::processEvents(); // the totals painted; the culprits wait for a pause
        row = (row + 7919) % m.rowCount();
    }
}
BENCHMARK(BM_ReconcileTick)->Unit(benchmark::kMicrosecond);

// A keystroke in the search box: the list narrowed and painted (the box waits 120 ms for the next key).
// The first search writes out every row's texts once; that is timed too.
void BM_ReconcileSearch(benchmark::State& state) {
    auto copy = unclearedCopy(state);
    Window w(*copy);
    ReconcileModel& m = w.window->model();
    const QString texts[] = {QStringLiteral("Payee 4"), QStringLiteral("123.4"), QString()};
    int i = 0;
    for (auto _ : state) {
        m.setSearch(texts[i++ % 3]);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_ReconcileSearch)->Unit(benchmark::kMillisecond);

void BM_ReconcileCulprits(benchmark::State& state) {
    auto copy = unclearedCopy(state);
    Window w(*copy);
    ReconcileModel& m = w.window->model();
    for (int r = 0; r < m.rowCount(); r += 2) {
        m.toggle(r);
    }
    for (auto _ : state) {
        w.window->showCulprits();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_ReconcileCulprits)->Unit(benchmark::kMillisecond);

void BM_ReconcileFinishTenThousand(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto copy = unclearedCopy(state);
        Window w(*copy);
        ReconcileModel& m = w.window->model();
        for (int r = 0; r < 10000; ++r) {
            m.toggle(r);
        }
        w.reconciler.setBalance(w.reconciler.cleared());
        RegisterModel model;
        state.ResumeTiming();
        QStringList cleared;
        w.reconciler.finish(cleared);
        RefreshRegister(*copy->db, place(*copy).fileId, {}, model, nullptr);
        benchmark::DoNotOptimize(model.rowCount());
        state.PauseTiming();
        w.window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ReconcileFinishTenThousand)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    return tv::bench::runOffscreenBenchmarks(argc, argv);
}
