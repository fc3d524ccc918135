// Import and export at the sizes of large bank downloads: TCsv against Python's C csv module on the
// same 50 MB file, the QIF and OFX readers staging 100,000 transactions, a comma-separated download
// of 100,000 and 1,000,000 rows from disk to the wizard's grid, duplicate matching of 100,000 staged
// rows against a file of 100,000, and Finish and Save Transactions As of 10,000 rows on the real clock.
#include "FixtureCopy.h"

#include "interchange/Csv.h"
#include "interchange/Duplicates.h"
#include "interchange/ImportFinish.h"
#include "interchange/ImportModel.h"
#include "interchange/ImportSession.h"
#include "interchange/Readers.h"
#include "interchange/SaveAs.h"
#include "interchange/StagingTable.h"
#include "ledger/DataFiles.h"
#include "ledger/Folders.h"
#include "ledger/SettingsStore.h"
#include "platform/db/Statement.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "register/RefreshRegister.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <random>
#include <sys/resource.h>

namespace {

using namespace tv;

constexpr int kRows = 100000;

// A delimited text of about `bytes` bytes, with quoted fields holding commas, quotes and line breaks.
QByteArray csvText(qsizetype bytes) {
    std::mt19937 rng(7);
    QByteArray out = "Date,Description,Amount,Memo,Reference\r\n";
    out.reserve(bytes + 200);
    for (int i = 0; out.size() < bytes; ++i) {
        const int kind = int(rng() % 4);
        out += QByteArray::number(2000 + i % 25) + '-' + QByteArray::number(1 + i % 12) + '-' +
               QByteArray::number(1 + i % 28) + ',';
        out += kind == 0   ? QByteArray("\"Smith, Jones & Co\"")
               : kind == 1 ? QByteArray("\"The \"\"Corner\"\" Shop\"")
                           : QByteArray("GROCERY STORE ") + QByteArray::number(int(rng() % 1000));
        out += ',' + QByteArray::number(int(rng() % 100000) - 50000) + '.' +
               QByteArray::number(10 + int(rng() % 90));
        out += kind == 2 ? QByteArray(",\"two\r\nlines\",") : QByteArray(",card purchase,");
        out += QByteArray::number(quint32(rng())) + "\r\n";
    }
    return out;
}

const QString& csvFile() {
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString p = dir.filePath(QStringLiteral("statement.csv"));
        QFile f(p);
        f.open(QIODevice::WriteOnly);
        f.write(csvText(50 * 1024 * 1024));
        return p;
    }();
    return path;
}

void BM_TCsvLoad50MB(benchmark::State& state) {
    const QString path = csvFile();
    for (auto _ : state) {
        TCsv csv;
        csv.LoadUtf8File(path);
        benchmark::DoNotOptimize(csv.LineCount());
    }
    state.SetBytesProcessed(state.iterations() * QFile(path).size());
}
BENCHMARK(BM_TCsvLoad50MB)->Unit(benchmark::kMillisecond)->Iterations(5);

// The same file through Python's csv module, timed inside Python so that its start-up is left out.
void BM_PythonCsvLoad50MB(benchmark::State& state) {
    const QString path = csvFile();
    const QString script = QStringLiteral("import csv, sys, time\n"
                                          "t = time.perf_counter()\n"
                                          "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                                          "    rows = list(csv.reader(f, strict=True))\n"
                                          "print(time.perf_counter() - t, len(rows))\n");
    for (auto _ : state) {
        QProcess python;
        python.start(QStringLiteral("python3"), {QStringLiteral("-c"), script, path});
        if (!python.waitForFinished(120000) || python.exitCode() != 0) {
            state.SkipWithError("python3 with its csv module is needed for this comparison");
            return;
        }
        state.SetIterationTime(
            QString::fromUtf8(python.readAllStandardOutput()).section(QLatin1Char(' '), 0, 0).toDouble());
    }
    state.SetBytesProcessed(state.iterations() * QFile(path).size());
}
BENCHMARK(BM_PythonCsvLoad50MB)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();

QString qifText(int rows) {
    QString out = QStringLiteral("!Type:Bank\n");
    for (int i = 0; i < rows; ++i) {
        const QDate d = QDate(2015, 1, 1).addDays(i / 20);
        out += QStringLiteral("D%1\nT%2%3.%4\nN%5\nPPayee %6\nMMemo %7\nLCategory %8\nC*\n^\n")
                   .arg(d.toString(QStringLiteral("M/d/yyyy")), i % 5 ? QStringLiteral("-") : QString())
                   .arg(i % 3000 + 1)
                   .arg(i % 100, 2, 10, QLatin1Char('0'))
                   .arg(i % 7 ? QString() : QString::number(1000 + i))
                   .arg(i % 500)
                   .arg(i % 300)
                   .arg(i % 20);
    }
    return out;
}

