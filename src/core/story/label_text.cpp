#include "story/label_text.h"

#include <QtGlobal>

#include <algorithm>
#include <array>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

constexpr char16_t kCr = u'\r';
constexpr char16_t kLf = u'\n';
constexpr QStringView kLineBreak = u"\r\n";
constexpr QStringView kParagraphBreak = u"\r\n\r\n";

// A token written in lower case and what replaces every occurrence of it.
struct Replacement {
    QStringView token;
    QStringView by;
};

// Line breaks, paragraphs and lists, in the order they are converted. The order matters: a
// deletion can join the text around it into a token that an earlier entry has already handled.
constexpr std::array<Replacement, 9> kBlockTags = {{
    {u"&nbsp;", u" "},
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

// Whether `c` equals the lower-case token character `lower` without regard to letter case. It
// compares by case folding, as Qt's case-insensitive search does, so U+017F (long s) matches "s".
bool SameIgnoringCase(char16_t c, char16_t lower)
{
    if (c < 0x80) {
        return (c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c) == lower;
    }
    return QChar::toCaseFolded(char32_t{c}) == lower;
}

bool EndsWithIgnoringCase(QStringView text, QStringView lowerToken)
{
    if (text.size() < lowerToken.size()) {
        return false;
    }
    const QStringView tail = text.last(lowerToken.size());
    return std::equal(tail.begin(), tail.end(), lowerToken.begin(), [](QChar c, QChar lower) {
        return SameIgnoringCase(c.unicode(), lower.unicode());
    });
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
QString DeleteWithoutRecheck(QStringView text, char16_t ch)
{
    QString out;
    out.reserve(text.size());
    qsizetype from = 0;
    for (qsizetype at = text.indexOf(QChar(ch)); at >= 0; at = text.indexOf(QChar(ch), from)) {
        out.append(text.sliced(from, at - from));
        const qsizetype unexamined = std::min<qsizetype>(1, text.size() - (at + 1));
        out.append(text.sliced(at + 1, unexamined));
        from = at + 1 + unexamined;
    }
    out.append(text.sliced(from));
    return out;
}

// Replacing four spaces, then three, then two by one space, each until none is left, keeps
// exactly one space of every run: no run can shrink below one space, and no replacement can
// join two runs because no other character is touched.
QString CollapseSpaceRuns(QStringView text)
{
    QString out;
    out.reserve(text.size());
    qsizetype from = 0;
    for (qsizetype at = text.indexOf(u' '); at >= 0; at = text.indexOf(u' ', from)) {
        out.append(text.sliced(from, at + 1 - from));
        from = at + 1;
        while (from < text.size() && text[from] == u' ') {
            ++from;
        }
    }
    out.append(text.sliced(from));
    return out;
}

// Replaces every match of `step.token` (matched without regard to letter case) by `step.by`,
// giving the text that finding the first match from the start and replacing it, over and over
// until none is left, gives.
//
// One left-to-right pass does that in linear time. The input goes into the output piece by
// piece, and a match is looked for only where one can end: at the end of the output, after each
// copy of the token's last character. All matches have the same length, so the match that ends
// first is also the one that starts first, the one the repeated search would replace next.
// After a deletion the end of the output joins the text before the match to the text after it,
// so a match that only the deletion creates ("</</p>p>") is found as the text after it arrives,
// just as the search that restarts from the start would find it. A non-empty replacement
// cannot create a match, since none of its characters can be part of one (asserted), and
// therefore the repeated search always ends.
QString ReplaceEvery(QStringView text, Replacement step)
{
    Q_ASSERT(CannotTakePartInMatch(step.by, step.token));
    // Every token ends in ">" or ";", which have no other letter case, so an exact search finds
    // every place where a match can end.
    const QChar last = step.token.back();
    Q_ASSERT(last == u'>' || last == u';');

    QString out;
    out.reserve(text.size() + std::max<qsizetype>(0, step.by.size() - step.token.size()) *
                                  (text.size() / step.token.size()));
    qsizetype from = 0;
    for (qsizetype at = text.indexOf(last); at >= 0; at = text.indexOf(last, from)) {
        out.append(text.sliced(from, at + 1 - from));
        from = at + 1;
        if (EndsWithIgnoringCase(out, step.token)) {
            out.chop(step.token.size());
            out.append(step.by);
        }
    }
    out.append(text.sliced(from));
    return out;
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

    text = DeleteWithoutRecheck(text, kCr);
    text = DeleteWithoutRecheck(text, kLf);
    text = CollapseSpaceRuns(text);
    for (const Replacement& step : kBlockTags) {
        text = ReplaceEvery(text, step);
    }
    // List items without a marker are left to the tag step, which deletes them.
    if (listMarkerKind == kListMarkerBullet) {
        text = ReplaceEvery(text, {kListItem, kBulletMarker});
    } else if (listMarkerKind == kListMarkerNumber) {
        text = ReplaceEvery(text, {kListItem, kNumberMarker});
    }
    text = ReplaceEvery(text, kListItemEnd);
    text = ReplaceEvery(text, kFontEnd);
    text = ReplaceTags(text);
    text.remove(u'>');
    return text.sliced(std::min<qsizetype>(1, text.size()));
}

}  // namespace vellumo
