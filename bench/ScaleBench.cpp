// The register at 10,000, 100,000 and 1,000,000 transactions, as the user waits: the program's open
// as a separate process (to the register drawn, with its peak memory), the Sort window's Ok and a
// click on the Date title, a saved filter chosen and cancelled, the Find window opened and typed
// in (with the memory it takes), and Cleared and Tag; each to the register (or the Find window's
// results) painted again, on the real clock, disk and database. The windows run offscreen.
// TV_BENCH_DATA names a folder that keeps the generated data folders from one run to the next.
// One size: --benchmark_filter=/1000000
#include "ChildOpen.h"
#include "ScaleFolders.h"
#include "ScaleProgram.h"

#include "register/ui/RegisterGrid.h"
#include "register/ui/TfrmFilter.h"
#include "register/ui/TfrmFind.h"
#include "register/ui/TfrmSort.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTableView>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace {

using namespace tv;
using namespace tv::bench;
using ui::Cmd;
using ui::TfrmMain;

std::unique_ptr<ScaleFolders>& folders() {
    static std::unique_ptr<ScaleFolders> f;
    return f;
}

// One program at a time, of the size the bench asks for; ended before the application object.
struct Running {
    int size = 0;
    std::unique_ptr<ScaleProgram> program;
};

Running& running() {
    static Running r;
    return r;
}

void endProgram() {
    running().program.reset();
    running().size = 0;
}

// The program on the register of `state.range(0)` transactions; nothing when it could not start.
TfrmMain* program(benchmark::State& state) {
    const int size = int(state.range(0));
    Running& r = running();
    if (r.size != size) {
        endProgram();
        QString failure;
        const QString data = folders()->working(size, failure);
        if (data.isEmpty()) {
            state.SkipWithError(qPrintable(failure));
            return nullptr;
        }
        r.program = std::make_unique<ScaleProgram>(data, folders()->scratch(QStringLiteral("program")));
        r.size = size;
    }
    return r.program->window;
}

// Fails the bench when the command showed a message: it did not do what was timed.
bool quiet(benchmark::State& state, std::size_t shownBefore) {
    const auto& shown = running().program->prompter.shown();
    if (shown.size() > shownBefore) {
        state.SkipWithError(qPrintable(QStringLiteral("the program said: ") + shown.back().text));
        return false;
    }
    return true;
}

std::size_t shownCount() {
    return running().program->prompter.shown().size();
}

void BM_Open(benchmark::State& state) {
    endProgram(); // the child has the machine to itself
    QString failure;
    const QString data = folders()->working(int(state.range(0)), failure);
    double peak = 0;
    for (auto _ : state) {
        const auto f = data.isEmpty() ? std::nullopt
                                      : openInChild(folders()->tvopen(), data,
                                                    folders()->scratch(QStringLiteral("home")), failure);
        if (!f || f->rows != state.range(0)) {
            state.SkipWithError(
                qPrintable(f ? QStringLiteral("tvopen showed %1 rows").arg(f->rows) : failure));
            break;
        }
        state.SetIterationTime(f->seconds);
        peak = std::max(peak, f->peakMB);
    }
    state.counters["peak_MB"] = peak;
}

void BM_SortOk(benchmark::State& state) {
    TfrmMain* w = program(state);
    if (!w) {
        return;
    }
    for (auto _ : state) {
        const QString before = w->settings().sort;
        const std::size_t shown = shownCount();
        state.SetIterationTime(timeDialogCommand<ui::TfrmSort>(w, Cmd::Sort, toggleSort));
        if (!quiet(state, shown)) {
            break;
        }
        if (w->settings().sort == before) {
            state.SkipWithError("the sort did not change");
            break;
        }
    }
}

