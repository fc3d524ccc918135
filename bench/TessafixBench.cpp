// The data utility's long commands as the user waits for them, on the real clock and disk, on a data
// folder of 100,000 transactions: Update Primary Keys (the repair with its copy of the database and
// its vacuum, then every key of every table renumbered with its references) and Copy Data (every
// copied table of another folder replacing this folder's rows). Each iteration starts from a fresh
// copy of the generated folder.
#include "FixtureCopy.h"

#include "ledger/SettingsStore.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "tessafix/CopyData.h"
#include "tessafix/PrimaryKeys.h"
#include "tessafix/UtilitySession.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

using namespace tv;

constexpr int kTransactions = 100000;

// A session over the copy's folder, as the program opens it at start.
struct CopySession {
    explicit CopySession(bench::FixtureCopy& copy)
        : ini(copy.dir->filePath(QStringLiteral("tessafix.ini"))),
          main(copy.dir->filePath(QStringLiteral("Tessavorn.ini"))),
          session({copy.dir->path() + u'/', copy.dir->path() + u'/', copy.dir->path() + u'/', ini.path()},
                  ini, main, prompter) {
        copy.db.reset();
        session.open();
    }
    SettingsStore ini, main;
    ScriptedPrompter prompter;
    tessafix::UtilitySession session;
};

void BM_UpdatePrimaryKeys(benchmark::State& state) {
    bench::Fixture& source = bench::fixture(kTransactions);
    for (auto _ : state) {
        state.PauseTiming();
        auto copy = bench::freshCopy(state, source);
        if (!copy) {
            return;
        }
        CopySession s(*copy);
        state.ResumeTiming();
        tessafix::UpdatePrimaryKeys(s.session).run();
        if (s.prompter.texts(ScriptedPrompter::Kind::Information).size() != 1) {
            state.SkipWithError("Update Primary Keys did not finish");
        }
    }
}
BENCHMARK(BM_UpdatePrimaryKeys)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_CopyData(benchmark::State& state) {
    bench::Fixture& source = bench::fixture(kTransactions);
    for (auto _ : state) {
        state.PauseTiming();
        auto copy = bench::freshCopy(state, source);
        if (!copy) {
            return;
        }
        CopySession s(*copy);
        s.prompter.answer(true).answer(source.dir.path());
        for (int i = 0; i < tessafix::CopyData::copiedTables().size(); ++i) {
            s.prompter.answer(true);
        }
        state.ResumeTiming();
        tessafix::CopyData(s.session).run();
        if (!s.prompter.texts(ScriptedPrompter::Kind::Error).isEmpty()) {
            state.SkipWithError("Copy Data failed");
        }
    }
}
BENCHMARK(BM_CopyData)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
