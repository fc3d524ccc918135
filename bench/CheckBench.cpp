// Print Checks on a file of 100,000 transactions, on the real clock and a database on disk: the
// window's list as it opens, Preview of 300 ticked checks (the template's query with their row
// filter, the amounts in words and the sheets laid out), and printing them: the PDF written to disk,
// the printed marks written and the list read again. Each print starts from a fresh copy of the file.
#include "FixtureCopy.h"

#include "checks/CheckPrinting.h"
#include "checks/CheckSheet.h"
#include "checks/ui/CheckListModel.h"
#include "ledger/SettingKeys.h"
#include "platform/db/QueryWatch.h"
#include "platform/report/Render.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

using namespace tv;
using namespace tv::checks;

constexpr int kTransactions = 100000;

// The outer joins keep transactions with no payee, pay type or memo, GROUP BY leaves one row per
// transaction, and the rows come out in check-number order.
const QString kDataSql = QStringLiteral(
    "SELECT Register.RegisterID, Register.CheckNo, Register.TransDate, Register.Amount, Payee.Payee\n"
    "FROM Register\n"
    "LEFT OUTER JOIN Payee ON (Payee.PayeeID = Register.PayeeID)\n"
    "LEFT OUTER JOIN PayType ON (PayType.PayTypeID = Register.PayTypeID)\n"
    "LEFT OUTER JOIN Memo ON (Memo.MemoID = Register.MemoID)\n"
    "GROUP BY Register.RegisterID\n"
    "ORDER BY Register.CheckNo");

// The field's text is the column it shows; every field is 14 points tall and 200 wide unless a
// width is given.
report::Element field(const char* name, double x, double y, double width = 200) {
    report::Element e;
    e.kind = report::ElementKind::DataField;
    e.text = QString::fromLatin1(name);
    e.rect = QRectF(x, y, width, 14);
    e.font = QFont(QStringLiteral("Sans Serif"), 10);
    return e;
}

// Zero margins, with one detail band per check; CheckNo is placed twice, near the top and near the
// bottom of the band.
CheckTemplate threePerPage() {
    CheckTemplate t;
    t.datasets.push_back({kDataDataset, kDataSql, {{kAmountInWords, 255}, {kAmountInCurrency, 30}}});
    t.report.page.margins = QMarginsF(0, 0, 0, 0);
    report::Band detail;
    detail.height = 264;
    detail.elements = {field("Payee", 60, 80),
                       field("TransDate", 450, 40, 100),
                       field("CheckNo", 500, 10, 80),
                       field("AmountInCurrency", 480, 80, 100),
                       field("AmountInWords", 40, 110, 500),
                       field("CheckNo", 100, 230, 400)};
    t.report.detail = detail;
    return t;
}

const WordsSettings kWords{0, QLocale(QLocale::English, QLocale::UnitedStates)};

// Takes check-list rows in the order loadCheckList returns them, stopping once `count` identifiers
// are gathered; a shorter list yields all its rows, and a count of 0 yields none.
QStringList firstChecks(db::Database& db, const QString& fileId, int count) {
    QStringList ids;
    for (const CheckListRow& row : loadCheckList(db, fileId)) {
        if (ids.size() == count) {
            break;
        }
        ids << row.registerId;
    }
    return ids;
}

// setRows replaces the model's rows each time, so the counter reports the rows of the last read.
void BM_PrintChecksOpen(benchmark::State& state) {
    bench::Fixture& f = bench::fixture(kTransactions);
    CheckListModel model;
    for (auto _ : state) {
        model.setRows(loadCheckList(*f.db, f.fileId));
        benchmark::DoNotOptimize(model.rowCount());
    }
    state.counters["checks"] = double(model.rowCount());
}
BENCHMARK(BM_PrintChecksOpen)->Unit(benchmark::kMillisecond)->UseRealTime();

// A new QueryWatch with the default time limit is made for each preview, so no iteration inherits
// time already used by the one before it.
void BM_PrintChecksPreview(benchmark::State& state) {
    bench::Fixture& f = bench::fixture(kTransactions);
    const QStringList ids = firstChecks(*f.db, f.fileId, int(state.range(0)));
    const CheckTemplate tmpl = threePerPage();
    std::size_t pages = 0;
    for (auto _ : state) {
        db::QueryWatch watch(keys::checkQueryTimeLimit.def);
        const report::Document doc =
            checkDocument(tmpl, checkRows(*f.db, tmpl, ids, kWords, watch), 1, {10, -5});
        pages = doc.pages.size();
    }
    state.counters["pages"] = double(pages);
}
BENCHMARK(BM_PrintChecksPreview)->Arg(300)->Unit(benchmark::kMillisecond)->UseRealTime();

// The document is built once before the loop, so only the PDF, the printed marks and the re-read
// list are timed.
void BM_PrintChecksPrint(benchmark::State& state) {
    bench::Fixture& f = bench::fixture(kTransactions);
    const QStringList ids = firstChecks(*f.db, f.fileId, int(state.range(0)));
    const CheckTemplate tmpl = threePerPage();
    db::QueryWatch watch(keys::checkQueryTimeLimit.def);
    const report::Document doc = checkDocument(tmpl, checkRows(*f.db, tmpl, ids, kWords, watch), 1, {});
    CheckListModel model;
    for (auto _ : state) {
        state.PauseTiming();
        // Made with timing paused: the marks go to a copy, so every iteration marks the same
        // checks on a database none of them has touched; an empty result ends the loop.
        auto copy = bench::freshCopy(state, f);
        if (!copy) {
            break;
        }
        state.ResumeTiming();
        report::writePdf(doc, copy->dir->filePath(QStringLiteral("checks.pdf")));
        markPrinted(*copy->db, ids, true);
        model.setRows(loadCheckList(*copy->db, f.fileId));
        state.PauseTiming();
        // Throwing the copy away is also kept out of the timing.
        copy.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PrintChecksPrint)->Arg(300)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

// Fonts and text measuring need the GUI application, offscreen.
int main(int argc, char** argv) {
    // Must be set before QGuiApplication is constructed, since it is read there to pick the
    // platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
