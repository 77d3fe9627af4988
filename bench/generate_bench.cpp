// Generating the style sheet and page of a full page, beside a memcpy of as many bytes; the
// modern page beside the classic one, as texts and as the bytes of the files.
#include "full_page.h"

#include "generate/modern_page.h"
#include "generate/output_files.h"
#include "generate/page_html.h"
#include "generate/style_sheet.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

using namespace vellumo;

namespace {

struct FullPage {
    PageDocument doc;
    RunState run;
    FullPage() { bench::MakeFullPage(doc, run); }
};

const FullPage& Page()
{
    static const FullPage page;
    return page;
}

// Bytes of the page file one generation produces (one byte per character in Windows-1252).
qsizetype GeneratedBytes()
{
    RunState run = Page().run;
    run.StyleSheetText = BuildStyleSheet(Page().doc, run);
    return BuildPageHtml(Page().doc, run, HtmlPurpose::Save).size();
}

void BM_GenerateStyleSheetAndPage(benchmark::State& state)
{
    RunState run = Page().run;
    for (auto _ : state) {
        run.StyleSheetText = BuildStyleSheet(Page().doc, run);
        run.PageHtmlText = BuildPageHtml(Page().doc, run, HtmlPurpose::Save);
        benchmark::DoNotOptimize(run.PageHtmlText.constData());
    }
    state.SetBytesProcessed(state.iterations() * GeneratedBytes());
}
BENCHMARK(BM_GenerateStyleSheetAndPage)->Unit(benchmark::kMicrosecond);

void BM_GenerateModernStyleSheetAndPage(benchmark::State& state)
{
    RunState run = Page().run;
    for (auto _ : state) {
        run.StyleSheetText = BuildStyleSheet(Page().doc, run);
        run.PageHtmlText = BuildModernPageHtml(Page().doc, run, HtmlPurpose::Save);
        benchmark::DoNotOptimize(run.PageHtmlText.constData());
    }
}
BENCHMARK(BM_GenerateModernStyleSheetAndPage)->Unit(benchmark::kMicrosecond);

// Everything Save HTML does before writing: the texts and the file's bytes.
void PageOutputOf(benchmark::State& state, Flag modern)
{
    RunState run = Page().run;
    run.ModernPage = modern;
    for (auto _ : state) {
        const PageOutput output = GeneratePageOutput(Page().doc, run, HtmlPurpose::Save, false);
        benchmark::DoNotOptimize(output.PageBytes.constData());
    }
}

void BM_ClassicPageOutput(benchmark::State& state)
{
    PageOutputOf(state, kFalse);
}
BENCHMARK(BM_ClassicPageOutput)->Unit(benchmark::kMicrosecond);

void BM_ModernPageOutput(benchmark::State& state)
{
    PageOutputOf(state, kTrue);
}
BENCHMARK(BM_ModernPageOutput)->Unit(benchmark::kMicrosecond);

void BM_MemcpySameBytes(benchmark::State& state)
{
    const auto bytes = static_cast<std::size_t>(GeneratedBytes());
    std::vector<char> source(bytes, 'x');
    std::vector<char> target(bytes);
    for (auto _ : state) {
        std::memcpy(target.data(), source.data(), bytes);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_MemcpySameBytes)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
