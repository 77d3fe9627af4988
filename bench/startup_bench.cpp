// Start-up of the desktop program to an idle main window, with the splash and start-up waits
// set aside, beside a bare Qt main window shown the same way.
#include "app/desktop_program.h"
#include "canvas/web_fonts.h"
#include "common/message_box.h"
#include "common/waits.h"

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

using namespace Qt::Literals::StringLiterals;
using namespace vellumo;

namespace {

void ProcessPendingEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BM_StartDesktopProgram(benchmark::State& state)
{
    QTemporaryDir previews;
    const ProgramFolders folders{DefaultProgramFolders().ProgramFolder, previews.path()};
    for (auto _ : state) {
        DesktopProgram program(folders);
        program.Start({});
        ProcessPendingEvents();
        benchmark::DoNotOptimize(&program);
        // Closing without a question: the page is empty.
        program.MainWindow().close();
        ProcessPendingEvents();
    }
}
BENCHMARK(BM_StartDesktopProgram)->Unit(benchmark::kMillisecond);

void BM_BareMainWindow(benchmark::State& state)
{
    for (auto _ : state) {
        QMainWindow window;
        window.showMaximized();
        ProcessPendingEvents();
        benchmark::DoNotOptimize(&window);
        window.close();
        ProcessPendingEvents();
    }
}
BENCHMARK(BM_BareMainWindow)->Unit(benchmark::kMillisecond);

// Whole processes, as a user starts them: this executable run again as a child that builds
// its QApplication, shows the window, handles what is pending and ends.
const char* const kChildOption = "--startup-child=";

void RunChild(benchmark::State& state, const char* which)
{
    const QString self = QCoreApplication::applicationFilePath();
    double peakKilobytes = 0;
    for (auto _ : state) {
        QProcess child;
        child.start(self, {QString::fromLatin1(kChildOption) + QString::fromLatin1(which)});
        if (!child.waitForFinished(60000) || child.exitCode() != 0) {
            state.SkipWithError("the child process failed");
            break;
        }
        peakKilobytes = std::max(peakKilobytes, child.readAllStandardOutput().trimmed().toDouble());
    }
    state.counters["peak_rss_kB"] = peakKilobytes;
}

// The child's peak resident memory in kB, as the kernel counts it.
QByteArray PeakResidentKilobytes()
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly)) {
        return "0";
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:")) {
            return line.mid(6).trimmed().split(' ').value(0);
        }
    }
    return "0";
}

void BM_ProcessStartDesktopProgram(benchmark::State& state)
{
    RunChild(state, "program");
}
BENCHMARK(BM_ProcessStartDesktopProgram)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_ProcessStartBareMainWindow(benchmark::State& state)
{
    RunChild(state, "bare");
}
BENCHMARK(BM_ProcessStartBareMainWindow)->Unit(benchmark::kMillisecond)->Iterations(20);

void PrepareApplication()
{
    QApplication::setApplicationName(u"Vellumo DTP"_s);
    // Settings and the file association go to a test location, never the user's own.
    QStandardPaths::setTestModeEnabled(true);
    SetWaitScaleForTests(0);
    // The offscreen screen is narrower than the program asks for; its warning is not measured.
    SetMessageHandlerForTests([](const QString&, const QString&, MessageIcon) {});
}

int RunChildProcess(const QByteArray& which)
{
    if (which == "bare") {
        QMainWindow window;
        window.showMaximized();
        ProcessPendingEvents();
        std::fputs(PeakResidentKilobytes().constData(), stdout);
        return 0;
    }
    InstallWebFontSubstitutes();
    QTemporaryDir previews;
    DesktopProgram program({DefaultProgramFolders().ProgramFolder, previews.path()});
    program.Start({});
    ProcessPendingEvents();
    std::fputs(PeakResidentKilobytes().constData(), stdout);
    return 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 2 && QByteArray(argv[1]).startsWith(kChildOption)) {
        QApplication child(argc, argv);
        PrepareApplication();
        return RunChildProcess(QByteArray(argv[1]).mid(int(std::strlen(kChildOption))));
    }
    QApplication application(argc, argv);
    PrepareApplication();
    InstallWebFontSubstitutes();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
