// The check template designer as the user waits for it, offscreen: a template read from its stream
// to the page painted, an element dragged to the page painted again, and an undo. Templates of 40
// elements (a check) and 400 elements, each with a logo image.
#include "OffscreenMain.h"
#include "checks/CheckTemplate.h"
#include "checks/ui/DesignCanvas.h"
#include "checks/ui/TfrmDesigner.h"
#include "ledger/SettingsStore.h"
#include "platform/prompt/ScriptedPrompter.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

using namespace tv;
using namespace tv::checks;
using Clock = std::chrono::steady_clock;
using report::ElementKind;

// A detail band of checks: rows of labels, fields and lines, and a logo.
QByteArray templateStream(int elements) {
    CheckTemplate t;
    t.datasets.push_back({kDataDataset, QStringLiteral("SELECT * FROM Register"), {{kAmountInWords, 255}}});
    report::Band detail;
    detail.height = 252 * ((elements + 39) / 40);
    QImage logo(300, 120, QImage::Format_RGB32);
    logo.fill(Qt::darkBlue);
    for (int i = 0; i < elements; ++i) {
        report::Element e;
        e.kind = i % 40 == 0 ? ElementKind::Image : ElementKind(i % 3 == 0 ? 0 : i % 3 == 1 ? 1 : 4);
        e.name = QStringLiteral("E%1").arg(i);
        e.text = e.kind == ElementKind::DataField ? QStringLiteral("Amount")
                                                  : QStringLiteral("Pay to the order of");
        e.font = QFont(QStringLiteral("Arial"), 10);
        e.rect = QRectF(8 + (i % 5) * 100, (i / 5) * 30 + 8, 90, 16);
        if (e.kind == ElementKind::Image) {
            e.image = logo;
            e.rect.setSize({120, 48});
        }
        detail.elements.push_back(e);
    }
    t.report.detail = detail;
    return templateToStream(t);
}

struct Place {
    QTemporaryDir dir;
    SettingsStore settings{dir.filePath(QStringLiteral("Tessavorn.ini"))};
    ScriptedPrompter prompter;
    ui::DesignerPlace place() { return {prompter, settings, {}}; }
};

void paint(ui::TfrmDesigner& designer) {
    designer.canvas()->repaint();
    QApplication::processEvents();
}

void send(QWidget* to, QEvent::Type type, QPointF at, Qt::MouseButtons buttons) {
    QMouseEvent event(type, at, to->mapToGlobal(at), Qt::LeftButton, buttons, {});
    QApplication::sendEvent(to, &event);
}

// From the stream read out of the database to the page on the screen.
void BM_DesignerOpen(benchmark::State& state) {
    const QByteArray stream = templateStream(int(state.range(0)));
    Place place;
    for (auto _ : state) {
        const auto start = Clock::now();
        ui::TfrmDesigner designer(place.place());
        designer.setTemplate(templateFromStream(stream), QStringLiteral("Business"));
        designer.show();
        paint(designer);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        designer.close();
    }
}
BENCHMARK(BM_DesignerOpen)
    ->ArgName("elements")
    ->Arg(40)
    ->Arg(400)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

// A label dragged across the page: the release to the page painted again, with its step of undo.
void BM_DesignerDragElement(benchmark::State& state) {
    Place place;
    ui::TfrmDesigner designer(place.place());
    designer.setTemplate(templateFromStream(templateStream(int(state.range(0)))), QStringLiteral("Business"));
    designer.show();
    paint(designer);
    ui::DesignCanvas* canvas = designer.canvas();
    int step = 0;
    for (auto _ : state) {
        // E3 is a label in the first row; it goes right and comes back.
        const double from = 36 + 308 + 40 + (step % 2) * 40;
        const double to = from + (step++ % 2 == 0 ? 40 : -40);
        const QPointF press = canvas->toWidget(QPointF(from, 36 + 16));
        send(canvas, QEvent::MouseButtonPress, press, Qt::LeftButton);
        send(canvas, QEvent::MouseMove, canvas->toWidget(QPointF(to, 36 + 16)), Qt::LeftButton);
        const auto start = Clock::now();
        send(canvas, QEvent::MouseButtonRelease, canvas->toWidget(QPointF(to, 36 + 16)), Qt::NoButton);
        paint(designer);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    if (!designer.changed()) {
        state.SkipWithError("the element did not move");
    }
}
BENCHMARK(BM_DesignerDragElement)
    ->ArgName("elements")
    ->Arg(40)
    ->Arg(400)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

// Undo pressed to the page painted as it was.
void BM_DesignerUndo(benchmark::State& state) {
    Place place;
    ui::TfrmDesigner designer(place.place());
    designer.setTemplate(templateFromStream(templateStream(int(state.range(0)))), QStringLiteral("Business"));
    designer.show();
    paint(designer);
    for (auto _ : state) {
        designer.model().select(ElementRef{{BandKind::Detail}, 3});
        designer.model().nudgeSelection(1, 0);
        const auto start = Clock::now();
        designer.action(ui::TfrmDesigner::Button::Undo)->trigger();
        paint(designer);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}
BENCHMARK(BM_DesignerUndo)
    ->ArgName("elements")
    ->Arg(40)
    ->Arg(400)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

} // namespace

int main(int argc, char** argv) {
    return tv::bench::runOffscreenBenchmarks(argc, argv);
}
