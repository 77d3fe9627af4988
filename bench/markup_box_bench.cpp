// The text editor's markup box as a person meets it, in the real editor window: a keystroke in
// the middle of a highlighted story, a caret blink, a paste, and the processor time of an idle
// second, for stories of 200 KB and 2 MB with short lines and as one long paragraph (minified
// markup pasted from elsewhere). Budgets: a keystroke within 16 ms at 200 KB and within 50 ms at
// 2 MB, a 2 MB paste within 2 s, and an idle editor using next to no processor time.
#include "full_page.h"
#include "widget_bench_main.h"

#include "canvas/canvas_model.h"
#include "common/app_context.h"
#include "story/frm_story.h"
#include "story/story_services.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QEventLoop>
#include <QImage>
#include <QKeyEvent>
#include <QTextEdit>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>

using namespace Qt::Literals::StringLiterals;
using namespace vellumo;

namespace {

// Arguments: the story's size in KB, and 0 for short lines or 1 for one paragraph.
QString StoryOf(const benchmark::State& state)
{
    QString story = bench::MakeStory(static_cast<int>(state.range(0)) * 1024, 0);
    if (state.range(1) == 1) {
        story.remove(u"\r\n"_s);
    }
    return story;
}

// The editor window with its page, as the program opens it on a box's story.
struct Editor {
    PageDocument Doc;
    RunState Run;
    CanvasModel Canvas = NewCanvasModel(15);
    AppContext App{Doc, Run, Canvas, QString(), QString()};
    std::unique_ptr<FrmStory> Window = std::make_unique<FrmStory>(App);

    QTextEdit& Box() const { return Window->Markup(); }

    explicit Editor(const QString& story)
    {
        Window->resize(493, 700);
        Window->show();
        SetMarkupText(Box(), story);
        TagHighlight(Box());
        Box().setFocus();
        Settle();
    }

    // Whatever layout is still pending, as the event loop would finish it.
    void Settle() const
    {
        Box().document()->documentLayout()->documentSize();
        QCoreApplication::processEvents();
    }

    void PutCaret(int position) const
    {
        QTextCursor caret = Box().textCursor();
        caret.setPosition(position);
        Box().setTextCursor(caret);
        Box().ensureCursorVisible();
        Settle();
    }
};

double ProcessSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// One key in the middle of the story, as the keyboard sends it, with the layout and the repaint
// it causes. Typing and Backspace alternate so the text stays the same size.
void BM_EditorKeystroke(benchmark::State& state)
{
    Editor editor(StoryOf(state));
    editor.PutCaret(editor.Box().document()->characterCount() / 2);
    QImage screen(editor.Box().viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    bool type = true;
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, type ? Qt::Key_A : Qt::Key_Backspace, Qt::NoModifier,
                        type ? u"a"_s : QString());
        QCoreApplication::sendEvent(&editor.Box(), &press);
        editor.Box().document()->documentLayout()->documentSize();
        editor.Box().viewport()->render(&screen);
        type = !type;
    }
}

// What a caret blink costs: the box repaints the caret's rectangle.
void BM_EditorCaretBlink(benchmark::State& state)
{
    Editor editor(StoryOf(state));
    editor.PutCaret(editor.Box().document()->characterCount() / 2);
    QWidget& viewport = *editor.Box().viewport();
    for (auto _ : state) {
        viewport.repaint(editor.Box().cursorRect().adjusted(-2, -2, 2, 2));
    }
}

// The processor time of one second with the editor left alone, caret blinking, as a share of
// that second.
void BM_EditorIdleSecond(benchmark::State& state)
{
    Editor editor(StoryOf(state));
    editor.PutCaret(editor.Box().document()->characterCount() / 2);
    double busy = 0.0;
    for (auto _ : state) {
        const double start = ProcessSeconds();
        QEventLoop second;
        QTimer::singleShot(1000, &second, &QEventLoop::quit);
        second.exec();
        busy += ProcessSeconds() - start;
    }
    state.counters["busy_share"] = busy / static_cast<double>(state.iterations());
}

// Paste of the whole story into the empty editor: the text in, highlighted, laid out, painted.
void BM_EditorPaste(benchmark::State& state)
{
    const QString story = StoryOf(state);
    Editor editor(QString{});
    QImage screen(editor.Box().viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    QApplication::clipboard()->setText(story);
    for (auto _ : state) {
        state.PauseTiming();
        SetMarkupText(editor.Box(), QString{});
        editor.Settle();
        state.ResumeTiming();
        StoryPaste(editor.App, editor.Box());
        editor.Box().document()->documentLayout()->documentSize();
        editor.Box().viewport()->render(&screen);
    }
}

void StorySizes(benchmark::internal::Benchmark* bench)
{
    bench->ArgNames({"kb", "one_paragraph"});
    for (const int kb : {200, 2048}) {
        for (const int oneParagraph : {0, 1}) {
            bench->Args({kb, oneParagraph});
        }
    }
}

BENCHMARK(BM_EditorKeystroke)->Apply(StorySizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditorCaretBlink)->Apply(StorySizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditorIdleSecond)->Apply(StorySizes)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditorPaste)->Apply(StorySizes)->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return vellumo::bench::RunWidgetBenchmarks(argc, argv);
}
