#include "story/label_text.h"

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <vector>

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

// Ascending positions of one character in a text.
using Positions = std::vector<qsizetype>;

Positions PositionsOf(QStringView text, QChar c)
{
    Positions found;
    for (qsizetype at = text.indexOf(c); at >= 0; at = text.indexOf(c, at + 1)) {
        found.push_back(at);
    }
    return found;
}

// Whether `c` equals the lower-case token character `lower` without regard to letter case. It
// compares by case folding, as Qt's case-insensitive search does, so U+017F (long s) matches "s".
bool SameIgnoringCase(char16_t c, char16_t lower)
{
    if (c < 0x80) {
        return (c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c) == lower;
    }
    return QChar::toCaseFolded(char32_t{c}) == lower;
}

bool EqualIgnoringCase(QStringView text, QStringView lowerToken)
{
    return std::equal(
        text.begin(), text.end(), lowerToken.begin(), lowerToken.end(),
        [](QChar c, QChar lower) { return SameIgnoringCase(c.unicode(), lower.unicode()); });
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
QString DeleteWithoutRecheck(const QString& text, QChar ch)
{
    const QStringView in(text);
    QString out;
    qsizetype copied = 0;
    for (qsizetype at = in.indexOf(ch); at >= 0; at = in.indexOf(ch, copied + 1)) {
        if (copied == 0) {
            out.reserve(in.size());
        }
        out.append(in.sliced(copied, at - copied));
        copied = at + 1;  // the character after it is passed over: the search starts behind it
    }
    if (copied == 0) {
        return text;
    }
    out.append(in.sliced(copied));
    return out;
}

// Replacing four spaces, then three, then two by one space, each until none is left, keeps
// exactly one space of every run: no run can shrink below one space, and no replacement can
// join two runs because no other character is touched.
QString CollapseSpaceRuns(const QString& text)
{
    const QStringView in(text);
    QString out;
    qsizetype copied = 0;
    for (qsizetype at = in.indexOf(u"  "); at >= 0; at = in.indexOf(u"  ", copied)) {
        if (copied == 0) {
            out.reserve(in.size());
        }
        out.append(in.sliced(copied, at + 1 - copied));
        copied = at + 2;
        while (copied < in.size() && in[copied] == u' ') {
            ++copied;
        }
    }
    if (copied == 0) {
        return text;
    }
    out.append(in.sliced(copied));
    return out;
}

// Replaces every match of `step.token` (matched without regard to letter case) by `step.by`,
// giving the text that finding the first match from the start and replacing it, over and over
// until none is left, gives. `ends` holds the positions of the token's last character in
// `text` and is updated to those in the result.
//
// One left-to-right pass does that in linear time. The input goes into the output piece by
// piece, and a match is looked for only where one can end: at each occurrence of the token's
// last character, against the end of the output converted so far. All matches have the same
// length, so the match that ends first is also the one that starts first, the one the repeated
// search would replace next. After a deletion the end of the output joins the text before the
// match to the text after it, so a match that only the deletion creates ("</</p>p>") is found
// as the text after it arrives, just as the search that restarts from the start would find it.
// A non-empty replacement cannot create a match, since none of its characters can be part of
// one (asserted), and therefore the repeated search always ends.
QString ReplaceEvery(const QString& text, Replacement step, Positions& ends)
{
    Q_ASSERT(CannotTakePartInMatch(step.by, step.token));
    // Every token starts with "<" or "&" and ends in ">" or ";", which have no other letter
    // case, so exact comparisons find every place where a match can end and quickly rule out
    // most of them. A token holds its last character only once, so the end of the output that
    // a later match takes back never holds one.
    const char16_t first = step.token.front().unicode();
    const QChar last = step.token.back();
    Q_ASSERT(first == u'<' || first == u'&');
    Q_ASSERT(last == u'>' || last == u';');
    Q_ASSERT(step.token.count(last) == 1);

    const QStringView in(text);
    const char16_t* const data = in.utf16();
    const qsizetype length = step.token.size();
    QString out;           // the result for the input before `copied`
    qsizetype copied = 0;  // how much of the input has gone into `out`
    Positions endsKept;    // positions in the result
    endsKept.reserve(ends.size());
    for (const qsizetype at : ends) {
        // The last `length` characters of the result up to here: the end of `out` (only right
        // after a replacement) followed by the input not yet copied.
        const qsizetype end = at + 1;
        const qsizetype fromInput = std::min(length, end - copied);
        const qsizetype fromOut = length - fromInput;
        if ((fromOut == 0 && data[end - length] != first) || fromOut > out.size() ||
            !EqualIgnoringCase(in.sliced(end - fromInput, fromInput), step.token.last(fromInput)) ||
            !EqualIgnoringCase(QStringView(out).last(fromOut), step.token.first(fromOut))) {
            endsKept.push_back(out.size() + at - copied);
            continue;
        }
        if (copied == 0) {
            const qsizetype growth = std::max<qsizetype>(0, step.by.size() - length);
            out.reserve(in.size() + growth * (in.size() / length));
        }
        out.chop(fromOut);
        out.append(in.sliced(copied, end - fromInput - copied));
        out.append(step.by);
        copied = end;
    }
    if (copied == 0) {
        return text;
    }
    out.append(in.sliced(copied));
    ends = std::move(endsKept);
    return out;
}

// Line break, paragraph, list and closing font tags. All of these tokens end in ">", whose
// positions are found once and then carried from step to step instead of being searched for
// in every step.
QString ConvertBlockTags(QString text, int listMarkerKind)
{
    Positions tagEnds = PositionsOf(text, u'>');
    for (const Replacement& step : kBlockTags) {
        text = ReplaceEvery(text, step, tagEnds);
    }
    // List items without a marker are left to the tag step, which deletes them.
    if (listMarkerKind == kListMarkerBullet) {
        text = ReplaceEvery(text, {kListItem, kBulletMarker}, tagEnds);
    } else if (listMarkerKind == kListMarkerNumber) {
        text = ReplaceEvery(text, {kListItem, kNumberMarker}, tagEnds);
    }
    text = ReplaceEvery(text, kListItemEnd, tagEnds);
    return ReplaceEvery(text, kFontEnd, tagEnds);
}

// Each "<" starts a tag that runs up to the next ">", or to the end of the text when none
// follows. A tag beginning with "<div" or "</div" (exactly so, in lower case) becomes a
// paragraph break; any other tag vanishes. The ">" after a tag stays. The scan resumes right
// after that ">", so a "<" inside a tag ("<a<b>") is part of the tag and starts none of its own.
QString ReplaceTags(QStringView text)
{
    QString out;
    out.reserve(text.size());
    qsizetype from = 0;
    for (qsizetype open = text.indexOf(u'<'); open >= 0; open = text.indexOf(u'<', from)) {
        out.append(text.sliced(from, open - from));
        qsizetype close = text.indexOf(u'>', open);
        if (close < 0) {
            close = text.size();
        }
        const QStringView tag = text.sliced(open, close - open);
        if (tag.startsWith(u"<div") || tag.startsWith(u"</div")) {
            out.append(kParagraphBreak);
        }
        from = close;
    }
    out.append(text.sliced(from));
    return out;
}

}  // namespace

QString MarkupToLabelText(QStringView markup, int listMarkerKind)
{
    // The conversion runs on a lead-in "<H>Z" followed by the markup; the tag steps remove the
    // "<H>" and the last step the "Z". No step can join the lead-in to the markup into a token.
    constexpr QStringView kLeadIn = u"<H>Z";
    QString text;
    text.reserve(kLeadIn.size() + markup.size());
    text.append(kLeadIn).append(markup);

    text = DeleteWithoutRecheck(text, u'\r');
    text = DeleteWithoutRecheck(text, u'\n');
    text = CollapseSpaceRuns(text);
    Positions semicolons = PositionsOf(text, u';');
    text = ReplaceEvery(text, kNonBreakingSpace, semicolons);
    text = ConvertBlockTags(std::move(text), listMarkerKind);
    text = ReplaceTags(text);
    text.remove(u'>');
    return text.sliced(std::min<qsizetype>(1, text.size()));
}

}  // namespace vellumo
