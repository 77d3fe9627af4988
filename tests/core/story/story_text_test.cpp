/*
 * Tests the conversion of line breaks between the editor and the stored story text,
 * case-insensitive search in a story and the rules that decide which selections each command
 * accepts. StoryFromEditorText turns any editor break (LF, CR, CRLF, paragraph or line separator)
 * into one CRLF. EditorTextFromStory turns each story break into one LF.
 */
#include "story/story_selection.h"
#include "story/story_text.h"

#include <gtest/gtest.h>

#include <QString>

using namespace vellumo;

namespace {

struct LineCase {
    const char16_t* from;
    const char16_t* expected;
};

// Writes CR, LF and the two Unicode separators as escapes, so a failure shows which break differs.
std::string Visible(QStringView text)
{
    std::string out;
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'\r':
            out += "\\r";
            break;
        case u'\n':
            out += "\\n";
            break;
        case QChar::ParagraphSeparator:
            out += "\\P";
            break;
        case QChar::LineSeparator:
            out += "\\L";
            break;
        default:
            out += QString(c).toStdString();
        }
    }
    return out;
}

}  // namespace

TEST(StoryText, EveryLineBreakOfTheEditorBecomesCrLf)
{
    // "a\r\n\n\rb" gives three CRLF: the CRLF stays one break, and the lone LF and lone CR become
    // one each; no-break space and tab pass through unchanged.
    const LineCase cases[] = {
        {u"", u""},
        {u"one", u"one"},
        {u"a\nb", u"a\r\nb"},
        {u"a\u2029b\u2029", u"a\r\nb\r\n"},
        {u"a\u2028b", u"a\r\nb"},
        {u"a\r\nb", u"a\r\nb"},
        {u"a\rb", u"a\r\nb"},
        {u"\n\n", u"\r\n\r\n"},
        {u"a\r\n\n\rb", u"a\r\n\r\n\r\nb"},
        {u"\u00A0\"x\"\t", u"\u00A0\"x\"\t"},
    };
    for (const LineCase& c : cases) {
        EXPECT_EQ(Visible(StoryFromEditorText(QString::fromUtf16(c.from))),
                  Visible(QString::fromUtf16(c.expected)));
    }
}

TEST(StoryText, EachStoryLineBreakIsOneLineOfTheBox)
{
    // LF followed by CR is two breaks, not one: only CR then LF is a pair, so "a\r\r\nb\r" gives
    // two breaks, then b, then one more.
    const LineCase cases[] = {
        {u"", u""},         {u"a\r\nb", u"a\nb"},   {u"a\rb", u"a\nb"},
        {u"a\nb", u"a\nb"}, {u"a\n\rb", u"a\n\nb"}, {u"a\r\r\nb\r", u"a\n\nb\n"},
    };
    for (const LineCase& c : cases) {
        EXPECT_EQ(Visible(EditorTextFromStory(QString::fromUtf16(c.from))),
                  Visible(QString::fromUtf16(c.expected)));
    }
}

TEST(StoryText, FindIgnoresLetterCaseAndGivesTheFirstPosition)
{
    // The result is the UTF-16 index of the first match: "BR" first matches the "br" of "<br />"
    // at 5. An empty search text gives -1, not 0, and case folding also covers accented letters.
    EXPECT_EQ(FindInStory(u"<p>x<br />y<BR>", u"BR"), 5);
    EXPECT_EQ(FindInStory(u"Hello hello", u"hello"), 0);
    EXPECT_EQ(FindInStory(u"a\u2029Line", u"LINE"), 2);
    EXPECT_EQ(FindInStory(u"\u00C9t\u00E9", u"\u00E9T\u00C9"), 0);
    EXPECT_EQ(FindInStory(u"abc", u"abcd"), -1);
    EXPECT_EQ(FindInStory(u"abc", u"x"), -1);
    EXPECT_EQ(FindInStory(u"abc", u""), -1);
    EXPECT_EQ(FindInStory(u"", u"a"), -1);
}

TEST(StorySelection, WhichSelectionsEachCommandAccepts)
{
    struct Case {
        const char16_t* selected;
        bool usable;
        bool copyable;
        bool wholeTextPlaced;
    };
    // Text made only of spaces needs four to be usable, while any other character such as a tab,
    // CRLF or no-break space makes it usable. A lone "<" or ">" can be copied but not used, and
    // "<>" can be both. The whole text is placed only for empty text or one or two spaces.
    const Case cases[] = {
        {u"", false, false, true},      {u" ", false, false, true},   {u"  ", false, false, true},
        {u"   ", false, false, false},  {u"    ", true, true, false}, {u"<", false, true, false},
        {u">", false, true, false},     {u"<>", true, true, false},   {u"a", true, true, false},
        {u" a", true, true, false},     {u"\t", true, true, false},   {u"\r\n", true, true, false},
        {u"\u00A0", true, true, false},
    };
    for (const Case& c : cases) {
        const QString selected = QString::fromUtf16(c.selected);
        EXPECT_EQ(IsUsableSelection(selected), c.usable) << Visible(selected);
        EXPECT_EQ(IsCopyableSelection(selected), c.copyable) << Visible(selected);
        EXPECT_EQ(PlacesWholeText(selected), c.wholeTextPlaced) << Visible(selected);
    }
}
