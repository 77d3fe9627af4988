// The box preview on the full page: the first preview of a program run, which loads and starts
// the browser engine, should show its box in under 1 s; a refresh after a drag of another box
// in under 200 ms. A box counts as shown once the engine has loaded the new preview page and a
// script in it finds that box. The first preview is measured in fresh processes, since the
// engine starts only once per process.
#include "full_page.h"

#include "app/frm_mdi.h"
#include "canvas/box_creation.h"
#include "canvas/page_rebuild.h"
#include "canvas/page_view.h"
#include "canvas/screen_geometry.h"
#include "canvas/web_fonts.h"
#include "common/app_context.h"
#include "common/message_box.h"
#include "common/tool_windows.h"
#include "generate/box_preview_links.h"
#include "generate/browser_engine.h"
#include "generate/frm_browser.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

using namespace Qt::Literals::StringLiterals;
using namespace vellumo;

namespace {

// Two text boxes far apart, each above every other item where it is pressed (the full page
// stacks higher slots above lower ones, and a pressed box comes to the front).
constexpr int kFirstDragged = 2;
constexpr int kSecondDragged = 44;

struct PreviewedPage {
    QTemporaryDir previews;
    PageDocument doc;
    RunState run;
    CanvasModel model = NewCanvasModel(15);
    AppContext app{doc, run, model, QString(), previews.path()};
    std::unique_ptr<FrmMDI> window;

    PreviewedPage()
    {
        bench::MakeFullPage(doc, run);
        ResetCanvas(doc, run, model);
        window = std::make_unique<FrmMDI>(app);
        window->resize(1280, 1000);
        window->show();
        RebuildPageView(doc, run, model, QString(), window->Page().PictureLoader());
        window->Page().ShowChanges();
        QCoreApplication::processEvents();
    }

    ~PreviewedPage() { CloseBoxPreview(app); }

    QWidget* View()
    {
        FrmBrowser* preview = FindToolWindow<FrmBrowser>(app);
        return preview != nullptr ? preview->BrowserView() : nullptr;
    }

    void Send(QEvent::Type type, QPoint at, Qt::MouseButtons held)
    {
        QMouseEvent event(type, at, window->Page().mapToGlobal(at), Qt::LeftButton, held, {});
        QApplication::sendEvent(&window->Page(), &event);
    }

    // Presses on the text box, moves it by `dx` screen pixels in steps and releases.
    void DragText(int slot, int dx)
    {
        const QPoint from = ScreenRect(model.ImgText[slot].Rect).topLeft() + QPoint(10, 10);
        Send(QEvent::MouseButtonPress, from, Qt::LeftButton);
        for (int step = 1; step <= 3; ++step) {
            Send(QEvent::MouseMove, from + QPoint(dx * step / 3, 0), Qt::LeftButton);
        }
        Send(QEvent::MouseButtonRelease, from + QPoint(dx, 0), Qt::NoButton);
    }
};

// Handles events until the preview's page answers that it shows the box of that name; false
// after 30 s.
bool WaitUntilShown(PreviewedPage& page, const QString& name)
{
    const QString script = u"(function(){var e=document.querySelector('div');"
                           u"return e?e.className:'';})()"_s;
    QElapsedTimer waited;
    waited.start();
    QTimer wakeUp;  // so that waiting for events never outlasts the 30 s
    wakeUp.start(50);
    while (waited.elapsed() < 30000) {
        QWidget* view = page.View();
        if (view == nullptr) {
            return false;
        }
        auto answer = std::make_shared<std::optional<QString>>();
        RunBrowserScript(*view, script,
                         [answer](const QVariant& value) { *answer = value.toString(); });
        while (!answer->has_value() && waited.elapsed() < 30000) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        if (answer->has_value() && **answer == name) {
            return true;
        }
    }
    return false;
}

void BM_RefreshAfterDrag(benchmark::State& state)
{
    PreviewedPage page;
    page.run.TextActive = kTrue;
    page.run.TxtIndex = kFirstDragged;
    OpenBoxPreview(page.app);
    if (!WaitUntilShown(page, page.doc.TextItems[kFirstDragged].Name)) {
        state.SkipWithError("the first preview did not show");
        return;
    }
    int round = 0;
    for (auto _ : state) {
        // The other box each time, back and forth, so that the page stays as it was.
        const int slot = round % 2 == 0 ? kSecondDragged : kFirstDragged;
        const int dx = round % 4 < 2 ? 8 : -8;
        ++round;
        const auto start = std::chrono::steady_clock::now();
        page.DragText(slot, dx);
        if (!WaitUntilShown(page, page.doc.TextItems[slot].Name)) {
            state.SkipWithError("the preview did not follow the drag");
            return;
        }
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(BM_RefreshAfterDrag)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// The peak resident size of this process in kB.
long PeakResidentKilobytes()
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:")) {
            return line.mid(6).trimmed().split(' ').value(0).toLong();
        }
    }
    return 0;
}

const char* const kChildOption = "--first-preview-child";

// In a fresh process: the page and main window, then the first preview, timed until it
// shows. Prints the time in ms and the peak memory before and after, in kB.
int RunFirstPreviewChild()
{
    PreviewedPage page;
    const long before = PeakResidentKilobytes();
    page.run.TextActive = kTrue;
    page.run.TxtIndex = kFirstDragged;
    QElapsedTimer shown;
    shown.start();
    OpenBoxPreview(page.app);
    if (!WaitUntilShown(page, page.doc.TextItems[kFirstDragged].Name)) {
        return 1;
    }
    std::printf("%lld %ld %ld\n", static_cast<long long>(shown.elapsed()), before,
                PeakResidentKilobytes());
    return 0;
}

void BM_FirstPreviewInAFreshProcess(benchmark::State& state)
{
    long before = 0;
    long after = 0;
    for (auto _ : state) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kChildOption)});
        if (!child.waitForFinished(120000) || child.exitCode() != 0) {
            state.SkipWithError("the child process failed");
            return;
        }
        const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
        state.SetIterationTime(figures.value(0).toDouble() / 1000);
        before = std::max(before, figures.value(1).toLong());
        after = std::max(after, figures.value(2).toLong());
    }
    state.counters["peak_rss_kB_before"] = static_cast<double>(before);
    state.counters["peak_rss_kB_after"] = static_cast<double>(after);
}
BENCHMARK(BM_FirstPreviewInAFreshProcess)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // The engine's messages would mix with the figures.
    qputenv("QT_LOGGING_RULES", "qt.webenginecontext.debug=false");
    QApplication app(argc, argv);
    InstallWebFontSubstitutes();
    SetMessageHandlerForTests([](const QString&, const QString&, MessageIcon) {});
    if (argc == 2 && std::strcmp(argv[1], kChildOption) == 0) {
        return RunFirstPreviewChild();
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
