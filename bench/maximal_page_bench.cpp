// The desktop program on a maximal page: 50 text boxes with 1 MB stories and 50 pictures (a
// project of about 52 MB), read from the command line. Budgets: the window never waits more
// than 16 ms for a recovery copy, and an undo or redo of a one-box change takes within 50 ms.
#include "bench_pictures.h"
#include "full_page.h"
#include "widget_bench_main.h"

#include "app/desktop_program.h"
#include "app/frm_mdi.h"
#include "app/main_menus.h"
#include "app/page_undo.h"
#include "app/recovery_keeper.h"
#include "common/message_box.h"
#include "common/waits.h"
#include "model/content_form.h"
#include "project/project_writer.h"
#include "project/recovery_file.h"

#include <QAction>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <climits>
#include <memory>

using namespace Qt::Literals::StringLiterals;
using namespace vellumo;

namespace {

constexpr int kStoryBytes = 1024 * 1024;
constexpr int kMovedSlot = 20;

void HandlePending()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

struct MaximalProgram {
    QTemporaryDir folder;
    std::unique_ptr<DesktopProgram> program;

    MaximalProgram()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
        SetWaitScaleForTests(0);
        SetMessageHandlerForTests([](const QString&, const QString&, MessageIcon) {});
        PageDocument doc;
        RunState run;
        bench::MakeFullPage(doc, run);
        for (int i = 0; i < kSlotCount; ++i) {
            doc.TextItems[i].Content = bench::MakeStory(kStoryBytes, i);
            doc.TextItems[i].ContentForFile = StoryToFileForm(doc.TextItems[i].Content);
        }
        bench::WritePictures(doc, folder);
        const QString project = folder.filePath(u"maximal.vel4"_s);
        SaveProjectFile(doc, project);
        QDir().mkpath(folder.filePath(u"program"_s));
        program = std::make_unique<DesktopProgram>(
            ProgramFolders{folder.filePath(u"program"_s), folder.filePath(u"data"_s)});
        program->Start(project);
        HandlePending();
        // Copies are written when the benchmark says so, never by the timer in between.
        Window().Recovery().SetDelaysForTests(INT_MAX / 2, INT_MAX / 2);
    }

    FrmMDI& Window() { return program->MainWindow(); }
    PageDocument& Doc() { return program->Context().Doc; }
};

std::unique_ptr<MaximalProgram> maximal;

MaximalProgram& Program()
{
    if (!maximal) {
        maximal = std::make_unique<MaximalProgram>();
    }
    return *maximal;
}

// What the window does for one recovery copy: from the moment it is due until the window is
// free again (the write itself goes on elsewhere and is waited for outside the timing).
void BM_RecoveryCopyWindowWait(benchmark::State& state)
{
    MaximalProgram& page = Program();
    RecoveryKeeper& keeper = page.Window().Recovery();
    for (auto _ : state) {
        page.Doc().TextItems[kMovedSlot].Left ^= 1;
        keeper.PageChanged();
        keeper.WriteNow();
        state.PauseTiming();
        keeper.WaitForFiles();
        HandlePending();
        state.ResumeTiming();
    }
}
// Each iteration also waits, untimed, for the write: a fixed count keeps the run short.
BENCHMARK(BM_RecoveryCopyWindowWait)->Unit(benchmark::kMillisecond)->Iterations(10);

// The whole copy, serialised and written (what the window used to wait for on every copy).
void BM_RecoveryCopyWholeWrite(benchmark::State& state)
{
    MaximalProgram& page = Program();
    RecoveryCopy copy = RecoveryCopyIn(page.folder.filePath(u"copies"_s));
    for (auto _ : state) {
        benchmark::DoNotOptimize(WriteRecoveryCopy(page.Doc(), copy).Ok());
    }
}
BENCHMARK(BM_RecoveryCopyWholeWrite)->Unit(benchmark::kMillisecond)->Iterations(5);

// The end of a user action that moved one box: the step recorded.
void BM_RecordOneBoxStep(benchmark::State& state)
{
    MaximalProgram& page = Program();
    for (auto _ : state) {
        page.Doc().TextItems[kMovedSlot].Left ^= 1;
        page.Window().Undo().RecordNow();
    }
}
BENCHMARK(BM_RecordOneBoxStep)->Unit(benchmark::kMillisecond)->Iterations(50);

// Undo and redo in turn of a one-box step, through the Edit entries, with everything that
// follows them until the window is idle again (canvas, dialogs, painting).
void BM_UndoRedoOneBoxStep(benchmark::State& state)
{
    MaximalProgram& page = Program();
    page.Doc().TextItems[kMovedSlot].Left += 40;
    page.Window().Undo().RecordNow();
    const MainMenus& menus = page.Window().Menus();
    bool undo = true;
    for (auto _ : state) {
        (undo ? menus.Undo : menus.Redo)->trigger();
        HandlePending();
        undo = !undo;
    }
}
BENCHMARK(BM_UndoRedoOneBoxStep)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv)
{
    return vellumo::bench::RunWidgetBenchmarks(argc, argv, [] { maximal.reset(); });
}
