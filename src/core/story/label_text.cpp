#include "story/label_text.h"

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <cstring>

namespace vellumo {
namespace {

constexpr QStringView kLineBreak = u"\r\n";
constexpr QStringView kParagraphBreak = u"\r\n\r\n";

// A token written in lower case and what replaces every occurrence of it.
struct Replacement {
    QStringView token;
    QStringView by;
};

constexpr Replacement kNonBreakingSpace = {u"&nbsp;", u" "};

// Line breaks, paragraphs and lists, in the order they are converted. The order matters: a
// deletion can join the text around it into a token that an earlier entry has already handled.
constexpr std::array<Replacement, 8> kBlockTags = {{
    {u"<br>", kLineBreak},
    {u"<br />", kLineBreak},
    {u"<p>", kParagraphBreak},
    {u"</p>", u""},
    {u"<ul>", kParagraphBreak},
    {u"</ul>", kLineBreak},
    {u"<ol>", kParagraphBreak},
    {u"</ol>", kLineBreak},
}};

constexpr QStringView kListItem = u"<li>";
constexpr QStringView kBulletMarker = u"       *  ";
constexpr QStringView kNumberMarker = u"       N.  ";
constexpr Replacement kListItemEnd = {u"</li>", u"\r"};
constexpr Replacement kFontEnd = {u"</font>", u""};

// The text under conversion. Every step rewrites it in place: a step that shrinks the text
// writes over what it has already read, and one that grows it moves the text towards the end
// of a buffer enlarged once. So the conversion needs one buffer the size of the label text and
// no other memory in proportion to the story.
class Buffer {
  public:
    explicit Buffer(QString& text) : text_(text) {}

    char16_t* Data() { return reinterpret_cast<char16_t*>(text_.data()); }
    qsizetype Size() const { return text_.size(); }
    QStringView View() { return {Data(), Size()}; }
    void Truncate(qsizetype size) { text_.truncate(size); }
    // Enlarges the text by exactly `extra` characters, which are left undefined.
    void Grow(qsizetype extra)
    {
        text_.reserve(text_.size() + extra);
        text_.resize(text_.size() + extra);
    }

