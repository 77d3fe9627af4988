/*
 * Tests the small builders behind the markup editing commands: the tags and display flags each
 * wrap command gives, which commands store a list state, the drop-cap opening span, number
 * formatting, and hyperlink, class and colour markup. Further tests cover the class names taken
 * from a page's text items, image-wrap snippets with a caret marker and the order of the symbol
 * entities. Most builders are checked by comparing the exact string they return.
 */
#include "story/markup_commands.h"

#include "../qt_printers.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace vellumo;

namespace {

// display is the run formatting the command shows; only bold, italic and underline set any.
struct WrapCase {
    WrapCommand command;
    QStringView expected;  // the word "Title" wrapped
    RunDisplay display;
};

// DropCap gives only the closing tag, since its opening span is built separately by
// DropCapOpening; SubHeading adds an empty paragraph and line feeds around a bold line.
const WrapCase kWraps[] = {
    {WrapCommand::Bold, u"<b>Title</b>", {.Bold = true}},
    {WrapCommand::Italic, u"<i>Title</i>", {.Italic = true}},
    {WrapCommand::BoldItalic, u"<b><i>Title</i></b>", {.Bold = true, .Italic = true}},
    {WrapCommand::Underline, u"<u>Title</u>", {.Underline = true}},
    {WrapCommand::Para, u"<p>Title</p>", {}},
    {WrapCommand::SubHeading, u"\n<p> </p>\n<b>Title</b><br />\n", {.Bold = true}},
    {WrapCommand::Superscript, u"<sup>Title</sup>", {}},
    {WrapCommand::Subscript, u"<sub>Title</sub>", {}},
    {WrapCommand::OrderedList, u"<ol>Title</ol>", {}},
    {WrapCommand::UnorderedList, u"<ul>Title</ul>", {}},
    {WrapCommand::ListItem, u"<li>Title</li>", {}},
    {WrapCommand::DropCap, u"Title</span>", {}},
};

TEST(MarkupCommands, EachWrapGivesItsTagsAndDisplay)
{
    for (const WrapCase& c : kWraps) {
        const WrapTexts texts = WrapTextsFor(c.command);
        EXPECT_EQ(WrappedSelection(texts, u"Title"_s), c.expected.toString());
        EXPECT_EQ(texts.Display, c.display) << c.expected.toString().toStdString();
    }
}

// The ordered list stores 1 and the unordered list stores 0, while a list item or any other wrap
// stores nothing; of the two script commands, only superscript keeps focus on its button.
TEST(MarkupCommands, OnlyTheListsStoreAListState)
{
    EXPECT_EQ(ListStateSetBy(WrapCommand::OrderedList), std::optional<std::int16_t>(1));
    EXPECT_EQ(ListStateSetBy(WrapCommand::UnorderedList), std::optional<std::int16_t>(0));
    EXPECT_EQ(ListStateSetBy(WrapCommand::ListItem), std::nullopt);
    EXPECT_EQ(ListStateSetBy(WrapCommand::Bold), std::nullopt);
    EXPECT_TRUE(KeepsFocusOnButton(WrapCommand::Superscript));
    EXPECT_FALSE(KeepsFocusOnButton(WrapCommand::Subscript));
}

struct DropCapCase {
    QStringView face;
    int fontSize;
    float lastFactor;
    QStringView size;
    QStringView padding;
};

// The size is four times the font size (12 gives 48), and the padding is the font size times the
// face's factor (12 × 0.3 = 3.6 for Verdana). An unknown face keeps the last factor passed in, and
// lower-case "arial" counts as unknown.
const DropCapCase kDropCaps[] = {
    {u"Arial", 10, 0.0F, u"40", u"4"},
    {u"Verdana", 12, 0.0F, u"48", u"3.6"},
    {u"Georgia", 11, 0.0F, u"44", u"2.2"},
    {u"Arial", 1, 0.0F, u"4", u"0.4"},             // no font size set
    {u"Wingdings", 10, 0.0F, u"40", u"0"},         // an unknown face on first use
    {u"Wingdings", 12, 0.3F, u"48", u"3.6"},       // ... keeps the last factor
    {u"arial", 10, 0.2F, u"40", u"2"},             // faces match exactly
    {u"Trebuchet MS", 13, 0.4F, u"52", u"2.6"},    // 2.6000001 in single precision
    {u"Times New Roman", 7, 0.0F, u"28", u"1.4"},  // 1.4000001
};

TEST(MarkupCommands, DropCapOpening)
{
    for (const DropCapCase& c : kDropCaps) {
        // The factor is looked up first and then passed on, so a face lookup and the span layout
        // can be checked together.
        const float factor = DropCapFactorFor(c.face, c.lastFactor);
        EXPECT_EQ(DropCapOpening(c.fontSize, factor),
                  u"<span style=\"float:left; font-size:"_s + c.size.toString() +
                      u"pt; line-height:70%; padding-top:"_s + c.padding.toString() + u"pt\">"_s)
            << c.face.toString().toStdString() << ' ' << c.fontSize;
    }
}

TEST(MarkupCommands, SingleDecimalKeepsSevenDigitsAtMost)
{
    // Output has at most seven significant digits with trailing zeros dropped: 200 × 0.3 in single
    // precision prints as "60", and negative zero prints as "0".
    EXPECT_EQ(SingleDecimal(1.0F / 3.0F), u"0.3333333"_s);
    EXPECT_EQ(SingleDecimal(200.0F * 0.3F), u"60"_s);
    EXPECT_EQ(SingleDecimal(123.45F), u"123.45"_s);
    EXPECT_EQ(SingleDecimal(-0.0F), u"0"_s);
}

TEST(MarkupCommands, HyperlinkTitleRule)
{
    // A title of up to three spaces is dropped, while four spaces are kept. The rule therefore
    // rests on length, not on blankness. An empty href is still written.
    const QString plain = u"<a href=\"a.html\">Go</a>"_s;
    EXPECT_EQ(HyperlinkMarkup(u"a.html"_s, u""_s, u"Go"_s), plain);
    EXPECT_EQ(HyperlinkMarkup(u"a.html"_s, u" "_s, u"Go"_s), plain);
    EXPECT_EQ(HyperlinkMarkup(u"a.html"_s, u"   "_s, u"Go"_s), plain);
    EXPECT_EQ(HyperlinkMarkup(u"a.html"_s, u"    "_s, u"Go"_s),
              u"<a href=\"a.html\" title=\"    \">Go</a>"_s);
    EXPECT_EQ(HyperlinkMarkup(u""_s, u"Home"_s, u"Go"_s), u"<a href=\"\" title=\"Home\">Go</a>"_s);
}

TEST(MarkupCommands, ClassAndColourMarkup)
{
    // true gives a span and false a div, each with the class attribute even when the class name is
    // empty.
    EXPECT_EQ(ClassMarkup(true, u"note"_s, u"x"_s), u"<span class=\"note\">x</span>"_s);
    EXPECT_EQ(ClassMarkup(false, QString(), u"x"_s), u"<div class=\"\">x</div>"_s);
    // Each colour component is written as two upper-case hex digits, so 8 becomes "08".
    EXPECT_EQ(FontColorMarkup({255, 8, 0}, u"x"_s), u"<font color=\"#FF0800\">x</font>"_s);

    PageDocument doc;
    const auto name = [&doc](int slot, const QString& text, std::int16_t kind) {
        doc.TextItems[static_cast<std::size_t>(slot)].Name = text;
        doc.TextItems[static_cast<std::size_t>(slot)].Kind = kind;
    };
    name(3, u"zeta"_s, 1);
    name(7, u"alpha"_s, 1);
    name(9, u"box"_s, 0);
    name(kClipboardSlot, u"copied"_s, 1);
    // Only kind 1 items are listed, in slot order (zeta in slot 3 before alpha in 7, not
    // alphabetical), and the clipboard slot is left out even with kind 1.
    EXPECT_EQ(TextClassNames(doc), (QStringList{u"zeta"_s, u"alpha"_s}));
}

TEST(MarkupCommands, ImageWrapSnippetsLeaveTheCaretBeforeTheWidth)
{
    for (auto [side, align] :
         {std::pair{WrapSide::Left, u"left"_s}, std::pair{WrapSide::Right, u"right"_s}}) {
        // The marker marks the caret position; removing it gives the finished tag, and the text
        // before it ends right after "width=".
        const WrapSnippet snippet = ImageWrapSnippet(side);
        QString text = snippet.Text;
        const qsizetype caret = text.indexOf(snippet.Marker);
        text.remove(caret, snippet.Marker.size());
        EXPECT_EQ(text, u"<img src=\"clear.gif\" width=150 height=150 align="_s + align + u'>');
        EXPECT_EQ(text.left(caret), u"<img src=\"clear.gif\" width="_s);
    }
    // Each side has its own marker string.
    EXPECT_EQ(ImageWrapSnippet(WrapSide::Left).Marker, u"XcUlMaGdY"_s);
    EXPECT_EQ(ImageWrapSnippet(WrapSide::Right).Marker, u"GcUlMaGdU"_s);
}

TEST(MarkupCommands, SymbolEntitiesInButtonOrder)
{
    const QStringList expected{u"&lt;"_s,    u"&gt;"_s,     u"&amp;"_s,    u"&copy;"_s,  u"&reg;"_s,
                               u"&trade;"_s, u"&eacute;"_s, u"&Eacute;"_s, u"&euro;"_s,  u"&yen;"_s,
                               u"&pound;"_s, u"&frac14;"_s, u"&frac12;"_s, u"&frac34;"_s};
    // The entities follow the button order; SymbolCharacter maps the same index to its character
    // (11 is the quarter fraction), and an index past the end gives an empty string.
    ASSERT_EQ(SymbolEntities().size(), static_cast<std::size_t>(expected.size()));
    for (int i = 0; i < kSymbolCount; ++i) {
        EXPECT_EQ(SymbolEntities()[static_cast<std::size_t>(i)], expected[i]);
    }
    EXPECT_EQ(SymbolCharacter(11), u"\u00BC"_s);
    EXPECT_EQ(SymbolCharacter(kSymbolCount), QString());
}

}  // namespace
