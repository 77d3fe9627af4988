// Writing and reading the project file of a full page, beside a plain write and read of the
// same bytes.
#include "full_page.h"

#include "io/program_folder.h"
#include "project/project_reader.h"
#include "project/project_writer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::Literals::StringLiterals;
using namespace vellumo;

namespace {

// Built once and shared by every benchmark below: the full page, its project file on disk, and the
// serialised bytes whose size sets each benchmark's bytes-per-second figure.
struct Fixture {
    PageDocument doc;
    RunState run;
    QTemporaryDir dir;
    QString path;
    QByteArray bytes;
    Fixture()
    {
        bench::MakeFullPage(doc, run);
        path = dir.filePath(u"full.vel4"_s);
        bytes = ProjectFileBytes(doc);
        // Written here so the read benchmarks find a file even if they run before BM_ProjectWrite.
        SaveProjectFile(doc, path);
    }
};

Fixture& Page()
{
    // A function-local static, so the temporary folder and its files last until the program exits.
    static Fixture fixture;
    return fixture;
}

void BM_ProjectWrite(benchmark::State& state)
{
    Fixture& page = Page();
    for (auto _ : state) {
        // Each iteration overwrites the same file that BM_ProjectRead and BM_PlainRead read.
        if (!SaveProjectFile(page.doc, page.path).Ok()) {
            state.SkipWithError("write failed");
        }
    }
    state.SetBytesProcessed(state.iterations() * page.bytes.size());
}
BENCHMARK(BM_ProjectWrite)->Unit(benchmark::kMicrosecond);

void BM_PlainWrite(benchmark::State& state)
{
    Fixture& page = Page();
    const QString path = page.dir.filePath(u"plain.bin"_s);
    for (auto _ : state) {
        // The file is opened and closed (by QFile's destructor) inside the loop, so both count in
        // the timing.
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(page.bytes);
    }
    state.SetBytesProcessed(state.iterations() * page.bytes.size());
}
BENCHMARK(BM_PlainWrite)->Unit(benchmark::kMicrosecond);

void BM_ProjectRead(benchmark::State& state)
{
    Fixture& page = Page();
    // Made outside the loop, so building them is not timed.
    PageDocument doc;
    RunState run;
    for (auto _ : state) {
        const ProjectReadResult result = ReadProjectFile(doc, run, page.path, u"/opt"_s);
        if (!result.Accepted) {
            state.SkipWithError("read failed");
        }
    }
    state.SetBytesProcessed(state.iterations() * page.bytes.size());
}
BENCHMARK(BM_ProjectRead)->Unit(benchmark::kMicrosecond);

void BM_PlainRead(benchmark::State& state)
{
    Fixture& page = Page();
    for (auto _ : state) {
        QFile file(page.path);
        file.open(QIODevice::ReadOnly);
        // Keeps the compiler from dropping the read as unused.
        benchmark::DoNotOptimize(file.readAll().constData());
    }
    state.SetBytesProcessed(state.iterations() * page.bytes.size());
}
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
