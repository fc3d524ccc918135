// A backup as the user waits for it, on the real clock and disk: the database of 100,000 transactions
// snapshotted and zipped, beside `zip -1` of a copy of the same file (the yardstick: at most 1.5 times).
#include "BenchFixture.h"

#include "backup/Backup.h"
#include "ledger/Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <benchmark/benchmark.h>

namespace {

using namespace tv;

void BM_BackupDatabase(benchmark::State& state) {
    bench::Fixture& f = bench::fixture(int(state.range(0)));
    const QString archive = f.dir.filePath(QStringLiteral("backup.zip"));
    for (auto _ : state) {
        backup::backupDatabase(*f.db, archive);
    }
    state.counters["archive_MB"] = double(QFile(archive).size()) / (1 << 20);
}
BENCHMARK(BM_BackupDatabase)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ZipMinusOneOfACopy(benchmark::State& state) {
    bench::Fixture& f = bench::fixture(int(state.range(0)));
    const QString zip = QStandardPaths::findExecutable(QStringLiteral("zip"));
    if (zip.isEmpty()) {
        state.SkipWithError("zip is not installed");
        return;
    }
    const QString copy = f.dir.filePath(QStringLiteral("copy/tessavorn.db"));
    const QString archive = f.dir.filePath(QStringLiteral("yardstick.zip"));
    for (auto _ : state) {
        QDir().mkpath(f.dir.filePath(QStringLiteral("copy")));
        QFile::remove(copy);
        QFile::remove(archive);
        QFile::copy(databasePath(f.dir.path()), copy);
        QProcess::execute(zip,
                          {QStringLiteral("-1"), QStringLiteral("-q"), QStringLiteral("-j"), archive, copy});
    }
}
BENCHMARK(BM_ZipMinusOneOfACopy)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
