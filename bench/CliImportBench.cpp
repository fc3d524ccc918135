// `tessavorn-cli import --dry-run` of a bank's comma-separated download of 100,000 and 1,000,000 rows,
// as a script waits for it: the whole program from start to its last line of output on disk, with the
// peak memory of that process beside the size of the file.
#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <random>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

QTemporaryDir& scratch() {
    static QTemporaryDir dir;
    return dir;
}

// A download of `rows` rows over three years, month first as the bank writes it.
QString downloadOf(int rows) {
    const QString path = scratch().filePath(QStringLiteral("download-%1.csv").arg(rows));
    if (QFile::exists(path)) {
        return path;
    }
    std::mt19937 rng(11);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    QByteArray chunk = "Date,Description,Memo,Amount\r\n";
    for (int i = 0; i < rows; ++i) {
        chunk += QByteArray::number(1 + i % 12) + '/' + QByteArray::number(1 + (i / 12) % 28) + '/' +
                 QByteArray::number(2023 + i % 3) + ",GROCERY STORE " +
                 QByteArray::number(int(rng() % 5000)) + ",card purchase " +
                 QByteArray::number(quint32(rng())) + ',' + QByteArray::number(int(rng() % 40000) - 20000) +
                 '.' + QByteArray::number(10 + int(rng() % 90)) + "\r\n";
        if (chunk.size() > (1 << 20)) {
            f.write(chunk);
            chunk.clear();
        }
    }
    f.write(chunk);
    return path;
}

// Runs the command line with its output to a file; the child's peak memory in KB, or -1 when it failed.
long runCli(const QStringList& args, const QString& outFile) {
    std::vector<QByteArray> bytes{QByteArray(TV_CLI)};
    for (const QString& a : args) {
        bytes.push_back(a.toLocal8Bit());
    }
    std::vector<char*> argv;
    for (QByteArray& b : bytes) {
        argv.push_back(b.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, QFile::encodeName(outFile).constData(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        return -1;
    }
    int status = 0;
    rusage usage{};
    if (::wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return -1;
    }
    return usage.ru_maxrss;
}

void BM_CliImportDryRun(benchmark::State& state) {
    const int rows = int(state.range(0));
    const QString csv = downloadOf(rows);
    const QString data = scratch().filePath(QStringLiteral("data"));
    const QString out = scratch().filePath(QStringLiteral("dry-run.txt"));
    if (!QFile::exists(data) &&
        runCli({QStringLiteral("--data"), data, QStringLiteral("--create"), QStringLiteral("files")}, out) <
            0) {
        state.SkipWithError("tessavorn-cli --create failed");
        return;
    }
    long peakKb = 0;
    for (auto _ : state) {
        peakKb = runCli({QStringLiteral("--data"), data, QStringLiteral("import"), csv,
                         QStringLiteral("--into"), QStringLiteral("Checking"), QStringLiteral("--dry-run")},
                        out);
        if (peakKb < 0) {
            state.SkipWithError("the dry run failed");
            return;
        }
    }
    // What the program takes before it reads a row: the same dry run of a one-row download, whose one
    // date reads in any order.
    const long startKb =
        runCli({QStringLiteral("--data"), data, QStringLiteral("import"), downloadOf(1),
                QStringLiteral("--into"), QStringLiteral("Checking"), QStringLiteral("--dry-run"),
                QStringLiteral("--date-order"), QStringLiteral("mdy")},
               out);
    const double fileMb = double(QFile(csv).size()) / 1e6;
    state.counters["file_MB"] = fileMb;
    state.counters["peak_MB"] = double(peakKb) / 1024;
    state.counters["start_MB"] = double(startKb) / 1024;
    state.counters["bytes_per_row_beyond_file"] = (double(peakKb) * 1024 - fileMb * 1e6) / rows;
    state.counters["bytes_per_row_beyond_file_and_start"] =
        (double(peakKb - startKb) * 1024 - fileMb * 1e6) / rows;
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_CliImportDryRun)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