void clickTitle(ui::RegisterGrid* grid, int column) {
    QHeaderView* header = grid->header();
    const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                    header->height() / 2);
    const QPoint global = header->viewport()->mapToGlobal(at);
    QMouseEvent down(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent up(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(header->viewport(), &down);
    QApplication::sendEvent(header->viewport(), &up);
}

void BM_TitleClickDate(benchmark::State& state) {
    TfrmMain* w = program(state);
    if (!w) {
        return;
    }
    const int column = w->model().columnOf(QStringLiteral("TransDate"));
    if (column < 0 || w->grid()->header()->sectionViewportPosition(column) < 0) {
        state.SkipWithError("the Date title is not shown");
        return;
    }
    for (auto _ : state) {
        const QString before = w->settings().sort;
        const std::size_t shown = shownCount();
        state.SetIterationTime(timeToPainted(w, [&] { clickTitle(w->grid(), column); }));
        if (!quiet(state, shown)) {
            break;
        }
        if (w->settings().sort == before) {
            state.SkipWithError("the click did not sort");
            break;
        }
    }
}

// Load/Delete Saved Filter, the saved filter picked, Ok.
double chooseSavedFilter(TfrmMain* w) {
    return timeDialogCommand<ui::TfrmSelectFilter>(w, Cmd::LoadFilter, [](ui::TfrmSelectFilter* d) {
        auto* list = d->findChild<QListWidget*>();
        list->setCurrentItem(list->findItems(QLatin1String(kSavedFilter), Qt::MatchExactly).front());
        return press(d, true);
    });
}

double cancelFilter(TfrmMain* w) {
    return timeToPainted(w, [w] { w->actions().action(Cmd::CancelFilter)->trigger(); });
}

// Times the apply or the cancel; the other one runs between iterations.
void timeFilter(benchmark::State& state, bool apply) {
    TfrmMain* w = program(state);
    if (!w) {
        return;
    }
    int filtered = 0;
    for (auto _ : state) {
        const std::size_t shown = shownCount();
        const double applied = chooseSavedFilter(w);
        filtered = w->model().rowCount();
        const double cancelled = cancelFilter(w);
        state.SetIterationTime(apply ? applied : cancelled);
        if (!quiet(state, shown)) {
            break;
        }
        if (filtered >= w->model().rowCount()) {
            state.SkipWithError("the saved filter hid no row");
            break;
        }
    }
    state.counters["shown"] = filtered;
}

void BM_ApplySavedFilter(benchmark::State& state) {
    timeFilter(state, true);
}

void BM_CancelFilter(benchmark::State& state) {
    timeFilter(state, false);
}

// Ctrl+F to the Find window shown with its first results painted, and the memory it takes.
void BM_FindOpen(benchmark::State& state) {
    TfrmMain* w = program(state);
    if (!w) {
        return;
    }
    // Before the first open: the heap keeps what an earlier window freed.
    const double before = residentMB();
    double open = 0;
    int found = 0;
    for (auto _ : state) {
        Clock::time_point painted;
        whenShown<ui::TfrmFind>(
            [&](ui::TfrmFind* d) {
                d->repaint();
                const Clock::time_point now = Clock::now();
                open = std::max(open, residentMB());
                found = d->results().rowCount();
                press(d, false);
                return now;
            },
            painted);
        const Clock::time_point pressed = Clock::now();
        w->actions().action(Cmd::Find)->trigger();
        state.SetIterationTime(std::chrono::duration<double>(painted - pressed).count());
        if (found == 0) {
            state.SkipWithError("the Find window showed nothing");
            break;
        }
    }
    state.counters["rss_MB"] = before;
    state.counters["find_rss_MB"] = open;
    state.counters["found"] = found;
}

// One character typed as the keyboard sends it.
void type(QWidget* box, QChar c) {
    const int key = c.toUpper().unicode(); // Qt's key codes of the printable ASCII characters
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
    QApplication::sendEvent(box, &down);
    QApplication::sendEvent(box, &up);
}

// The last keystroke of each text, from the key to the results painted again; the text before it
// is typed untimed.
void BM_FindKeystroke(benchmark::State& state) {
    TfrmMain* w = program(state);
    if (!w) {
        return;
    }
    const QString typed[] = {QStringLiteral("1"), QStringLiteral("12"), QStringLiteral("12.5"),
                             QStringLiteral("Payee 4"), QStringLiteral("1/5/2015")};
    int found = 0;
    Clock::time_point closed;
    whenShown<ui::TfrmFind>(
        [&](ui::TfrmFind* d) {
            auto* results = d->findChild<QTableView*>();
            int i = 0;
            for (auto _ : state) {
                const QString& text = typed[i++ % 5];
                d->searchBox()->setText(text.chopped(1));
                QApplication::processEvents();
                const Clock::time_point pressed = Clock::now();
                type(d->searchBox(), text.back());
                results->viewport()->repaint();
                state.SetIterationTime(std::chrono::duration<double>(Clock::now() - pressed).count());
                found = d->results().rowCount();
                if (d->searchBox()->text() != text) {
                    state.SkipWithError("the keystroke did not reach the search box");
                    break;
                }
            }
            return press(d, false);
        },
        closed);
    w->actions().action(Cmd::Find)->trigger();
    state.counters["found"] = found;
}

// A register command on the selected row, from the key to the register painted again, run an even
// number of times so that the file ends as it began. `mark` reads what the command turns over.
void timeRowCommand(benchmark::State& state, Cmd cmd, bool (*mark)(const RegisterRow&)) {
    TfrmMain* w = program(state);
    if (!w) {
        return;
    }
    const int row = w->model().rowCount() / 2;
    w->grid()->selectVisibleRow(row);
    for (auto _ : state) {
        const bool before = mark(w->model().rowAt(row));
        const std::size_t shown = shownCount();
        state.SetIterationTime(timeToPainted(w, [w, cmd] { w->actions().action(cmd)->trigger(); }));
        if (!quiet(state, shown)) {
            break;
        }
        if (w->grid()->currentVisibleRow() != row || mark(w->model().rowAt(row)) == before) {
            state.SkipWithError("the command did not change the selected row");
            break;
        }
    }
}

void BM_Cleared(benchmark::State& state) {
    timeRowCommand(state, Cmd::Cleared, [](const RegisterRow& r) { return r.isCleared(); });
}

void BM_Tag(benchmark::State& state) {
    timeRowCommand(state, Cmd::Tag, [](const RegisterRow& r) { return r.tag; });
}

// Iterations at 10,000, 100,000 and 1,000,000: fewer where one takes seconds.
struct Measure {
    const char* name;
    void (*run)(benchmark::State&);
    int iterations[3];
};

constexpr Measure kMeasures[] = {
    {"BM_Open", BM_Open, {5, 5, 3}},
    {"BM_SortOk", BM_SortOk, {10, 6, 2}},
    {"BM_ApplySavedFilter", BM_ApplySavedFilter, {10, 6, 3}},
    {"BM_CancelFilter", BM_CancelFilter, {10, 6, 3}},
    {"BM_FindOpen", BM_FindOpen, {10, 6, 3}},
    {"BM_FindKeystroke", BM_FindKeystroke, {10, 10, 5}},
    {"BM_Cleared", BM_Cleared, {10, 6, 4}},
    {"BM_Tag", BM_Tag, {10, 6, 4}},
    // Last: it leaves the register sorted by date, the others start from the manual order.
    {"BM_TitleClickDate", BM_TitleClickDate, {10, 6, 2}},
};

// Size by size, so that each program starts once.
void registerAll() {
    const int sizes[] = {10000, 100000, 1000000};
    for (int s = 0; s < 3; ++s) {
        for (const Measure& m : kMeasures) {
            benchmark::RegisterBenchmark(m.name, m.run)
                ->Arg(sizes[s])
                ->Iterations(m.iterations[s])
                ->Unit(benchmark::kMillisecond)
                ->UseManualTime();
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    folders() =
        std::make_unique<ScaleFolders>(QApplication::applicationDirPath() + QStringLiteral("/tvopen"));
    registerAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    endProgram();
    folders().reset();
    return 0;
}
