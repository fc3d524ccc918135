// A backup as the user waits for it, on the real clock and disk: the database of 100,000 transactions
// snapshotted and zipped, beside `zip -1` of a copy of the same file (the yardstick: at most 1.5 times).
// Restores of that database as the user waits for them: from the zip backup, and from an older
// two-volume ".001" archive, each read whole, checked and moved into a data folder that holds a database.
#include "BenchFixture.h"

#include "backup/Archive001Writer.h"
#include "backup/Backup.h"
#include "backup/Restore.h"
#include "backup/Restore001.h"
#include "ledger/Folders.h"
#include "platform/prompt/ScriptedPrompter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <benchmark/benchmark.h>

namespace {

using namespace tv;

// Each iteration writes the backup to the same path inside the fixture's folder, so the run times
// repeated backups of one unchanging database.
void BM_BackupDatabase(benchmark::State& state) {
    bench::Fixture& f = bench::fixture(int(state.range(0)));
    const QString archive = f.dir.filePath(QStringLiteral("backup.zip"));
    for (auto _ : state) {
        backup::backupDatabase(*f.db, archive);
    }
    // The size is read after the loop, so it is the last iteration's archive; dividing by 1 << 20
    // (1,048,576) gives MB, e.g. 52,428,800 bytes reads as 50.
    state.counters["archive_MB"] = double(QFile(archive).size()) / (1 << 20);
}
BENCHMARK(BM_BackupDatabase)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Skips with an error, instead of timing anything, when no zip program is found on the search
// path.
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
        // QFile::copy does not overwrite an existing file, and zip adds to an archive that already
        // exists, so both are removed first and every iteration does a full copy and builds a new
        // archive.
        QDir().mkpath(f.dir.filePath(QStringLiteral("copy")));
        QFile::remove(copy);
        QFile::remove(archive);
        QFile::copy(databasePath(f.dir.path()), copy);
        // -1 is zip's fastest compression, -q silences it and -j stores the file without its
        // folder; the exit code is not checked.
        QProcess::execute(zip,
                          {QStringLiteral("-1"), QStringLiteral("-q"), QStringLiteral("-j"), archive, copy});
    }
}
BENCHMARK(BM_ZipMinusOneOfACopy)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Returns the whole snapshot file in memory, or an empty array when the snapshot cannot be opened.
QByteArray snapshotBytes(bench::Fixture& f) {
    const QString snapshot = f.dir.filePath(QStringLiteral("snapshot.db"));
    backup::snapshotDatabase(*f.db, snapshot);
    QFile file(snapshot);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The archive is made once before the loop, so only reading, checking and committing the restore
// are timed; every iteration restores into the same target folder.
void BM_RestoreZip(benchmark::State& state) {
    bench::Fixture& f = bench::fixture(int(state.range(0)));
    const QString archive = f.dir.filePath(QStringLiteral("restore.zip"));
    backup::backupDatabase(*f.db, archive);
    QTemporaryDir target;
    for (auto _ : state) {
        backup::StagedRestore::fromArchive(archive, target.path()).commit();
    }
}
BENCHMARK(BM_RestoreZip)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The prompter is rebuilt each iteration so its scripted answers never run out: a yes, then the
// archive's path, then one more yes for each volume after the first (with two volumes, one extra).
void BM_Restore001TwoVolumes(benchmark::State& state) {
    bench::Fixture& f = bench::fixture(int(state.range(0)));
    const QByteArray db = snapshotBytes(f);
    const QString archive = f.dir.filePath(QStringLiteral("restore.001"));
    test::Layout001 layout;
    layout.volumeSize = db.size() / 3;
    const QStringList volumes = test::writeArchive001(archive, {{"tessavorn.db", db, 0}}, layout);
    QTemporaryDir target;
    for (auto _ : state) {
        ScriptedPrompter prompter;
        prompter.answer(true).answer(std::optional<QString>(archive));
        for (qsizetype i = 1; i < volumes.size(); ++i) {
            prompter.answer(true);
        }
        backup::runRestore001(prompter, target.path(), f.dir.path(), {});
        // Any error the restore reported ends the benchmark, with every text the prompter received
        // joined by '|' as the reason.
        if (!prompter.texts(ScriptedPrompter::Kind::Error).isEmpty()) {
            state.SkipWithError(qPrintable(prompter.texts().join(u'|')));
            return;
        }
    }
    state.counters["database_MB"] = double(db.size()) / (1 << 20);
    state.counters["volumes"] = double(volumes.size());
}
BENCHMARK(BM_Restore001TwoVolumes)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
