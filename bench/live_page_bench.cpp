// The Page View follows the page: from the release that ends a drag on the canvas to the
// engine showing the page with the box in its new place, on the example page (budget 100 ms)
// and on the full page of 50 text boxes and 50 pictures (150 ms). The page counts as shown
// once the engine has loaded it and a script in it finds the box where the drag left it.
#include "full_page.h"

#include "app/frm_mdi.h"
#include "app/page_undo.h"
#include "canvas/box_creation.h"
#include "canvas/page_rebuild.h"
#include "canvas/page_view.h"
#include "canvas/screen_geometry.h"
#include "canvas/web_fonts.h"
#include "common/app_context.h"
#include "common/message_box.h"
#include "common/tool_windows.h"
#include "generate/browser_engine.h"
#include "generate/frm_page_view.h"
#include "generate/page_view_links.h"
#include "io/program_folder.h"
#include "project/project_reader.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <optional>

using namespace Qt::Literals::StringLiterals;
using namespace vellumo;

namespace {

struct ViewedPage {
    QTemporaryDir previews;
    QTemporaryDir settings;
    PageDocument doc;
    RunState run;
    CanvasModel model = NewCanvasModel(15);
    AppContext app{doc, run, model, ProgramFolder(), previews.path()};
    std::unique_ptr<FrmMDI> window;

    explicit ViewedPage(bool examplePage)
    {
        qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
        if (examplePage) {
            ReadProjectFile(doc, run, app.ProgramFolder + u"/Example_Page.k62m"_s,
                            app.ProgramFolder);
        } else {
            bench::MakeFullPage(doc, run);
        }
        ResetCanvas(doc, run, model);
        window = std::make_unique<FrmMDI>(app);
        window->resize(1600, 1000);
        window->show();
        RebuildPageView(doc, run, model, app.ProgramFolder, window->Page().PictureLoader());
        window->Page().ShowChanges();
        window->Undo().Start();
        TogglePageView(app);
        ToolWindowFrame(*Window())->setGeometry(0, 0, 800, 900);
    }

    FrmPageView* Window() { return FindToolWindow<FrmPageView>(app); }

    void Send(QEvent::Type type, QPoint at, Qt::MouseButtons held)
    {
        QMouseEvent event(type, at, window->Page().mapToGlobal(at), Qt::LeftButton, held, {});
        QApplication::sendEvent(&window->Page(), &event);
    }

    // Presses on the text box, moves it by `dx` screen pixels in steps and releases.
    void DragText(int slot, int dx)
    {
        const QPoint from = ScreenRect(model.ImgText[slot].Rect).center();
        Send(QEvent::MouseButtonPress, from, Qt::LeftButton);
        for (int step = 1; step <= 3; ++step) {
            Send(QEvent::MouseMove, from + QPoint(dx * step / 3, 0), Qt::LeftButton);
        }
        Send(QEvent::MouseButtonRelease, from + QPoint(dx, 0), Qt::NoButton);
    }
};

// Handles events, idling as the program does between inputs, until the Page View's page shows
// the box of that name at `left`; false after 30 s.
bool WaitUntilShown(ViewedPage& page, const QString& name, int left)
{
    const QString script = u"(function(){var e=document.querySelector('div.%1');"
                           u"return e?Math.round(e.getBoundingClientRect().left+scrollX):-1;})()"_s
                               .arg(name);
    QElapsedTimer waited;
    waited.start();
    QTimer wakeUp;  // so that waiting for events never outlasts the 30 s
    wakeUp.start(50);
    while (waited.elapsed() < 30000) {
        QWidget* view = page.Window() != nullptr ? page.Window()->BrowserView() : nullptr;
        if (view == nullptr) {
            return false;
        }
        auto answer = std::make_shared<std::optional<int>>();
        RunBrowserScript(*view, script, [answer](const QVariant& value) { *answer = value.toInt(); });
        while (!answer->has_value() && waited.elapsed() < 30000) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        if (answer->has_value() && **answer == left) {
            return true;
        }
    }
    return false;
}

// The text box of the page with the most story, which the drag moves back and forth.
int DraggedSlot(const PageDocument& doc)
{
    int slot = -1;
    for (int i = 0; i < kSlotCount; ++i) {
        const TextItem& item = doc.TextItems[i];
        if (item.Placed && item.Kind == 0 &&
            (slot < 0 || item.Content.size() > doc.TextItems[slot].Content.size())) {
            slot = i;
        }
    }
    return slot;
}

void FollowTheDrag(benchmark::State& state, bool examplePage)
{
    ViewedPage page(examplePage);
    const int slot = DraggedSlot(page.doc);
    const QString name = page.doc.TextItems[slot].Name;
    if (slot < 0 || !WaitUntilShown(page, name, page.doc.TextItems[slot].Left)) {
        state.SkipWithError("the Page View did not show the page");
        return;
    }
    int round = 0;
    for (auto _ : state) {
        const int dx = round++ % 2 == 0 ? 8 : -8;
        const auto start = std::chrono::steady_clock::now();
        page.DragText(slot, dx);
        if (!WaitUntilShown(page, name, page.doc.TextItems[slot].Left)) {
            state.SkipWithError("the Page View did not follow the drag");
            return;
        }
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}

void BM_PageViewFollowsADrag_ExamplePage(benchmark::State& state)
{
    FollowTheDrag(state, true);
}
BENCHMARK(BM_PageViewFollowsADrag_ExamplePage)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

void BM_PageViewFollowsADrag_FullPage(benchmark::State& state)
{
    FollowTheDrag(state, false);
}
BENCHMARK(BM_PageViewFollowsADrag_FullPage)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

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
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
