// The markup box services on a 200 KB story: tag highlighting and find well under 100 ms,
// Place Text under 50 ms, and a keystroke in the highlighted box within one 60 Hz frame
// (16.7 ms), layout and repaint included.
#include "full_page.h"
#include "widget_bench_main.h"

#include "app/frm_mdi.h"
#include "canvas/box_creation.h"
#include "canvas/web_fonts.h"
#include "common/app_context.h"
#include "model/box_commands.h"
#include "model/page_rules.h"
#include "story/story_services.h"
#include "story/story_text.h"
#include "story/tag_highlight.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QTextEdit>

#include <benchmark/benchmark.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;
using namespace vellumo;

namespace {

constexpr int kStoryBytes = 200 * 1024;

// The realistic story of the other benchmarks: short lines, a tag every few words.
const QString& Story()
{
    static const QString story = bench::MakeStory(kStoryBytes, 0);
    return story;
}

// The same markup without a single line break: one paragraph of 200 KB, the hardest case for
// the box's layout.
const QString& OneLineStory()
{
    static const QString story = QString(Story()).remove(u"\r\n"_s);
    return story;
}

const QString& StoryOf(const benchmark::State& state)
{
    return state.range(0) == 0 ? Story() : OneLineStory();
}

// A markup box of the editor's size, shown, with everything laid out.
std::unique_ptr<QTextEdit> ShownBox(const QString& story, bool highlighted)
{
    auto markup = std::make_unique<QTextEdit>();
    markup->resize(493, 627);
    markup->show();
    SetMarkupText(*markup, story);
    if (highlighted) {
        TagHighlight(*markup);
    }
    markup->document()->documentLayout()->documentSize();
    QCoreApplication::processEvents();
    return markup;
}

// What the person sees after a change: the rest of the layout and a repaint of the box.
void LayOutAndPaint(QTextEdit& markup, QImage& screen)
{
    markup.document()->documentLayout()->documentSize();
    markup.viewport()->render(&screen);
}

void BM_TagHighlightRuns(benchmark::State& state)
{
    const QString& story = StoryOf(state);
    for (auto _ : state) {
        benchmark::DoNotOptimize(TagHighlightRuns(story));
    }
    state.SetBytesProcessed(state.iterations() * story.size());
}
BENCHMARK(BM_TagHighlightRuns)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_FindMissingText(benchmark::State& state)
{
    const QString& story = Story();
    for (auto _ : state) {
        benchmark::DoNotOptimize(FindInStory(story, u"Not In The Story"));
    }
}
BENCHMARK(BM_FindMissingText)->Unit(benchmark::kMillisecond);

// DoFind on the box: its text taken, searched, the last lines' word selected and shown.
void BM_DoFindInBox(benchmark::State& state)
{
    QString story = Story();
    story += u"\r\nNeedleAtTheEnd"_s;
    auto markup = ShownBox(story, true);
    PageDocument doc;
    RunState run;
    CanvasModel model = NewCanvasModel(15);
    AppContext app{doc, run, model, QString(), QString()};
    for (auto _ : state) {
        DoFind(app, *markup, u"needleattheend"_s);
    }
}
BENCHMARK(BM_DoFindInBox)->Unit(benchmark::kMillisecond);

// Loading the story plain black and laying it out, the box's own share of a double click on a
// box: the floor under the highlight that follows, which lays the text out again.
void BM_LoadStoryIntoBox(benchmark::State& state)
{
    auto markup = ShownBox(StoryOf(state), false);
    QImage screen(markup->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        SetMarkupText(*markup, StoryOf(state));
        LayOutAndPaint(*markup, screen);
    }
}
BENCHMARK(BM_LoadStoryIntoBox)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The first highlight after the story was loaded plain black, as after a double click on a
// box: the tags are painted blue, then the box is laid out and repainted.
void BM_TagHighlightLoadedBox(benchmark::State& state)
{
    auto markup = ShownBox(StoryOf(state), false);
    QImage screen(markup->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        state.PauseTiming();
        SetMarkupText(*markup, StoryOf(state));
        markup->document()->documentLayout()->documentSize();
        state.ResumeTiming();
        TagHighlight(*markup);
        LayOutAndPaint(*markup, screen);
    }
}
BENCHMARK(BM_TagHighlightLoadedBox)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// F11 after typing: only the typed characters change colour.
void BM_TagHighlightAgainAfterTyping(benchmark::State& state)
{
    auto markup = ShownBox(StoryOf(state), true);
    QImage screen(markup->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    QTextCursor caret = markup->textCursor();
    caret.setPosition(kStoryBytes / 2);
    markup->setTextCursor(caret);
    for (auto _ : state) {
        state.PauseTiming();
        markup->insertPlainText(u"<i>"_s);
        state.ResumeTiming();
        TagHighlight(*markup);
        LayOutAndPaint(*markup, screen);
    }
}
BENCHMARK(BM_TagHighlightAgainAfterTyping)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One keystroke in the middle of the highlighted story, as the box gets it from the keyboard,
// with the layout and the repaint it causes. Typing and Backspace alternate so the text stays
// the same size.
void BM_KeystrokeInHighlightedBox(benchmark::State& state)
{
    auto markup = ShownBox(StoryOf(state), true);
    markup->setFocus();
    QImage screen(markup->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    QTextCursor caret = markup->textCursor();
    caret.setPosition(kStoryBytes / 2);
    markup->setTextCursor(caret);
    markup->ensureCursorVisible();
    bool type = true;
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, type ? Qt::Key_A : Qt::Key_Backspace, Qt::NoModifier,
                        type ? u"a"_s : QString());
        QCoreApplication::sendEvent(markup.get(), &press);
        LayOutAndPaint(*markup, screen);
        type = !type;
    }
}
BENCHMARK(BM_KeystrokeInHighlightedBox)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Place Text of the whole 200 KB story into an auto-height box: the story stored, its file
// form, the label styled and converted, the height estimated and the canvas repainted.
void BM_PlaceText(benchmark::State& state)
{
    PageDocument doc;
    RunState run;
    CanvasModel model = NewCanvasModel(15);
    AppContext app{doc, run, model, QString(), QString()};
    ResetPageForStartup(doc, run);
    ResetCanvas(doc, run, model);
    FrmMDI window(app);
    window.resize(1000, 750);
    window.show();
    NewTextBox(app);
    doc.TextItems[run.TxtIndex].AutoHeight = static_cast<std::int16_t>(state.range(0));
    auto markup = ShownBox(Story(), true);
    for (auto _ : state) {
        PlaceText(app, *markup);
        QCoreApplication::processEvents();
    }
    CloseBoxWindows(app);
}
BENCHMARK(BM_PlaceText)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return vellumo::bench::RunWidgetBenchmarks(argc, argv);
}
