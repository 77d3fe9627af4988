// The page view with rendered text on, on a full page (50 text boxes with 2 KB stories, 50
// pictures, half of them PNG) at 150 %: a repaint with every box already drawn should take
// under 8 ms; a change to one box (its story or a property) drawn again under 2 ms.
#include "bench_pictures.h"
#include "full_page.h"
#include "widget_bench_main.h"

#include "canvas/box_creation.h"
#include "canvas/canvas_items.h"
#include "canvas/page_rebuild.h"
#include "canvas/page_view.h"
#include "canvas/screen_geometry.h"
#include "canvas/zoom_grid.h"

#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;
using namespace vellumo;

namespace {

constexpr int kChangedSlot = 20;

struct RenderedPageView {
    QTemporaryDir pictures;
    PageDocument doc;
    RunState run;
    CanvasModel model = NewCanvasModel(15);
    PageView view{doc, run, model};
    QImage screen;

    RenderedPageView()
    {
        bench::MakeFullPage(doc, run);
        bench::WritePictures(doc, pictures);
        for (int i = 0; i < kSlotCount; ++i) {
            doc.TextItems[i].Content = bench::MakeStory(2048, i);
            if (i % 2 == 1) {
                ImageItem& image = doc.ImageItems[i];
                image.ImageFile = pictures.filePath(u"photo%1.png"_s.arg(i));
                QImage(image.ImageFile.chopped(3) + u"jpg"_s).save(image.ImageFile);
            }
        }
        run.ZoomFactor = 1.5F;
        ResetCanvas(doc, run, model);
        ApplyZoom(doc, run, model, view.PictureLoader());
        RebuildPageView(doc, run, model, QString(), view.PictureLoader());
        view.SetRenderedText(true);
        view.ShowChanges();
        screen = QImage(view.size(), QImage::Format_RGB32);
        view.render(&screen);  // draws every box and reads every picture once
        ClearDamage(model);
    }

    void RepaintBox(int slot)
    {
        const QRect box = ScreenRect(model.ImgText[slot].Rect);
        view.render(&screen, box.topLeft(), QRegion(box));
    }
};

std::unique_ptr<RenderedPageView> renderedPage;

RenderedPageView& Page()
{
    if (!renderedPage) {
        renderedPage = std::make_unique<RenderedPageView>();
    }
    return *renderedPage;
}

void BM_RenderedFullRepaint(benchmark::State& state)
{
    RenderedPageView& page = Page();
    for (auto _ : state) {
        page.view.render(&page.screen);
    }
}
BENCHMARK(BM_RenderedFullRepaint)->Unit(benchmark::kMicrosecond);

// Every box laid out and drawn from nothing, as after switching the option on or a zoom.
void BM_RenderedFirstPaint(benchmark::State& state)
{
    RenderedPageView& page = Page();
    for (auto _ : state) {
        page.view.ForgetLaidOutText();
        page.view.render(&page.screen);
    }
}
BENCHMARK(BM_RenderedFirstPaint)->Unit(benchmark::kMillisecond);

// Place Text: the box's story changes and the box is painted again.
void BM_RenderedStoryChanged(benchmark::State& state)
{
    RenderedPageView& page = Page();
    TextItem& item = page.doc.TextItems[kChangedSlot];
    const QString story = item.Content;
    const QString changed = story + u" <b>more</b>"_s;
    bool flip = false;
    for (auto _ : state) {
        item.Content = flip ? story : changed;
        flip = !flip;
        page.RepaintBox(kChangedSlot);
    }
    item.Content = story;
}
BENCHMARK(BM_RenderedStoryChanged)->Unit(benchmark::kMicrosecond);

// A property step: the line spacing goes up and down by one.
void BM_RenderedPropertyStep(benchmark::State& state)
{
    RenderedPageView& page = Page();
    TextItem& item = page.doc.TextItems[kChangedSlot];
    const std::int16_t spacing = item.LineSpacing;
    bool flip = false;
    for (auto _ : state) {
        item.LineSpacing = std::int16_t(flip ? spacing : spacing + 1);
        flip = !flip;
        page.RepaintBox(kChangedSlot);
    }
    item.LineSpacing = spacing;
}
BENCHMARK(BM_RenderedPropertyStep)->Unit(benchmark::kMicrosecond);

// The same change with the whole view painted again, as the view does after every change.
void BM_RenderedChangeAndFullRepaint(benchmark::State& state)
{
    RenderedPageView& page = Page();
    TextItem& item = page.doc.TextItems[kChangedSlot];
    const std::int16_t spacing = item.LineSpacing;
    bool flip = false;
    for (auto _ : state) {
        item.LineSpacing = std::int16_t(flip ? spacing : spacing + 1);
        flip = !flip;
        page.view.render(&page.screen);
    }
    item.LineSpacing = spacing;
}
BENCHMARK(BM_RenderedChangeAndFullRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    return vellumo::bench::RunWidgetBenchmarks(argc, argv, [] { renderedPage.reset(); });
}