QString ofxText(int rows) {
    QString out = QStringLiteral("OFXHEADER:100\nDATA:OFXSGML\n\n<OFX><BANKMSGSRSV1><STMTTRNRS><STMTRS>"
                                 "<BANKTRANLIST>\n");
    for (int i = 0; i < rows; ++i) {
        const QDate d = QDate(2015, 1, 1).addDays(i / 20);
        out += QStringLiteral("<STMTTRN>\n<TRNTYPE>DEBIT\n<DTPOSTED>%1\n<TRNAMT>%2%3.%4\n"
                              "<FITID>%5\n<NAME>Payee %6\n<MEMO>Memo %7\n</STMTTRN>\n")
                   .arg(d.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("120000.000[-5:EST]"),
                        i % 5 ? QStringLiteral("-") : QString())
                   .arg(i % 3000 + 1)
                   .arg(i % 100, 2, 10, QLatin1Char('0'))
                   .arg(i)
                   .arg(i % 500)
                   .arg(i % 300);
    }
    return out + QStringLiteral("</BANKTRANLIST></STMTRS></STMTTRNRS></BANKMSGSRSV1></OFX>\n");
}

void readerBench(benchmark::State& state, ImportFormat format, const QString& text) {
    ScriptedPrompter prompter;
    NullProgress progress;
    for (auto _ : state) {
        ReadContext context{prompter, progress, QLocale(QLocale::English, QLocale::UnitedStates),
                            QDate(2024, 1, 1)};
        const auto staged = readImportText(format, text, context);
        benchmark::DoNotOptimize(staged->rows.size());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_QifReader100k(benchmark::State& state) {
    static const QString text = qifText(kRows);
    readerBench(state, ImportFormat::Qif, text);
}
BENCHMARK(BM_QifReader100k)->Unit(benchmark::kMillisecond);

void BM_OfxReader100k(benchmark::State& state) {
    static const QString text = ofxText(kRows);
    readerBench(state, ImportFormat::Ofx, text);
}
BENCHMARK(BM_OfxReader100k)->Unit(benchmark::kMillisecond);

// A bank's comma-separated download of `rows` rows, about 25 bytes each, written to disk once.
QString bankCsvFile(int rows) {
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("download-%1.csv").arg(rows));
    if (!QFile::exists(path)) {
        QByteArray out = "Date,Payee,Amount\r\n";
        out.reserve(qsizetype(rows) * 28);
        for (int i = 0; i < rows; ++i) {
            const QDate d = QDate(2015, 1, 1).addDays(i / 200);
            out += d.toString(QStringLiteral("M/d/yyyy")).toLatin1() + ",Shop " +
                   QByteArray::number(i % 700) + ',' + (i % 5 ? "-" : "") + QByteArray::number(i % 3000 + 1) +
                   '.' + QByteArray::number(10 + i % 90) + "\r\n";
        }
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(out);
    }
    return path;
}

// What the user waits for between Next and the grid: the download read from disk, matched against
// the file of 100,000 transactions, stored in the staging table and read back by the grid's model.
// Run one size per process to see its own peak (bench_interchange --benchmark_filter=CsvStaging/1000000).
void BM_CsvStaging(benchmark::State& state) {
    const int rows = int(state.range(0));
    const QString path = bankCsvFile(rows);
    bench::Fixture& f = bench::fixture(kRows);
    SettingsStore settings(f.dir.filePath(QStringLiteral("Tessavorn.ini")));
    ScriptedPrompter prompter;
    NullProgress progress;
    ImportSession session(ImportPlace{*f.db, f.fileId, prompter, settings, f.dir.path(), QDate(2024, 1, 1),
                                      QLocale(QLocale::English, QLocale::UnitedStates)});
    for (auto _ : state) {
        if (!session.read(path, progress)) {
            state.SkipWithError("the download was refused");
            break;
        }
        ImportModel model(session.staging());
        benchmark::DoNotOptimize(model.rowCount());
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = double(usage.ru_maxrss) / 1024.0;
    state.counters["file_MB"] = double(QFile(path).size()) / (1024.0 * 1024.0);
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_CsvStaging)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);

// The reader alone on the same downloads: from disk to staged rows.
void BM_CsvReader(benchmark::State& state) {
    const int rows = int(state.range(0));
    const QString path = bankCsvFile(rows);
    ScriptedPrompter prompter;
    NullProgress progress;
    for (auto _ : state) {
        ReadContext context{prompter, progress, QLocale(QLocale::English, QLocale::UnitedStates),
                            QDate(2024, 1, 1)};
        benchmark::DoNotOptimize(readImportFile(path, context)->rows.size());
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = double(usage.ru_maxrss) / 1024.0;
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_CsvReader)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);

// 100,000 staged rows from a download against the 100,000 transactions of the generated file,
// the reading of the file's transactions included.
void BM_MatchDuplicates100kBy100k(benchmark::State& state) {
    bench::Fixture& f = bench::fixture(kRows);
    const std::vector<RegisterCandidate> sample = registerCandidates(*f.db, f.fileId);
    std::vector<StagedRow> staged;
    for (std::size_t i = 0; i < sample.size(); ++i) {
        StagedRow r;
        r.importId = qint64(i);
        // Every other row repeats a transaction two days later; the others are new.
        const RegisterCandidate& c = sample[i];
        r.date = c.date.addDays(i % 2 ? 2 : 40);
        r.payee = c.payee.toUpper();
        (c.expense ? r.expense : r.income) = c.amount;
        r.payType = c.expense ? QStringLiteral("Import") : QString();
        staged.push_back(r);
    }
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<StagedRow> rows = staged;
        state.ResumeTiming();
        markDuplicates(rows, registerCandidates(*f.db, f.fileId));
        benchmark::DoNotOptimize(rows.data());
    }
    state.SetItemsProcessed(state.iterations() * qint64(staged.size()));
}
BENCHMARK(BM_MatchDuplicates100kBy100k)->Unit(benchmark::kMillisecond);