  private:
    QString& text_;
};

// The first `c` at or after `from`, or `n`. Neighbouring occurrences are found without a call:
// a story can be made of little else.
[[gnu::always_inline]] inline qsizetype NextOf(const char16_t* data, qsizetype from, qsizetype n,
                                               char16_t c)
{
    constexpr qsizetype kNearby = 16;
    for (const qsizetype near = std::min(n, from + kNearby); from < near; ++from) {
        if (data[from] == c) {
            return from;
        }
    }
    if (from >= n) {
        return n;
    }
    const qsizetype at = QStringView(data + from, n - from).indexOf(QChar(c));
    return at < 0 ? n : from + at;
}

// The last `c` before `to`, or -1.
[[gnu::always_inline]] inline qsizetype PreviousOf(const char16_t* data, qsizetype to, char16_t c)
{
    constexpr qsizetype kNearby = 16;
    for (const qsizetype near = std::max<qsizetype>(0, to - kNearby); to > near;) {
        if (data[--to] == c) {
            return to;
        }
    }
    return to == 0 ? -1 : QStringView(data, to).lastIndexOf(QChar(c));
}

void Move(char16_t* to, const char16_t* from, qsizetype count)
{
    std::memmove(to, from, std::size_t(count) * sizeof(char16_t));
}

// Whether `c` equals the lower-case token character `lower` without regard to letter case. It
// compares by case folding, as Qt's case-insensitive search does, so U+017F (long s) matches "s".
[[gnu::always_inline]] inline bool SameIgnoringCase(char16_t c, char16_t lower)
{
    if (c < 0x80) {
        return (c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c) == lower;
    }
    return QChar::toCaseFolded(char32_t{c}) == lower;
}

[[gnu::always_inline]] inline bool EqualIgnoringCase(const char16_t* text, QStringView lowerToken)
{
    for (qsizetype i = 0; i < lowerToken.size(); ++i) {
        if (!SameIgnoringCase(text[i], lowerToken[i].unicode())) {
            return false;
        }
    }
    return true;
}

// True when no character of `text` can be part of a match of `lowerToken`.
[[maybe_unused]] bool CannotTakePartInMatch(QStringView text, QStringView lowerToken)
{
    return std::none_of(text.begin(), text.end(), [lowerToken](QChar c) {
        return std::any_of(lowerToken.begin(), lowerToken.end(), [c](QChar lower) {
            return SameIgnoringCase(c.unicode(), lower.unicode());
        });
    });
}

// Deletes every `ch` met by a walk over the positions of the text that moves on by one after a
// deletion as well: the character that slides into the place of a deleted one is never
// examined, so it stays even when it is another `ch`. A run of n such characters keeps n / 2.
void DeleteWithoutRecheck(Buffer& text, char16_t ch)
{
    char16_t* const data = text.Data();
    const qsizetype n = text.Size();
    qsizetype read = NextOf(data, 0, n, ch);
    qsizetype write = read;
    while (read < n) {
        // At a `ch`: it goes, and the character after it is kept unexamined.
        const qsizetype keepFrom = read + 1;
        const qsizetype keepTo = keepFrom < n ? NextOf(data, keepFrom + 1, n, ch) : n;
        Move(data + write, data + keepFrom, keepTo - keepFrom);
        write += keepTo - keepFrom;
        read = keepTo;
    }
    text.Truncate(write);
}

// Replacing four spaces, then three, then two by one space, each until none is left, keeps
// exactly one space of every run: no run can shrink below one space, and no replacement can
// join two runs because no other character is touched.
void CollapseSpaceRuns(Buffer& text)
{
    char16_t* const data = text.Data();
    const qsizetype n = text.Size();
    qsizetype read = 0;
    qsizetype write = 0;
    while (read < n) {
        qsizetype space = NextOf(data, read, n, u' ');
        while (space + 1 < n && data[space + 1] != u' ') {
            space = NextOf(data, space + 2, n, u' ');
        }
        // `space` starts a run of two or more, or is the end.
        const qsizetype keepTo = std::min(n, space + 1);
        Move(data + write, data + read, keepTo - read);
        write += keepTo - read;
        read = keepTo;
        while (read < n && data[read] == u' ') {
            ++read;
        }
    }
    text.Truncate(write);
}

// Every token starts with "<" or "&" and ends in ">" or ";", which have no other letter case, so
// exact comparisons find every place where a match can end and quickly rule out most of them. A
// token holds its last character only once, so two matches never overlap.
[[maybe_unused]] bool IsWellFormedToken(QStringView token)
{
    const QChar last = token.back();
    return (token.front() == u'<' || token.front() == u'&') && (last == u'>' || last == u';') &&
           token.count(last) == 1;
}

// Replaces every match of `step.token` (matched without regard to letter case) by a text no
// longer than it, giving the text that finding the first match from the start and replacing it,
// over and over until none is left, gives.
//
// One left-to-right pass does that in linear time. The text is rewritten over itself, and a
// match is looked for only where one can end: at each occurrence of the token's last character,
// against the end of the result written so far. All matches have the same length, so the match
// that ends first is also the one that starts first, the one the repeated search would replace
// next. After a deletion the end of the result joins the text before the match to the text after
// it, so a match that only the deletion creates ("</</p>p>") is found as the text after it
// arrives, just as the search that restarts from the start would find it. A non-empty
// replacement cannot create a match, since none of its characters can be part of one
// (asserted), and therefore the repeated search always ends.
void ReplaceShrinking(Buffer& text, Replacement step)
{
    Q_ASSERT(step.by.size() <= step.token.size());
    char16_t* const data = text.Data();
    const qsizetype n = text.Size();
    const char16_t first = step.token.front().unicode();
    const char16_t last = step.token.back().unicode();
    const qsizetype length = step.token.size();
    qsizetype written = 0;  // the result for the text before `copied`, at the start of the buffer
    qsizetype copied = 0;   // how much of the text has gone into the result
    for (qsizetype at = NextOf(data, 0, n, last); at < n; at = NextOf(data, at + 1, n, last)) {
        // The last `length` characters of the result up to here: the end of the result (only
        // right after a replacement) followed by the text not yet copied.
        const qsizetype end = at + 1;
        const qsizetype fromText = std::min(length, end - copied);
        const qsizetype fromResult = length - fromText;
        if ((fromResult == 0 && data[end - length] != first) || fromResult > written ||
            !EqualIgnoringCase(data + end - fromText, step.token.last(fromText)) ||
            !EqualIgnoringCase(data + written - fromResult, step.token.first(fromResult))) {
            continue;
        }
        written -= fromResult;
        const qsizetype run = end - fromText - copied;
        Move(data + written, data + copied, run);
        written += run;
        // Never past `end`: the replacement is no longer than the match it ends.
        std::copy(step.by.utf16(), step.by.utf16() + step.by.size(), data + written);
        written += step.by.size();
        copied = end;
    }
    if (copied == 0) {
        return;
    }
    Move(data + written, data + copied, n - copied);
    text.Truncate(written + n - copied);
}

// Whether the token ends at `end` (exclusive) in the text.
bool EndsHere(const char16_t* data, qsizetype end, QStringView token)
{
    return end >= token.size() && data[end - token.size()] == token.front() &&
           EqualIgnoringCase(data + end - token.size(), token);
}

// The same for a replacement longer than its token. Such a replacement is never empty, so no
// replacement joins text into a new match and the matches are simply the occurrences in the
// text. They are counted, the buffer is enlarged once, and the text is moved towards its end
// from the back, each match replaced on the way.
void ReplaceGrowing(Buffer& text, Replacement step)
{
    Q_ASSERT(step.by.size() > step.token.size());
    const char16_t last = step.token.back().unicode();
    const qsizetype n = text.Size();
    qsizetype matches = 0;
    {
        const char16_t* data = text.Data();
        for (qsizetype at = NextOf(data, 0, n, last); at < n; at = NextOf(data, at + 1, n, last)) {
            matches += EndsHere(data, at + 1, step.token) ? 1 : 0;
        }
    }
    if (matches == 0) {
        return;
    }
    text.Grow(matches * (step.by.size() - step.token.size()));
    char16_t* const data = text.Data();
    qsizetype written = text.Size();  // the result after `copied` is at the end of the buffer
    qsizetype copied = n;
    for (qsizetype at = PreviousOf(data, n, last); at >= 0; at = PreviousOf(data, at, last)) {
        if (!EndsHere(data, at + 1, step.token)) {
            continue;
        }
        const qsizetype run = copied - (at + 1);
        written -= run;
        Move(data + written, data + at + 1, run);
        written -= step.by.size();
        std::copy(step.by.utf16(), step.by.utf16() + step.by.size(), data + written);
        copied = at + 1 - step.token.size();
        at = copied;
    }
    Q_ASSERT(written == copied);
}

void ReplaceEvery(Buffer& text, Replacement step)
{
    Q_ASSERT(IsWellFormedToken(step.token));
    Q_ASSERT(CannotTakePartInMatch(step.by, step.token));
    if (step.by.size() <= step.token.size()) {
        ReplaceShrinking(text, step);
    } else {
        ReplaceGrowing(text, step);
    }
}

// Line break, paragraph, list and closing font tags.
void ConvertBlockTags(Buffer& text, int listMarkerKind)
{
    for (const Replacement& step : kBlockTags) {
        ReplaceEvery(text, step);
    }
    // List items without a marker are left to the tag step, which deletes them.
    if (listMarkerKind == kListMarkerBullet) {
        ReplaceEvery(text, {kListItem, kBulletMarker});
    } else if (listMarkerKind == kListMarkerNumber) {
        ReplaceEvery(text, {kListItem, kNumberMarker});
    }
    ReplaceEvery(text, kListItemEnd);
    ReplaceEvery(text, kFontEnd);
}

bool IsDivTag(QStringView tag)
{
    const auto startsWith = [tag](QStringView start) {
        return tag.size() >= start.size() && std::equal(start.begin(), start.end(), tag.begin());
    };
    return startsWith(u"<div") || startsWith(u"</div");
}

// Each "<" starts a tag that runs up to the next ">", or to the end of the text when none
// follows. A tag beginning with "<div" or "</div" (exactly so, in lower case) becomes a
// paragraph break; any other tag vanishes. The ">" after a tag stays. The scan resumes right
// after that ">", so a "<" inside a tag ("<a<b>") is part of the tag and starts none of its own.
void ReplaceTags(Buffer& text)
{
    char16_t* const data = text.Data();
    const qsizetype n = text.Size();
    qsizetype written = 0;
    qsizetype from = 0;
    for (qsizetype open = NextOf(data, 0, n, u'<'); open < n; open = NextOf(data, from, n, u'<')) {
        Move(data + written, data + from, open - from);
        written += open - from;
        const qsizetype close = NextOf(data, open, n, u'>');
        // The break is no longer than the tag it replaces ("<div" at least).
        if (IsDivTag(QStringView(data + open, close - open))) {
            std::copy(kParagraphBreak.utf16(), kParagraphBreak.utf16() + kParagraphBreak.size(),
                      data + written);
            written += kParagraphBreak.size();
        }
        from = close;
    }
    Move(data + written, data + from, n - from);
    text.Truncate(written + n - from);
}

void DeleteAll(Buffer& text, char16_t ch)
{
    char16_t* const data = text.Data();
    const qsizetype n = text.Size();
    qsizetype written = 0;
    for (qsizetype read = 0; read < n; ++read) {
        data[written] = data[read];
        written += data[read] != ch ? 1 : 0;
    }
    text.Truncate(written);
}

// Drops the first character, which is the "Z" of the lead-in once the other steps are done.
void DropFirst(Buffer& text)
{
    if (text.Size() > 0) {
        Move(text.Data(), text.Data() + 1, text.Size() - 1);
        text.Truncate(text.Size() - 1);
    }
}

}  // namespace

QString MarkupToLabelText(QStringView markup, int listMarkerKind, int extraCarriageReturnWalks)
{
    // The conversion runs on a lead-in "<H>Z" followed by the markup; the tag steps remove the
    // "<H>" and the last step the "Z". No step can join the lead-in to the markup into a token.
    constexpr QStringView kLeadIn = u"<H>Z";
    QString result;
    result.reserve(kLeadIn.size() + markup.size());
    result.append(kLeadIn).append(markup);

    Buffer text(result);
    for (int walk = 0; walk <= extraCarriageReturnWalks; ++walk) {
        DeleteWithoutRecheck(text, u'\r');
    }
    DeleteWithoutRecheck(text, u'\n');
    CollapseSpaceRuns(text);
    ReplaceEvery(text, kNonBreakingSpace);
    ConvertBlockTags(text, listMarkerKind);
    ReplaceTags(text);
    DeleteAll(text, u'>');
    DropFirst(text);
    result.squeeze();  // shrinks the buffer where it lies
    return result;
}

}  // namespace vellumo
