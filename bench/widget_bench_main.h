// The main of a benchmark that measures windows or painting: the offscreen platform unless the
// environment chose one, the application object with the program's web-safe fonts, the
// benchmarks, and `cleanUp` (the windows the benchmarks made) before the application goes.
#pragma once

#include "canvas/web_fonts.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <functional>

namespace vellumo::bench {

inline int RunWidgetBenchmarks(int argc, char** argv, const std::function<void()>& cleanUp = {})
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    InstallWebFontSubstitutes();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (cleanUp) {
        cleanUp();
    }
    return 0;
}

}  // namespace vellumo::bench