// The file's transactions alone, as matching reads them.
void BM_RegisterCandidates100k(benchmark::State& state) {
    bench::Fixture& f = bench::fixture(kRows);
    for (auto _ : state) {
        benchmark::DoNotOptimize(registerCandidates(*f.db, f.fileId).size());
    }
}
BENCHMARK(BM_RegisterCandidates100k)->Unit(benchmark::kMillisecond);

// Finish of a download of 10,000 rows (500 new payees, 300 memos, 20 categories) into the file of
// 100,000, on the real clock: what the user waits for after pressing Finish, with the register read
// again when `refresh` is set, as the main window then does.
void BM_Finish10000(benchmark::State& state) {
    const bool refresh = state.range(0) != 0;
    ScriptedPrompter prompter;
    NullProgress progress;
    ReadContext context{prompter, progress, QLocale(QLocale::English, QLocale::UnitedStates),
                        QDate(2024, 1, 1)};
    const StagedImport staged = *readImportText(ImportFormat::Qif, qifText(10000), context);
    const QString fileId = bench::fixture(kRows).fileId;
    qint64 added = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto copy = bench::freshCopy(state, bench::fixture(kRows));
        if (!copy) {
            break;
        }
        auto table = std::make_unique<StagingTable>(*copy->db);
        table->store(staged);
        const std::vector<StagedRow> rows = table->rows();
        RefreshSettings settings;
        RegisterModel model;
        state.ResumeTiming();
        added += finishImport(*copy->db, fileId, table->layout(), rows, progress).size();
        if (refresh) {
            benchmark::DoNotOptimize(RefreshRegister(*copy->db, fileId, settings, model, nullptr).totals);
        }
        state.PauseTiming();
        table.reset();
        copy.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(added);
}
BENCHMARK(BM_Finish10000)->ArgName("refresh")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

// Save Transactions As of 10,000 shown rows into a new file of the file of 100,000, on the real
// clock, with the new file's register read as the main window then shows it.
void BM_SaveAs10000(benchmark::State& state) {
    NullProgress progress;
    const bench::Fixture& f = bench::fixture(kRows);
    qint64 saved = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto copy = bench::freshCopy(state, f);
        if (!copy) {
            break;
        }
        std::vector<ExportRow> rows;
        db::Statement st(*copy->db,
                         QStringLiteral("SELECT PayTypeID, PayeeID, MemoID, TransDate, CheckNo, Amount, "
                                        "ClearDate, Expense, Tag, Print FROM register "
                                        "WHERE FileID = :f ORDER BY TransDate DESC LIMIT 10000"));
        st.bind(":f", f.fileId);
        while (st.step()) {
            ExportRow r;
            r.payTypeId = st.text(0);
            r.payeeId = st.text(1);
            r.memoId = st.text(2);
            r.transDate = st.date(3);
            r.checkNo = st.isNull(4) ? std::nullopt : std::optional<qint64>(st.int64(4));
            r.amount = Money::fromRaw(st.int64(5));
            r.clearDate = st.date(6);
            r.expense = st.boolean(7);
            r.tag = st.boolean(8);
            r.print = st.boolean(9).value_or(false);
            rows.push_back(r);
        }
        FileRecord file{{}, f.user.userId, QStringLiteral("Copy"), QDate(2024, 1, 1), {}, {}};
        RefreshSettings settings;
        RegisterModel model;
        state.ResumeTiming();
        saveTransactionsAs(*copy->db, file, rows, progress);
        benchmark::DoNotOptimize(RefreshRegister(*copy->db, file.fileId, settings, model, nullptr).totals);
        saved += qint64(rows.size());
        state.PauseTiming();
        copy.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(saved);
}
BENCHMARK(BM_SaveAs10000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
