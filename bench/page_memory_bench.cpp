// Memory of opening a page with one large story: reading the project file into the page
// document, then the whole of the program's Open (the read and the canvas rebuilt from it, label
// text included), each followed by New (the page and the canvas reset and freed memory given
// back). Reported as counters: the peak over what the process held before, as a multiple of the
// file's size, and what is still held after New.
//
//   build/bin/page_memory_bench --write_project=FILE --story_mb=N
// writes such a project file and exits, for measuring the exporter with /usr/bin/time -v.
#include "full_page.h"

#include "canvas/box_creation.h"
#include "canvas/canvas_model.h"
#include "canvas/page_rebuild.h"
#include "canvas/zoom_grid.h"
#include "io/free_memory.h"
#include "model/page_rules.h"
#include "project/project_reader.h"
#include "project/project_writer.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>

using namespace Qt::Literals::StringLiterals;
using namespace vellumo;

namespace {

constexpr qint64 kMegabyte = 1 << 20;
const QString kProgramFolder = u"/opt/vellumo"_s;

// Resident and peak resident memory of this process, in bytes.
struct Resident {
    qint64 Now = 0;
    qint64 Peak = 0;
};

Resident ReadResident()
{
    Resident r;
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return r;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        const auto kilobytes = [&line] { return line.mid(6).trimmed().split(' ')[0].toLongLong(); };
        if (line.startsWith("VmRSS:")) {
            r.Now = kilobytes() * 1024;
        } else if (line.startsWith("VmHWM:")) {
            r.Peak = kilobytes() * 1024;
        }
    }
    return r;
}

// Starts a new peak from the memory held now.
bool ResetPeak()
{
    QFile clearRefs(u"/proc/self/clear_refs"_s);
    return clearRefs.open(QIODevice::WriteOnly) && clearRefs.write("5") == 1;
}

// A page with one text box whose story is `megabytes` of realistic markup.
QByteArray StoryProjectBytes(int megabytes)
{
    PageDocument doc;
    RunState run;
    ResetPage(doc, run);
    TextItem& box = doc.TextItems[0];
    box.Top = 20;
    box.Left = 20;
    box.Width = 400;
    box.Height = 300;
    box.Content = bench::MakeStory(megabytes * static_cast<int>(kMegabyte), 0);
    return ProjectFileBytes(doc);
}

// The project file of each story size, written once.
const QString& StoryProjectFile(int megabytes)
{
    static QTemporaryDir dir;
    static std::map<int, QString> files;
    QString& path = files[megabytes];
    if (path.isEmpty()) {
        path = dir.filePath(u"story%1.vel4"_s.arg(megabytes));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(StoryProjectBytes(megabytes)) < 0) {
            path.clear();
        }
    }
    return path;
}

// The page document and the canvas of the program, on a new page.
struct Program {
    PageDocument Doc;
    RunState Run;
    CanvasModel Canvas = NewCanvasModel(15);

    Program()
    {
        Run.ZoomFactor = 1.0F;
        New();
        ApplyZoom(Doc, Run, Canvas, NoPictures());
    }
    void New()
    {
        ResetPage(Doc, Run);
        ResetCanvas(Doc, Run, Canvas);
        ReturnFreeMemoryToSystem();
    }
    static PictureProbe NoPictures()
    {
        return [](const QString&) { return false; };
    }
};

// Runs `open` on a new page once per iteration and reports its peak memory and what New leaves.
template <typename Open> void MeasureOpen(benchmark::State& state, Open open)
{
    const QString& path = StoryProjectFile(static_cast<int>(state.range(0)));
    if (path.isEmpty() || !ResetPeak()) {
        state.SkipWithError("cannot write the project file or measure the peak");
        return;
    }
    const double fileSize = static_cast<double>(QFileInfo(path).size());
    Program program;
    double peak = 0;
    double afterNew = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const Resident before = ReadResident();
        ResetPeak();
        state.ResumeTiming();
        if (!open(program, path)) {
            state.SkipWithError("read failed");
        }
        state.PauseTiming();
        const Resident opened = ReadResident();
        program.New();
        const Resident after = ReadResident();
        peak = std::max(peak, static_cast<double>(opened.Peak - before.Now));
        afterNew = std::max(afterNew, static_cast<double>(after.Now - before.Now));
        state.ResumeTiming();
    }
    state.counters["file_MB"] = fileSize / kMegabyte;
    state.counters["peak_x_file"] = peak / fileSize;
    state.counters["held_after_New_MB"] = afterNew / kMegabyte;
}

void BM_ReadProject(benchmark::State& state)
{
    MeasureOpen(state, [](Program& p, const QString& path) {
        return ReadProjectFile(p.Doc, p.Run, path, kProgramFolder).Accepted;
    });
}
BENCHMARK(BM_ReadProject)->Arg(16)->Arg(50)->Iterations(3)->Unit(benchmark::kMillisecond);

// What the program's Open does: the read, then the canvas with the label text of every box.
void BM_OpenProject(benchmark::State& state)
{
    MeasureOpen(state, [](Program& p, const QString& path) {
        const bool accepted = ReadProjectFile(p.Doc, p.Run, path, kProgramFolder).Accepted;
        RebuildPageView(p.Doc, p.Run, p.Canvas, kProgramFolder, Program::NoPictures());
        return accepted;
    });
}
BENCHMARK(BM_OpenProject)->Arg(16)->Arg(50)->Iterations(3)->Unit(benchmark::kMillisecond);

// --write_project=FILE --story_mb=N: writes the project file and returns true.
bool WriteProjectIfAsked(int argc, char** argv, int& status)
{
    QString path;
    int megabytes = 50;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg.startsWith("--write_project=")) {
            path = QString::fromLocal8Bit(arg.mid(16));
        } else if (arg.startsWith("--story_mb=")) {
            megabytes = arg.mid(11).toInt();
        }
    }
    if (path.isEmpty()) {
        return false;
    }
    QFile file(path);
    status =
        file.open(QIODevice::WriteOnly) && file.write(StoryProjectBytes(megabytes)) >= 0 ? 0 : 1;
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (int status = 0; WriteProjectIfAsked(argc, argv, status)) {
        return status;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
