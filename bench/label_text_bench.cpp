// The label text conversion must stay linear: a story of 1 M characters of any shape converts
// in well under 50 ms.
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

// Stories made of one short pattern repeated: the shapes that once made the conversion slow
// or large (a position kept for every ">" or ";", a fresh buffer for every step).
void BM_LabelTextShape(benchmark::State& state, QStringView pattern)
{
    const qsizetype size = state.range(0);
    const QString story = pattern.toString().repeated(size / pattern.size() + 1).first(size);
    Convert(state, story, 0);
}

const QString kLongTag = u"<"_s + QString(4094, u'a') + u">"_s;

#define LABEL_TEXT_SHAPE(name, pattern)                                                            \
    BENCHMARK_CAPTURE(BM_LabelTextShape, name, pattern)                                            \
        ->Arg(kMegabyte / 4)                                                                       \
        ->Arg(kMegabyte)                                                                           \
        ->Arg(4 * kMegabyte)                                                                       \
        ->Unit(benchmark::kMillisecond)

LABEL_TEXT_SHAPE(mostly_greater_than, u">>>>>>>>>x");
LABEL_TEXT_SHAPE(all_greater_than, u">");
LABEL_TEXT_SHAPE(mostly_less_than, u"<<<<<<<<x>");
LABEL_TEXT_SHAPE(mostly_ampersand, u"&&&&&&&&x;");
LABEL_TEXT_SHAPE(non_breaking_spaces, u"&nbsp;");
LABEL_TEXT_SHAPE(paragraphs_and_items, u"<p><li>");
LABEL_TEXT_SHAPE(list_items, u"<li>");
LABEL_TEXT_SHAPE(empty_tags, u"<>");
LABEL_TEXT_SHAPE(long_tags, QStringView(kLongTag));
LABEL_TEXT_SHAPE(line_breaks, u"\r\n");
LABEL_TEXT_SHAPE(mixed_line_break_characters, u"\r\r\n\n\r");

}  // namespace

BENCHMARK_MAIN();
