// The label text conversion must stay linear: a 1 MB story converts in well under 50 ms.
#include "full_page.h"
#include "story/label_text.h"

#include <benchmark/benchmark.h>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kMegabyte = 1 << 20;

void Convert(benchmark::State& state, const QString& story, int listMarkerKind)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(vellumo::MarkupToLabelText(story, listMarkerKind));
    }
    state.SetBytesProcessed(state.iterations() * story.size());
}

// Realistic markup: paragraphs, headings, lists, spans, links and CR LF line breaks.
void BM_LabelTextRealisticStory(benchmark::State& state)
{
    const QString story = vellumo::bench::MakeStory(static_cast<int>(state.range(0)), 0);
    Convert(state, story, 0);
}
BENCHMARK(BM_LabelTextRealisticStory)
    ->Arg(kMegabyte / 4)
    ->Arg(kMegabyte)
    ->Arg(4 * kMegabyte)
    ->Unit(benchmark::kMillisecond);

// The shapes that make a repeated search from the start quadratic: deletions that cascade
// ("</</p>p>" nested), runs of spaces and line break characters, and dense list items.
void BM_LabelTextAdversarialStory(benchmark::State& state)
{
    const int quarter = static_cast<int>(state.range(0)) / 4;
    const QString story = u"</"_s.repeated(quarter / 4) + u"p>"_s.repeated(quarter / 4) +
                          u" "_s.repeated(quarter / 2) + u"\r\n"_s.repeated(quarter / 4) +
                          u"<li>"_s.repeated(quarter / 4) + u"</fo"_s.repeated(quarter / 8) +
                          u"nt>"_s.repeated(quarter / 8);
    Convert(state, story, 1);
}
BENCHMARK(BM_LabelTextAdversarialStory)
    ->Arg(kMegabyte / 4)
    ->Arg(kMegabyte)
    ->Arg(4 * kMegabyte)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
