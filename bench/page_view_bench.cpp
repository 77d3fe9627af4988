// The page view on a full page (50 text boxes with 4 KB stories, 50 pictures) at 150 %: one
// mouse-move step of a drag (the model update and the repaint of the damaged region) should
// take under 2 ms, a full repaint under 8 ms.
#include "bench_pictures.h"
#include "full_page.h"
#include "widget_bench_main.h"

#include "canvas/box_creation.h"
#include "canvas/canvas_items.h"
#include "canvas/canvas_mouse.h"
#include "canvas/page_rebuild.h"
#include "canvas/page_view.h"
#include "canvas/screen_geometry.h"
#include "canvas/web_fonts.h"
#include "canvas/zoom_grid.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;
using namespace vellumo;

namespace {

constexpr int kDraggedSlot = 20;  // a text box in the middle of the overlapping stack

struct FullPageView {
    QTemporaryDir pictures;
    PageDocument doc;
    RunState run;
    CanvasModel model = NewCanvasModel(15);
    PageView view{doc, run, model};
    QImage screen;

    FullPageView()
    {
        bench::MakeFullPage(doc, run);
        bench::WritePictures(doc, pictures);
        doc.GridSize = 10;
        doc.MarginsVisible = kTrue;
        doc.MarginLeft = 10;
        doc.MarginTop = 10;
        run.ZoomFactor = 1.5F;
        ResetCanvas(doc, run, model);
        ApplyZoom(doc, run, model, view.PictureLoader());
        RebuildPageView(doc, run, model, QString(), view.PictureLoader());
        LayoutGrid(doc, run, model);
        view.ShowChanges();
        screen = QImage(view.size(), QImage::Format_RGB32);
        view.render(&screen);  // lays out every label and stretches every picture once
        ClearDamage(model);
    }

    CanvasPoint DraggedBoxCentre() const
    {
        const TwipRect& frame = model.ImgText[kDraggedSlot].Rect;
        return {frame.Left + frame.Width / 2, frame.Top + frame.Height / 2};
    }

    // Paints what the last step damaged, as the widget's repaint does.
    void RepaintDamage()
    {
        const QRegion damage = DamageRegion(model.Damage, view.rect());
        ClearDamage(model);
        view.render(&screen, damage.boundingRect().topLeft(), damage);
    }
};

// Made on first use, after the application object; gone before it.
std::unique_ptr<FullPageView> fullPage;

FullPageView& Page()
{
    if (!fullPage) {
        fullPage = std::make_unique<FullPageView>();
    }
    return *fullPage;
}

// The pointer goes back and forth by 7 screen pixels, so the box stays where it is overall.
void DragSteps(benchmark::State& state, CanvasPoint press, CanvasPoint step)
{
    FullPageView& page = Page();
    const MouseButtons left = ButtonMask(MouseButton::Left);
    CanvasMousePress(page.doc, page.run, page.model, press, MouseButton::Left);
    page.RepaintDamage();
    int sign = 1;
    for (auto _ : state) {
        const CanvasPoint to{press.X + sign * step.X, press.Y + sign * step.Y};
        CanvasMouseMove(page.doc, page.run, page.model, to, left);
        page.RepaintDamage();
        sign = -sign;
    }
    CanvasMouseRelease(page.doc, page.run, page.model, press, MouseButton::Left, 0);
    page.RepaintDamage();
}

void BM_DragStepMoveTextBox(benchmark::State& state)
{
    DragSteps(state, Page().DraggedBoxCentre(),
              {7 * kTwipsPerScreenPixel, 7 * kTwipsPerScreenPixel});
}
BENCHMARK(BM_DragStepMoveTextBox)->Unit(benchmark::kMicrosecond);

// A width drag lays the dragged label's text out again at every step.
void BM_DragStepResizeTextBox(benchmark::State& state)
{
    const TwipRect& frame = Page().model.ImgText[kDraggedSlot].Rect;
    const CanvasPoint rightBand{frame.Left + frame.Width - 30, frame.Top + frame.Height / 2};
    DragSteps(state, rightBand, {7 * kTwipsPerScreenPixel, 0});
}
BENCHMARK(BM_DragStepResizeTextBox)->Unit(benchmark::kMicrosecond);

void BM_FullRepaint(benchmark::State& state)
{
    FullPageView& page = Page();
    for (auto _ : state) {
        page.view.render(&page.screen);
    }
}
BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    return vellumo::bench::RunWidgetBenchmarks(argc, argv, [] { fullPage.reset(); });
}
