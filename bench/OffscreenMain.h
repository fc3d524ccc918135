#pragma once

#include <QApplication>
#include <benchmark/benchmark.h>
#include <functional>

namespace tv::bench {

// The main() of a bench of windows: offscreen unless told otherwise, one application for the run;
// `beforeExit` frees what must go before the application does.
inline int runOffscreenBenchmarks(int argc, char** argv, const std::function<void()>& beforeExit = {}) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    if (beforeExit) {
        beforeExit();
    }
    return 0;
}

} // namespace tv::bench
