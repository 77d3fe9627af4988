// Several boxes at once on a full page (50 text boxes with 4 KB stories, 50 pictures) at 150 %:
// an Arrange command on 50 boxes with the canvas shown anew and repainted should take under
// 16 ms; the smart-guide search of one mouse move among 100 boxes under 1 ms; a rubber band
// step over 100 boxes, with its repaint, within a frame.
#include "bench_pictures.h"
#include "full_page.h"
#include "widget_bench_main.h"

#include "canvas/arrange.h"
#include "canvas/box_creation.h"
#include "canvas/canvas_items.h"
#include "canvas/group_gestures.h"
#include "canvas/page_rebuild.h"
#include "canvas/page_view.h"
#include "canvas/screen_geometry.h"
#include "canvas/selection.h"
#include "canvas/smart_guides.h"
#include "canvas/zoom_grid.h"

#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace vellumo;

namespace {

struct FullPageView {
    QTemporaryDir pictures;
    PageDocument doc;
    RunState run;
    CanvasModel model = NewCanvasModel(15);
    PageView view{doc, run, model};
    QImage screen;
    std::vector<BoxRef> textBoxes;  // the 50 text boxes, slot 0 the key box

    FullPageView()
    {
        bench::MakeFullPage(doc, run);
        bench::WritePictures(doc, pictures);
        run.ZoomFactor = 1.5F;
        ResetCanvas(doc, run, model);
        ApplyZoom(doc, run, model, view.PictureLoader());
        RebuildPageView(doc, run, model, QString(), view.PictureLoader());
        view.ShowChanges();
        screen = QImage(view.size(), QImage::Format_RGB32);
        view.render(&screen);  // lays out every label and stretches every picture once
        ClearDamage(model);
        for (int i = 0; i < kSlotCount; ++i) {
            textBoxes.push_back({false, i});
        }
        run.TextActive = kTrue;
        run.TxtIndex = 0;
    }

    void RepaintDamage()
    {
        const QRegion damage = DamageRegion(model.Damage, view.rect());
        ClearDamage(model);
        view.render(&screen, damage.boundingRect().topLeft(), damage);
    }
};

std::unique_ptr<FullPageView> fullPage;

FullPageView& Page()
{
    if (!fullPage) {
        fullPage = std::make_unique<FullPageView>();
    }
    return *fullPage;
}

// What the Arrange menu does: the command, the page shown on the canvas, the repaint. Each
// round starts from the page as it was made, so every round moves the boxes.
void ArrangeAndRepaint(benchmark::State& state, ArrangeCommand command)
{
    FullPageView& page = Page();
    const PageDocument original = page.doc;
    for (auto _ : state) {
        state.PauseTiming();
        page.doc = original;
        state.ResumeTiming();
        const PageDocument before = page.doc;
        ArrangeBoxes(page.doc, page.textBoxes, command);
        ShowDocumentOnCanvas(page.doc, page.run, page.model, QString(), page.view.PictureLoader(),
                             &before);
        page.RepaintDamage();
    }
    page.doc = original;
}

void BM_AlignLeft50BoxesAndRepaint(benchmark::State& state)
{
    ArrangeAndRepaint(state, ArrangeCommand::AlignLeft);
}
BENCHMARK(BM_AlignLeft50BoxesAndRepaint)->Unit(benchmark::kMillisecond);

void BM_DistributeVertically50BoxesAndRepaint(benchmark::State& state)
{
    ArrangeAndRepaint(state, ArrangeCommand::DistributeVertically);
}
BENCHMARK(BM_DistributeVertically50BoxesAndRepaint)->Unit(benchmark::kMillisecond);

// One mouse move's search: the edges and centres of the 99 other boxes and the margins, and
// the nearest meeting of the dragged box with them.
void BM_GuideSearch100Boxes(benchmark::State& state)
{
    FullPageView& page = Page();
    const BoxRef dragged{false, 20};
    TwipRect rect = BoxItem(page.model, dragged).Rect;
    double step = 7 * kTwipsPerScreenPixel;
    for (auto _ : state) {
        rect.Left += step;
        step = -step;
        const GuideTargets targets = GuideTargetsFor(page.doc, page.run, page.model, {dragged});
        benchmark::DoNotOptimize(FindGuides(targets, rect, GuideFeatures{}));
    }
}
BENCHMARK(BM_GuideSearch100Boxes)->Unit(benchmark::kMicrosecond);

// A band across the whole page going back and forth by 7 screen pixels, repainted.
void BM_RubberBandStep100Boxes(benchmark::State& state)
{
    FullPageView& page = Page();
    StartRubberBand(page.model, {0, 0});
    const CanvasPoint corner{page.model.View.Width - 200, page.model.View.Height - 200};
    int sign = 1;
    for (auto _ : state) {
        DragRubberBand(page.model, {corner.X + sign * 105, corner.Y + sign * 105});
        page.RepaintDamage();
        sign = -sign;
    }
    page.model.RubberBand.reset();
    MarkAllDamaged(page.model);
    page.RepaintDamage();
}
BENCHMARK(BM_RubberBandStep100Boxes)->Unit(benchmark::kMicrosecond);

// The release of that band: the 100 boxes it touches selected, their markers repainted.
void BM_RubberBandRelease100Boxes(benchmark::State& state)
{
    FullPageView& page = Page();
    const TwipRect band{0, 0, page.model.View.Width, page.model.View.Height};
    for (auto _ : state) {
        SelectBoxes(page.model, BoxesTouching(page.doc, page.model, band));
        page.RepaintDamage();
    }
    ClearSelection(page.model);
    page.RepaintDamage();
}
BENCHMARK(BM_RubberBandRelease100Boxes)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    return vellumo::bench::RunWidgetBenchmarks(argc, argv, [] { fullPage.reset(); });
}
