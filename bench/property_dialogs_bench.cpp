// The property dialogs on a full page (50 text boxes with 4 KB stories, 50 images) in the main
// window: opening the text box dialog, the image box dialog and the font chooser, and one step
// button's change reaching the canvas (the document, the label, the damaged page view painted),
// should each stay within one 60 Hz frame (16 ms).
#include "full_page.h"
#include "widget_bench_main.h"

#include "app/frm_mdi.h"
#include "canvas/box_creation.h"
#include "canvas/canvas_layout.h"
#include "canvas/page_view.h"
#include "common/app_context.h"
#include "common/tool_windows.h"
#include "dialogs/dialog_links.h"
#include "dialogs/frm_font.h"
#include "dialogs/frm_image.h"
#include "dialogs/frm_text.h"
#include "model/page_rules.h"

#include <QApplication>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;
using namespace vellumo;

namespace {

struct FullPageWindow {
    PageDocument doc;
    RunState run;
    CanvasModel model = NewCanvasModel(15);
    AppContext app{doc, run, model, QString(), QString()};
    std::unique_ptr<FrmMDI> window;

    FullPageWindow()
    {
        ResetPageForStartup(doc, run);
        ResetCanvas(doc, run, model);
        window = std::make_unique<FrmMDI>(app);
        window->resize(1400, 1000);
        window->show();
        bench::MakeFullPage(doc, run);
        run.TextActive = kTrue;
        run.TxtIndex = 20;
        run.ImgIndex = 20;
        RelayoutCanvas(doc, run, model, window->Page().PictureLoader());
        RefreshCanvas(app);
        Settle();
    }

    // Paints what changed and deletes the windows that closed.
    static void Settle()
    {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

std::unique_ptr<FullPageWindow> fullPage;

FullPageWindow& Page()
{
    if (!fullPage) {
        fullPage = std::make_unique<FullPageWindow>();
    }
    return *fullPage;
}

template <class W> void CloseAndSettle(FullPageWindow& page)
{
    CloseToolWindow<W>(page.app);
    FullPageWindow::Settle();
}

// The first chooser of the process also loads the fonts of the twelve faces.
void BM_FirstOpenFontChooser(benchmark::State& state)
{
    FullPageWindow& page = Page();
    for (auto _ : state) {
        OpenFontChooser(page.app);
        FullPageWindow::Settle();
        state.PauseTiming();
        CloseAndSettle<FrmFont>(page);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstOpenFontChooser)->Iterations(1)->Unit(benchmark::kMillisecond);

// From nothing to the loaded dialog painted in front, as a click on a text box does it.
void BM_OpenTextDialog(benchmark::State& state)
{
    FullPageWindow& page = Page();
    for (auto _ : state) {
        OpenTextDialog(page.app, Activation::Activate).Load();
        FullPageWindow::Settle();
        state.PauseTiming();
        CloseAndSettle<FrmText>(page);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenTextDialog)->Unit(benchmark::kMillisecond);

void BM_OpenImageDialog(benchmark::State& state)
{
    FullPageWindow& page = Page();
    page.run.TextActive = kFalse;
    for (auto _ : state) {
        LoadImageDialog(page.app);
        FullPageWindow::Settle();
        state.PauseTiming();
        CloseAndSettle<FrmImage>(page);
        state.ResumeTiming();
    }
    page.run.TextActive = kTrue;
}
BENCHMARK(BM_OpenImageDialog)->Unit(benchmark::kMillisecond);

// The twelve face pictures are rendered when the chooser is built.
void BM_OpenFontChooser(benchmark::State& state)
{
    FullPageWindow& page = Page();
    for (auto _ : state) {
        OpenFontChooser(page.app);
        FullPageWindow::Settle();
        state.PauseTiming();
        CloseAndSettle<FrmFont>(page);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenFontChooser)->Unit(benchmark::kMillisecond);

// A left click on the font size step button: the size goes up by one (down again every other
// time, so the label keeps its size), the label is laid out anew and the page view repaints.
void BM_FontSizeStepReachesCanvas(benchmark::State& state)
{
    FullPageWindow& page = Page();
    FrmText& dialog = OpenTextDialog(page.app, Activation::Activate);
    dialog.Load();
    FullPageWindow::Settle();
    auto* bigger = dialog.findChild<QWidget*>(u"ImgFontBigger"_s);
    auto* smaller = dialog.findChild<QWidget*>(u"ImgFontSmaller"_s);
    bool up = true;
    const int sizeBefore = page.doc.TextItems[page.run.TxtIndex].FontSize;
    int stepsSeen = 0;
    for (auto _ : state) {
        QWidget* button = up ? bigger : smaller;
        const QPointF at(4, 4);
        QMouseEvent press(QEvent::MouseButtonPress, at, button->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, button->mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(button, &press);
        QApplication::sendEvent(button, &release);
        FullPageWindow::Settle();  // the damaged part of the page view is painted
        stepsSeen += page.doc.TextItems[page.run.TxtIndex].FontSize != sizeBefore ? 1 : 0;
        up = !up;
    }
    if (stepsSeen == 0) {
        state.SkipWithError("the step button changed nothing");
    }
    CloseAndSettle<FrmText>(page);
}
BENCHMARK(BM_FontSizeStepReachesCanvas)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return vellumo::bench::RunWidgetBenchmarks(argc, argv, [] { fullPage.reset(); });
}
