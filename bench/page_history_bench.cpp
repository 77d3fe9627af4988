// Undo on a full page (50 text boxes with 4 KB stories, 50 pictures) at 150 %: recording a step
// should take under 1 ms and 1 MB; undoing or redoing one, with the canvas shown anew and the
// page view painted, within one 60 Hz frame (16 ms).
#include "bench_pictures.h"
#include "full_page.h"
#include "widget_bench_main.h"

#include "canvas/box_creation.h"
#include "canvas/page_rebuild.h"
#include "canvas/page_view.h"
#include "canvas/zoom_grid.h"
#include "model/page_history.h"

#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <memory>

using namespace vellumo;

namespace {

constexpr int kMovedSlot = 20;

struct FullPageUndo {
    QTemporaryDir pictures;
    PageDocument doc;
    RunState run;
    CanvasModel model = NewCanvasModel(15);
    PageView view{doc, run, model};
    QImage screen;
    PageHistory history;

    FullPageUndo()
    {
        bench::MakeFullPage(doc, run);
        bench::WritePictures(doc, pictures);
        run.ZoomFactor = 1.5F;
        ResetCanvas(doc, run, model);
        ApplyZoom(doc, run, model, view.PictureLoader());
        RebuildPageView(doc, run, model, QString(), view.PictureLoader());
        view.ShowChanges();
        screen = QImage(view.size(), QImage::Format_RGB32);
        view.render(&screen);
        history.Reset(doc);
    }
};

std::unique_ptr<FullPageUndo> fullPage;

FullPageUndo& Page()
{
    if (!fullPage) {
        fullPage = std::make_unique<FullPageUndo>();
    }
    return *fullPage;
}

// One nudge of a box and its step; the memory the history holds afterwards is reported per step.
void BM_RecordStep(benchmark::State& state)
{
    FullPageUndo& page = Page();
    page.history.Reset(page.doc);
    const std::size_t before = mallinfo2().uordblks;
    std::int64_t steps = 0;
    for (auto _ : state) {
        page.doc.TextItems[kMovedSlot].Left ^= 1;
        page.history.Record(page.doc);
        ++steps;
    }
    const std::size_t after = mallinfo2().uordblks;
    const std::int64_t kept = std::min<std::int64_t>(steps, PageHistory::kDefaultLimit);
    state.counters["bytes_per_step"] =
        static_cast<double>(after > before ? after - before : 0) / static_cast<double>(kept);
}
BENCHMARK(BM_RecordStep)->Unit(benchmark::kMicrosecond);

// Undo and redo in turn, each with the whole canvas shown anew and the page view painted.
void BM_UndoRedoWithCanvas(benchmark::State& state)
{
    FullPageUndo& page = Page();
    page.history.Reset(page.doc);
    page.doc.TextItems[kMovedSlot].Left += 40;
    page.history.Record(page.doc);
    bool undo = true;
    for (auto _ : state) {
        if (undo) {
            page.history.Undo(page.doc);
        } else {
            page.history.Redo(page.doc);
        }
        ShowDocumentOnCanvas(page.doc, page.run, page.model, QString(), page.view.PictureLoader());
        page.view.ShowChanges();
        page.view.render(&page.screen);
        undo = !undo;
    }
}
BENCHMARK(BM_UndoRedoWithCanvas)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return vellumo::bench::RunWidgetBenchmarks(argc, argv, [] { fullPage.reset(); });
}
