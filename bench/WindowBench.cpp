// The main window's sort and settings commands on a register of 100,000 transactions, as the user
// waits for them: from Ok (or Cancel) in the window to the register painted again, with the real
// clock, disk and database. The windows run offscreen.
#include "DialogDriving.h"
#include "OffscreenMain.h"
#include "RegisterGenerator.h"

#include "ledger/SettingsStore.h"
#include "ledger/ui/DateBox.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "platform/report/ui/TfrmPreview.h"
#include "register/ui/RegisterGrid.h"
#include "register/ui/TessavornApp.h"
#include "register/ui/TfrmMain.h"
#include "register/ui/TfrmSettings.h"
#include "register/ui/TfrmSort.h"
#include "reports/ui/TfrmReports.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

namespace {

using namespace tv;
using namespace tv::ui;
using bench::Clock;
using bench::press;
using bench::whenShown;

constexpr int kTransactions = 100000;

// The program started on a generated data folder, for the whole run.
struct Program {
    QTemporaryDir dir;
    SettingsStore settings{dir.filePath(QStringLiteral("Tessavorn.ini"))};
    ScriptedPrompter prompter;
    std::unique_ptr<TessavornStart> start;
    TfrmMain* window = nullptr;

    Program() {
        const QString data = dir.filePath(QStringLiteral("data"));
        const QString failure = bench::generateDataFolder(data, kTransactions);
        if (!failure.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(failure));
            std::abort();
        }
        AppEnvironment env;
        env.programFolder = dir.filePath(QStringLiteral("bin"));
        env.arguments = {data};
        start = std::make_unique<TessavornStart>(env, settings, prompter);
        window = start->start();
        if (!window || window->model().rowCount() != kTransactions) {
            std::fprintf(stderr, "the program did not open the generated register\n");
            std::abort();
        }
        QApplication::processEvents();
        // A row in the middle is selected, as after scrolling.
        window->grid()->selectVisibleRow(kTransactions / 2);
    }
};

// Made on first use and ended before the application object.
std::unique_ptr<Program>& running() {
    static std::unique_ptr<Program> p;
    return p;
}

Program& program() {
    if (!running()) {
        running() = std::make_unique<Program>();
    }
    return *running();
}

// One command from the button press to the register painted again.
template <class Dialog> double timeCommand(Cmd cmd, const std::function<Clock::time_point(Dialog*)>& drive) {
    Program& p = program();
    Clock::time_point pressed;
    whenShown<Dialog>(drive, pressed);
    p.window->actions().action(cmd)->trigger();
    p.window->grid()->viewport()->repaint();
    QApplication::processEvents();
    return std::chrono::duration<double>(Clock::now() - pressed).count();
}

void BM_SettingsOkColumnChange(benchmark::State& state) {
    for (auto _ : state) {
        state.SetIterationTime(timeCommand<TfrmSettings>(Cmd::Settings, [](TfrmSettings* d) {
            // Memo in or out of the visible columns, turn about.
            for (QListWidgetItem* item :
                 d->columnList()->findItems(QStringLiteral("Memo"), Qt::MatchExactly)) {
                item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
            }
            return press(d, true);
        }));
    }
}
BENCHMARK(BM_SettingsOkColumnChange)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

void BM_SettingsOkColourChange(benchmark::State& state) {
    Program& p = program();
    int turn = 0;
    p.window->choosers().color = [&turn](const QColor&, const QString&) {
        return ++turn % 2 ? QColor(10, 20, 30) : QColor(30, 20, 10);
    };
    for (auto _ : state) {
        state.SetIterationTime(timeCommand<TfrmSettings>(Cmd::Settings, [](TfrmSettings* d) {
            d->chooseColor(1); // Income Text Color
            return press(d, true);
        }));
    }
    p.window->choosers().color = nullptr;
}
BENCHMARK(BM_SettingsOkColourChange)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

void BM_SettingsCancel(benchmark::State& state) {
    for (auto _ : state) {
        state.SetIterationTime(
            timeCommand<TfrmSettings>(Cmd::Settings, [](TfrmSettings* d) { return press(d, false); }));
    }
}
BENCHMARK(BM_SettingsCancel)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

void BM_SortOk(benchmark::State& state) {
    for (auto _ : state) {
        state.SetIterationTime(timeCommand<TfrmSort>(Cmd::Sort, bench::toggleSort));
    }
    benchmark::DoNotOptimize(program().window->model().rowCount());
}
BENCHMARK(BM_SortOk)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

// The checkbook register report of all 100,000 transactions: from Preview pressed in the wizard to
// the preview's first page painted (the query, the balances, the first page laid out and drawn).
void BM_RegisterReportFirstPage(benchmark::State& state) {
    using report::ui::TfrmPreview;
    using reports::ui::TfrmReports;
    for (auto _ : state) {
        Clock::time_point pressed, painted;
        int pages = 0;
        timeCommand<TfrmReports>(Cmd::Reports, [&](TfrmReports* d) {
            for (int i = 0; i < d->kindList()->count(); ++i) {
                if (reports::ReportKind(d->kindList()->item(i)->data(Qt::UserRole).toInt()) ==
                    reports::ReportKind::CheckbookRegister) {
                    d->kindList()->setCurrentRow(i);
                }
            }
            d->goNext();
            d->beginBox()->setDate(QDate(1900, 1, 1));
            d->endBox()->setDate(QDate(2100, 12, 31));
            Clock::time_point unused;
            whenShown<TfrmPreview>(
                [&](TfrmPreview* preview) {
                    preview->pageView()->grab();
                    painted = Clock::now();
                    pages = preview->pageCount();
                    preview->close();
                    return painted;
                },
                unused);
            pressed = Clock::now();
            d->nextButton()->click();
            return press(d, false);
        });
        if (pages == 0) {
            state.SkipWithError("the preview showed no page");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(painted - pressed).count());
    }
}
BENCHMARK(BM_RegisterReportFirstPage)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    return tv::bench::runOffscreenBenchmarks(argc, argv, [] { running().reset(); });
}
