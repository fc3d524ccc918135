// tvopen [DATA FOLDER]: starts as tessavorn starts, and once the register is drawn (rows and footer
// painted) prints "painted <monotonic ns> rows <n> peak_kb <ru_maxrss>" and ends. bench_scale
// starts it to time the open of a large register as the user waits for it.
#include "platform/ui/GuardedApplication.h"
#include "register/ui/RegisterGrid.h"
#include "register/ui/TessavornProgram.h"
#include "register/ui/TfrmMain.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

long long monotonicNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

// Paints what the user first sees, synchronously, then tells when and at what peak memory.
void reportDrawn(tv::ui::TfrmMain* window) {
    window->grid()->viewport()->repaint();
    if (auto* footer = window->findChild<QWidget*>(QStringLiteral("pnlFooter"))) {
        footer->repaint();
    }
    const long long now = monotonicNs();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("painted %lld rows %d peak_kb %ld\n", now, window->model().rowCount(), usage.ru_maxrss);
    std::fflush(stdout);
}

} // namespace

// The same steps as tessavorn's main().
int main(int argc, char* argv[]) {
    ::umask(077);
    tv::ui::GuardedApplication app(argc, argv);
    tv::ui::TessavornProgram program;
    tv::ui::TfrmMain* window = program.start();
    if (window == nullptr) {
        std::fprintf(stderr, "tvopen: the program ended at start\n");
        return 1;
    }
    // Queued behind whatever the start-up left for the event loop, as the first paint would be.
    QTimer::singleShot(0, window, [window] {
        reportDrawn(window);
        QApplication::quit();
    });
    return QApplication::exec();
}
