// Each register command on a file of 100,000 transactions (TV_BENCH_ROWS for another size), as the
// main window runs it without painting: the command's writes, then the register brought up to date.
// "Merged" re-reads only the written transactions; "Full" reads the whole register again.
#include "BenchFixture.h"

#include "ledger/Clock.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "register/RefreshRegister.h"
#include "register/RegisterCommands.h"
#include "register/RegisterView.h"

#include <benchmark/benchmark.h>

namespace {

using namespace tv;

const int kTransactions = bench::benchRows(100000);
const QString kDateSort = QStringLiteral("Register.TransDate=DESC");

enum class Op { Add, Edit, Delete, Copy, Cleared, Tag, TagAll, ClearDate, Time, ClearTime, MoveUp, MoveDown };

// One clock for the run: identifiers are made from it, so it never goes back.
ManualClock& benchClock() {
    static ManualClock clock{QDateTime(QDate(2030, 1, 1), QTime(9, 0))};
    return clock;
}

// One window's worth of state per sort: its model, read once before the first run.
struct Window {
    bench::Fixture& f = bench::fixture(kTransactions, "commands");
    ManualClock& clock = benchClock();
    ScriptedPrompter prompter;
    RefreshSettings settings;
    RegisterModel model;
    bool tagged = false;

    explicit Window(const QString& sort) {
        setAppClock(&clock);
        settings.sort = sort;
        RefreshRegister(*f.db, f.fileId, settings, model, nullptr);
    }
    RegisterCommands commands() { return RegisterCommands({*f.db, f.fileId, f.user.userId, clock, false}); }
    // The row in the middle of the view, as a selected one.
    int selected() const { return model.rowCount() / 2; }
    QString selectedId() const { return model.rowAt(selected()).registerId; }
    void refresh(bool merge, const RowChanges& changes) {
        const RefreshResult r = merge ? RefreshChangedRows(*f.db, f.fileId, settings, model, nullptr, changes)
                                      : RefreshRegister(*f.db, f.fileId, settings, model, nullptr);
        benchmark::DoNotOptimize(r.totals);
    }
};

Window& window(const QString& sort) {
    static std::map<QString, std::unique_ptr<Window>> windows;
    auto& w = windows[sort];
    if (!w) {
        w = std::make_unique<Window>(sort);
    }
    return *w;
}

// After Ok in the transaction dialog: the dialog's checks with the payee memory, then the save.
RowChanges afterOk(Window& w, TransactionEditor& editor) {
    if (!editor.accept(w.prompter)) {
        std::abort();
    }
    return w.commands().save(editor);
}

void BM_Command(benchmark::State& state, Op op, bool merge, QString sort) {
    Window& w = window(sort);
    for (auto _ : state) {
        RowChanges changes;
        const QString id = w.selectedId();
        switch (op) {
        case Op::Add: {
            state.PauseTiming();
            TransactionEditor editor = w.commands().beginAdd({});
            editor.row().payeeId = w.model.rowAt(w.selected()).payeeId();
            state.ResumeTiming();
            changes = afterOk(w, editor);
            break;
        }
        case Op::Edit: {
            state.PauseTiming();
            auto editor = w.commands().beginEdit({}, id);
            state.ResumeTiming();
            // A new date moves the row when the view is sorted by date.
            editor->row().transDate = editor->row().transDate.addDays(w.tagged ? 40 : -40);
            w.tagged = !w.tagged;
            changes = afterOk(w, *editor);
            break;
        }
        case Op::Delete: {
            state.PauseTiming();
            const QString copy = w.commands().copy(id).focus;
            w.refresh(true, RowChanges::wrote({copy}));
            state.ResumeTiming();
            changes = w.commands().remove(copy);
            break;
        }
        case Op::Copy:
            changes = w.commands().copy(id);
            break;
        case Op::Cleared:
            changes = w.commands().toggleCleared(id);
            break;
        case Op::Tag:
            changes = w.commands().toggleTag(id);
            break;
        case Op::TagAll:
            w.tagged = !w.tagged;
            changes = w.commands().setTagAll(w.tagged);
            break;
        case Op::ClearDate:
            changes = w.commands().shiftClearDate(id, 1);
            break;
        case Op::Time:
            changes = w.commands().shiftTime(id, 1, false);
            break;
        case Op::ClearTime:
            changes = w.commands().shiftTime(id, 1, true);
            break;
        case Op::MoveUp:
        case Op::MoveDown: {
            const int neighbour = w.selected() + (op == Op::MoveUp ? -1 : 1);
            changes = w.commands().exchange(id, w.model.rowAt(neighbour).registerId);
            break;
        }
        }
        w.refresh(merge, changes);
    }
}

// What the transaction dialog's opening asks of the database before it shows.
void BM_DialogStart(benchmark::State& state, bool edit) {
    Window& w = window(kNaturalSort);
    for (auto _ : state) {
        if (edit) {
            benchmark::DoNotOptimize(w.commands().beginEdit({}, w.selectedId()));
        } else {
            benchmark::DoNotOptimize(w.commands().beginAdd({}));
        }
    }
}

#define TV_COMMAND(name, op)                                                                                 \
    BENCHMARK_CAPTURE(BM_Command, Merged_##name, op, true, kNaturalSort)->Unit(benchmark::kMillisecond);     \
    BENCHMARK_CAPTURE(BM_Command, Full_##name, op, false, kNaturalSort)->Unit(benchmark::kMillisecond)

TV_COMMAND(Add, Op::Add);
TV_COMMAND(Edit, Op::Edit);
TV_COMMAND(Delete, Op::Delete);
TV_COMMAND(Copy, Op::Copy);
TV_COMMAND(Cleared, Op::Cleared);
TV_COMMAND(Tag, Op::Tag);
TV_COMMAND(TagAll, Op::TagAll);
TV_COMMAND(ClearDatePlus, Op::ClearDate);
TV_COMMAND(TimePlus, Op::Time);
TV_COMMAND(ClearTimePlus, Op::ClearTime);
TV_COMMAND(MoveUp, Op::MoveUp);
TV_COMMAND(MoveDown, Op::MoveDown);
BENCHMARK_CAPTURE(BM_Command, Merged_EditByDate, Op::Edit, true, kDateSort)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Command, Merged_TimePlusByDate, Op::Time, true, kDateSort)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DialogStart, Add, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DialogStart, Edit, true)->Unit(benchmark::kMillisecond);

} // namespace
