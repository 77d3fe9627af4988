// The program's deliberate waits at their real length: the start-up pause and the splash, the
// save indicator and the scrollbar dialog's flash. The tests run these waits on a stepped clock,
// so only here is it measured how long they take on the machine and how little they overshoot.
#include "app/desktop_program.h"
#include "app/frm_save_ind.h"
#include "common/message_box.h"
#include "common/waits.h"
#include "dialogs/scrollbar_scheme.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>

#include "widget_bench_main.h"

using namespace Qt::Literals::StringLiterals;
using namespace vellumo;

namespace {

// The milliseconds past `nominal` that the slowest run took.
void ReportOvershoot(benchmark::State& state, qint64 slowest, int nominal)
{
    state.counters["overshoot_ms"] = double(slowest - nominal);
}

void BM_WaitProcessingEvents(benchmark::State& state)
{
    const int milliseconds = static_cast<int>(state.range(0));
    qint64 slowest = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        WaitProcessingEvents(milliseconds);
        slowest = std::max(slowest, clock.elapsed());
    }
    ReportOvershoot(state, slowest, milliseconds);
}
// The save indicator (750 ms) and the splash (1700 ms).
BENCHMARK(BM_WaitProcessingEvents)
    ->Arg(kSaveIndicatorMs)
    ->Arg(1700)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

void BM_HoldWithoutEvents(benchmark::State& state)
{
    qint64 slowest = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        HoldWithoutEvents(kFlashMilliseconds);
        slowest = std::max(slowest, clock.elapsed());
    }
    ReportOvershoot(state, slowest, kFlashMilliseconds);
}
BENCHMARK(BM_HoldWithoutEvents)->Unit(benchmark::kMillisecond)->Iterations(5);

// Start-up to an idle main window with the 500 ms pause and the 1700 ms splash in full.
void BM_StartWithTheRealWaits(benchmark::State& state)
{
    QTemporaryDir previews;
    const ProgramFolders folders{DefaultProgramFolders().ProgramFolder, previews.path()};
    for (auto _ : state) {
        DesktopProgram program(folders);
        program.Start({});
        QCoreApplication::processEvents();
        program.MainWindow().close();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
BENCHMARK(BM_StartWithTheRealWaits)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication::setApplicationName(u"Vellumo DTP"_s);
    // Settings and the file association go to a test location, never the user's own.
    QStandardPaths::setTestModeEnabled(true);
    SetMessageHandlerForTests([](const QString&, const QString&, MessageIcon) {});
    SetWaitScaleForTests(100);
    return bench::RunWidgetBenchmarks(argc, argv);
}
