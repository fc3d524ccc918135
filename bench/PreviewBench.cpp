// The print preview and the report exports as the user waits for them, on the real clock and disk:
// the preview of a 5,000-page report from opening to its first page painted, a page turn, and each
// export of a 500-page report (25,000 lines) to a file. The windows run offscreen.
#include "OffscreenMain.h"
#include "ReportGenerator.h"

#include "platform/prompt/ScriptedPrompter.h"
#include "platform/report/Export.h"
#include "platform/report/ui/TfrmPreview.h"

#include <QAction>
#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>

namespace {

using namespace tv;
using namespace tv::report;
using Clock = std::chrono::steady_clock;

const std::shared_ptr<const Document>& bigReport() {
    static const auto doc = std::make_shared<const Document>(bench::registerReport(5000));
    return doc;
}

const Document& exportReport() {
    static const Document doc = bench::registerReport(500);
    return doc;
}

std::unique_ptr<ui::TfrmPreview> newPreview(ScriptedPrompter& prompter) {
    return std::make_unique<ui::TfrmPreview>(ui::PreviewPlace{prompter, {}, {}, {}, {}});
}

// From the window made to its first page on the screen.
void BM_PreviewOpen5000Pages(benchmark::State& state) {
    const auto& doc = bigReport();
    ScriptedPrompter prompter;
    for (auto _ : state) {
        const auto start = Clock::now();
        auto preview = newPreview(prompter);
        preview->setDocument(doc);
        preview->show();
        preview->pageView()->repaint();
        QApplication::processEvents();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        preview->close();
    }
}
BENCHMARK(BM_PreviewOpen5000Pages)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

// Next pressed to the new page painted.
void BM_PreviewNextPage(benchmark::State& state) {
    ScriptedPrompter prompter;
    auto preview = newPreview(prompter);
    preview->setDocument(bigReport());
    preview->show();
    QApplication::processEvents();
    for (auto _ : state) {
        if (preview->page() == preview->pageCount()) {
            preview->first();
        }
        const auto start = Clock::now();
        preview->action(ui::TfrmPreview::Button::Next)->trigger();
        preview->pageView()->repaint();
        QApplication::processEvents();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}
BENCHMARK(BM_PreviewNextPage)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(100);

void BM_Export500Pages(benchmark::State& state) {
    const auto format = ExportFormat(state.range(0));
    const Document& doc = exportReport();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.out"));
    for (auto _ : state) {
        exportDocument(format, doc, path, {});
    }
}
BENCHMARK(BM_Export500Pages)
    ->Unit(benchmark::kMillisecond)
    ->ArgName("format")
    ->DenseRange(int(ExportFormat::Rtf), int(ExportFormat::Xml))
    ->Arg(int(ExportFormat::Xlsx))
    ->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    return tv::bench::runOffscreenBenchmarks(argc, argv);
}
