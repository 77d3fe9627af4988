/*
 * Checks the fixed table of CSS snippets and where the caret goes after one is inserted. Each
 * entry stores its whole text and CaretBack, the number of characters from the end back to the
 * caret. CaretInEditor turns that into a position in the editor, where each CR LF is one
 * character. CssSnippetNamed finds an entry by its button name.
 */
#include "cssedit/css_snippets.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

// Each snippet as the text before the caret and the text after it.
struct Expected {
    const char16_t* Button;
    const char16_t* Caption;
    const char16_t* BeforeCaret;
    const char16_t* AfterCaret;
};

constexpr Expected kExpected[] = {
    {u"CmdComment", u"C&omment", u"    /* ", u" */"},
    {u"CmdIndent", u"&Indent", u"    ", u""},
    {u"CmdFloatLeft", u"Le&ft", u"    float: left;\r\n", u""},
    {u"CmdFloatRight", u"Ri&ght", u"    float: right;\r\n", u""},
    {u"CmdFloatNone", u"&None", u"    float: none;\r\n", u""},
    {u"CmdMarginEqual", u"E&qual", u"    margin: ", u"0px;\r\n"},
    {u"CmdMarginUnequal", u"&Unequal", u"    margin-top: ",
     u"0px;\r\n    margin-left: 0px;\r\n    margin-right: 0px;\r\n    margin-bottom: 0px;\r\n"},
    {u"CmdDisplayBlock", u"&Block", u"    display: block;\r\n", u""},
    {u"CmdDisplayInline", u"Inline", u"    display: inline;\r\n", u""},
    {u"CmdDisplayListItem", u"List-Item", u"    display: list-item;\r\n", u""},
    {u"CmdDisplayNone", u"None", u"    display: none;\r\n", u""},
};

TEST(CssSnippets, TextsAndCaretPositions)
{
    // The sizes must match before both tables are indexed by the same i.
    ASSERT_EQ(CssSnippets().size(), std::size(kExpected));
    for (std::size_t i = 0; i < std::size(kExpected); ++i) {
        const Expected& e = kExpected[i];
        const CssSnippet& snippet = CssSnippets()[i];
        SCOPED_TRACE(QString::fromUtf16(e.Button).toStdString());
        EXPECT_EQ(snippet.ButtonName, QString::fromUtf16(e.Button));
        EXPECT_EQ(snippet.Caption, QString::fromUtf16(e.Caption));
        const QString before = QString::fromUtf16(e.BeforeCaret);
        const QString after = QString::fromUtf16(e.AfterCaret);
        EXPECT_EQ(snippet.Text, before + after);
        // CaretBack is the length of the text after the caret, for example 6 for 0px; plus CR LF
        // in the equal-margin snippet.
        EXPECT_EQ(snippet.CaretBack, after.size());
        // In the editor each CR LF is one line break.
        EXPECT_EQ(CaretInEditor(snippet), before.size() - before.count(u"\r\n"_s));
        // The lookup returns the table's own entry, not a copy.
        EXPECT_EQ(CssSnippetNamed(snippet.ButtonName), &snippet);
    }
    EXPECT_EQ(CssSnippets()[0].ToolTip, u"Insert comment placeholder"_s);
    EXPECT_EQ(CssSnippetNamed(u"CmdCut"_s), nullptr);
}

TEST(CssSnippets, CaretAfterALineBreakCountsItOnce)
{
    const CssSnippet twoLines{u"CmdTest"_s, {}, {}, u"a\r\nb\r\n"_s, 0};
    // Caret back 0 after 6 characters holding two CR LF pairs gives 6 − 2 = 4. One back from the
    // end of a, CR LF, bc leaves 4 characters before the caret, one of them a pair, so the caret
    // is at 3.
    EXPECT_EQ(CaretInEditor(twoLines), 4);
    const CssSnippet insideSecondLine{u"CmdTest"_s, {}, {}, u"a\r\nbc"_s, 1};
    EXPECT_EQ(CaretInEditor(insideSecondLine), 3);
}

}  // namespace
}  // namespace vellumo
