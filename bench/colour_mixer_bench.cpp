// The colour mixer on a full page: painting its palette picture and the hover preview of the
// colour under the pointer should each take under 8 ms; a slider step reaching the document
// and the repainted mixer is measured beside them.
#include "full_page.h"
#include "widget_bench_main.h"

#include "canvas/canvas_model.h"
#include "common/app_context.h"
#include "dialogs/frm_color.h"
#include "dialogs/frm_color_palette.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QScrollBar>

#include <benchmark/benchmark.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;
using namespace vellumo;

namespace {

struct OpenMixer {
    PageDocument doc;
    RunState run;
    CanvasModel model = NewCanvasModel(15);
    AppContext app{doc, run, model, QString(), QString()};
    std::unique_ptr<FrmColor> mixer;
    QWidget* palette = nullptr;
    QWidget* sample = nullptr;

    OpenMixer()
    {
        bench::MakeFullPage(doc, run);
        run.ColourTarget = 18;
        mixer = std::make_unique<FrmColor>(app);
        mixer->MixSuspend = true;
        mixer->show();
        palette = mixer->findChild<QWidget*>(u"PicturePaletted"_s);
        sample = mixer->findChild<QWidget*>(u"PicColor"_s);
    }
};

std::unique_ptr<OpenMixer> openMixer;

OpenMixer& Mixer()
{
    if (!openMixer) {
        openMixer = std::make_unique<OpenMixer>();
    }
    return *openMixer;
}

// The pixels of the picture, computed once when the first mixer paints it.
void BM_PalettePictureBuild(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(BuildPalettePicture());
    }
}
BENCHMARK(BM_PalettePictureBuild)->Unit(benchmark::kMicrosecond);

void BM_PalettePicturePaint(benchmark::State& state)
{
    OpenMixer& open = Mixer();
    QImage screen(open.palette->size(), QImage::Format_RGB32);
    for (auto _ : state) {
        open.palette->render(&screen);
    }
}
BENCHMARK(BM_PalettePicturePaint)->Unit(benchmark::kMicrosecond);

// One pointer move over the palette: the preview takes the pixel's colour and the sample with
// the preview over its left half is painted.
void BM_HoverPreview(benchmark::State& state)
{
    OpenMixer& open = Mixer();
    QImage screen(open.sample->size(), QImage::Format_RGB32);
    int step = 0;
    for (auto _ : state) {
        const QPointF at(step % 90, (step * 7) % 280);
        QMouseEvent move(QEvent::MouseMove, at, open.palette->mapToGlobal(at), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(open.palette, &move);
        open.sample->render(&screen);
        ++step;
    }
}
BENCHMARK(BM_HoverPreview)->Unit(benchmark::kMicrosecond);

// A slider step: the colour written into the document, labels and sample updated, and the
// whole mixer painted.
void BM_SliderStepWholeMixer(benchmark::State& state)
{
    OpenMixer& open = Mixer();
    QImage screen(open.mixer->size(), QImage::Format_RGB32);
    int value = 0;
    for (auto _ : state) {
        value = (value + 1) % 256;
        open.mixer->HSRed->setValue(value);
        open.mixer->render(&screen);
    }
}
BENCHMARK(BM_SliderStepWholeMixer)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    return vellumo::bench::RunWidgetBenchmarks(argc, argv, [] { openMixer.reset(); });
}
