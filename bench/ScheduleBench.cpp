// The scheduled transactions' batch writes on a file of 100,000 transactions, on the real clock and
// a database on disk: a posting pass of 1,000 templates three years overdue (with the due window's
// opening that follows it), and the due window's closing of about 5,000 ticked rows with the
// register brought up to date. Each iteration starts from a fresh copy of the generated file.
#include "FixtureCopy.h"

#include "entry/LookupLists.h"
#include "entry/Transaction.h"
#include "ledger/Clock.h"
#include "ledger/DataFiles.h"
#include "ledger/Folders.h"
#include "ledger/RecordId.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "platform/prompt/Prompter.h"
#include "register/RefreshRegister.h"
#include "schedule/DueReview.h"
#include "schedule/PostingPass.h"
#include "schedule/Reoccur.h"
#include "schedule/ScheduleGridModel.h"

#include <QCoreApplication>
#include <QFile>
#include <benchmark/benchmark.h>

namespace {

using namespace tv;

constexpr int kTransactions = 100000;
constexpr int kTemplates = 1000;
constexpr int kTicked = 5289;

QString firstId(db::Database& db, const QString& sql) {
    db::Statement st(db, sql);
    return st.step() ? st.text(0) : QString();
}

// Templates of the file's own payees and pay types, with the rules a household uses, each with its
// next date three years ago: about 43 due rows a template.
void addOverdueTemplates(db::Database& db, const bench::Fixture& f, const QDate& today) {
    const char* const repeats[] = {"Monthly", "Biweekly",       "Weekly",  "Monthly",  "Quarterly",
                                   "Monthly", "Monthly Week 2", "28 Days", "Annually", "Monthly"};
    const QString payTypeId =
        firstId(db, QStringLiteral("SELECT PaytypeID FROM paytype WHERE Paytype = 'Online'"));
    const QString payeeId = firstId(db, QStringLiteral("SELECT PayeeID FROM payee LIMIT 1"));
    db::Transaction tx(db);
    RecordIdBatch ids(db);
    for (int i = 0; i < kTemplates; ++i) {
        ReoccurRecord r;
        r.reoccurId = ids.next();
        r.userId = f.user.userId;
        r.fileId = f.fileId;
        r.nextDate = today.addYears(-3).addDays(i % 28);
        r.repeat = QString::fromLatin1(repeats[i % 10]);
        r.payTypeId = payTypeId;
        r.payeeId = payeeId;
        r.amount = Money::fromCents(1000 + i);
        r.expense = true;
        r.daysBefore = 0;
        insertReoccur(db, r);
    }
    ids.record();
    tx.commit();
}

// What the user waits for when the timer finds the templates: the pass, then the due window's
// working table and grid lines. With `withWindow` false, the pass alone.
void BM_PostingPass1000TemplatesThreeYears(benchmark::State& state) {
    const bool withWindow = state.range(0) != 0;
    bench::Fixture& f = bench::fixture(kTransactions);
    const PostingScope scope{f.user.userId, f.fileId};
    NullProgress progress;
    qint64 made = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto copy = bench::freshCopy(state, f);
        if (!copy) {
            break;
        }
        const QDate today = appClock().today();
        addOverdueTemplates(*copy->db, f, today);
        state.ResumeTiming();
        made = runPostingPass(*copy->db, scope, today, progress);
        if (withWindow && hasUnreviewedDue(*copy->db, scope)) {
            DueReview review(*copy->db, scope);
            ScheduleGridModel model(dueTitles(), {7});
            model.setLines(dueLines(review.rows(DueView::Unreviewed)));
            benchmark::DoNotOptimize(model.rowCount());
        }
        state.PauseTiming();
        copy.reset();
        state.ResumeTiming();
    }
    state.counters["due rows"] = double(made);
}
BENCHMARK(BM_PostingPass1000TemplatesThreeYears)
    ->ArgName("withDueWindow")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// Unreviewed due rows of the file as a long absence leaves them: a third of them checks.
void addDueRows(db::Database& db, const bench::Fixture& f, const QDate& today) {
    const QString check =
        firstId(db, QStringLiteral("SELECT PaytypeID FROM paytype WHERE Paytype = 'Check'"));
    const QString online =
        firstId(db, QStringLiteral("SELECT PaytypeID FROM paytype WHERE Paytype = 'Online'"));
    const QString payeeId = firstId(db, QStringLiteral("SELECT PayeeID FROM payee LIMIT 1"));
    db::Transaction tx(db);
    RecordIdBatch ids(db);
    db::Statement st(db,
                     QStringLiteral("INSERT INTO due (DueID, UserID, FileID, DueDate, PayTypeID, PayeeID, "
                                    "Amount, Expense, Reviewed, Cleared, Tax) VALUES "
                                    "(:id, :user, :file, :date, :pt, :payee, :amount, 1, 0, :cleared, 0)"));
    for (int i = 0; i < kTicked; ++i) {
        st.reset();
        st.bind(":id", ids.next());
        st.bind(":user", f.user.userId);
        st.bind(":file", f.fileId);
        st.bind(":date", today.addDays(-i / 5));
        st.bind(":pt", i % 3 == 0 ? check : online);
        st.bind(":payee", payeeId);
        st.bind(":amount", Money::fromCents(500 + i));
        st.bind(":cleared", i % 2 == 0);
        st.run();
    }
    ids.record();
    tx.commit();
}

// Closing the due window with every row ticked: the rows entered, the due list updated, and the
// register merging the new transactions, as the main window does after it.
void BM_DueClosing5289Ticked(benchmark::State& state) {
    bench::Fixture& f = bench::fixture(kTransactions);
    const PostingScope scope{f.user.userId, f.fileId};
    qint64 entered = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto copy = bench::freshCopy(state, f);
        if (!copy) {
            break;
        }
        const QDate today = appClock().today();
        addDueRows(*copy->db, f, today);
        RefreshSettings settings;
        RegisterModel model;
        RefreshRegister(*copy->db, f.fileId, settings, model, nullptr);
        auto review = std::make_unique<DueReview>(*copy->db, scope);
        review->setAllSelected(DueView::Unreviewed, true);
        state.ResumeTiming();
        const QStringList ids = review->close(today, false);
        review.reset();
        const RefreshResult r = RefreshChangedRows(*copy->db, f.fileId, settings, model, nullptr,
                                                   RowChanges::wrote(ids, ids.last()));
        benchmark::DoNotOptimize(r.totals);
        entered = ids.size();
        state.PauseTiming();
        copy.reset();
        state.ResumeTiming();
    }
    state.counters["entered"] = double(entered);
}
BENCHMARK(BM_DueClosing5289Ticked)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
