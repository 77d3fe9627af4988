#include "story/tag_highlight.h"

#include <algorithm>

namespace vellumo {
namespace {

enum Paint : std::uint8_t { Keep, Blue, Black };

// Paints ranges of one colour that all start at rising positions. Each range is painted only
// beyond what an earlier range already covered, so overlapping ranges cost no more than the
// text is long.
class Painter {
  public:
    Painter(std::vector<std::uint8_t>& paint, Paint colour) : paint_(paint), colour_(colour) {}

    void Fill(qsizetype from, qsizetype to)
    {
        from = std::max(from, done_);
        if (from < to) {
            std::fill(paint_.begin() + from, paint_.begin() + to, colour_);
            done_ = to;
        }
    }

  private:
    std::vector<std::uint8_t>& paint_;
    Paint colour_;
    qsizetype done_ = 0;
};

// The next `c` at or after `from`, remembered while the positions asked for rise, so that
// every character is looked at once. The end of the text stands for "none".
class NextFinder {
  public:
    NextFinder(QStringView text, char16_t c) : text_(text), c_(c) {}

    qsizetype From(qsizetype from)
    {
        if (found_ < from) {
            const qsizetype at = text_.indexOf(QChar(c_), from);
            found_ = at < 0 ? text_.size() : at;
        }
        return found_;
    }

  private:
    QStringView text_;
    char16_t c_;
    qsizetype found_ = -1;
};

// Each "<" blue up to and including the next ">"; without any "<", the start of the text up
// to and including its first ">".
void PaintTags(QStringView text, std::vector<std::uint8_t>& paint)
{
    const qsizetype size = text.size();
    Painter blue(paint, Blue);
    NextFinder closing(text, u'>');
    const qsizetype firstOpening = text.indexOf(u'<');
    if (firstOpening < 0) {
        blue.Fill(0, std::min(closing.From(0) + 1, size));
        return;
    }
    for (qsizetype i = firstOpening; i < size; ++i) {
        if (text[i] == u'<') {
            blue.Fill(i, std::min(closing.From(i) + 1, size));
        }
    }
}

// Black after each ">" up to the next "<"; without any ">", from the second character up to
// the first "<".
void PaintText(QStringView text, std::vector<std::uint8_t>& paint)
{
    const qsizetype size = text.size();
    Painter black(paint, Black);
    NextFinder opening(text, u'<');
    const qsizetype firstClosing = text.indexOf(u'>');
    if (firstClosing < 0) {
        if (size > 1) {
            black.Fill(1, opening.From(1));
        }
        return;
    }
    for (qsizetype i = firstClosing; i < size; ++i) {
        if (text[i] == u'>') {
            black.Fill(i + 1, opening.From(i + 1));
        }
    }
}

// The first position after `start` with another paint than the one at `start`.
qsizetype EndOfStretch(const std::vector<std::uint8_t>& paint, qsizetype start)
{
    const auto size = static_cast<qsizetype>(paint.size());
    qsizetype end = start + 1;
    while (end < size && paint[end] == paint[start]) {
        ++end;
    }
    return end;
}

// Counted first, so that the runs of a large text take one allocation of the right size.
std::vector<ColourRun> RunsOf(const std::vector<std::uint8_t>& paint)
{
    const auto size = static_cast<qsizetype>(paint.size());
    std::size_t count = 0;
    for (qsizetype start = 0; start < size; start = EndOfStretch(paint, start)) {
        count += paint[start] != Keep ? 1 : 0;
    }
    std::vector<ColourRun> runs;
    runs.reserve(count);
    for (qsizetype start = 0; start < size;) {
        const qsizetype end = EndOfStretch(paint, start);
        if (paint[start] != Keep) {
            runs.push_back(
                {start, end - start, paint[start] == Blue ? TagColour::Tag : TagColour::Text});
        }
        start = end;
    }
    return runs;
}

}  // namespace

std::vector<ColourRun> TagHighlightRuns(QStringView text)
{
    std::vector<std::uint8_t> paint(static_cast<std::size_t>(text.size()), Keep);
    PaintTags(text, paint);
    PaintText(text, paint);
    if (!text.isEmpty() && text.front() != u'<') {
        paint.front() = Black;
    }
    return RunsOf(paint);
}

}  // namespace vellumo
