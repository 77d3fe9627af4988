// A text box as the browser draws it: border and padding widths, the content size in both box
// models, the text measures, and what Qt's rich text is given for the box and the page.
#include "canvas/rendered_box.h"
#include "canvas/rich_text_css.h"

#include "../qt_printers.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace vellumo;

namespace {

// Builds a box whose padding and border are each one width for all four sides, with a named border
// style.
TextItem BoxWithEqualSides(std::int16_t padding, std::int16_t border, const QString& style)
{
    TextItem item;
    item.PaddingSidesApart = kFalse;
    item.Padding = padding;
    item.BorderSidesApart = kFalse;
    item.BorderWidth = border;
    item.BorderStyle = style;
    return item;
}

// Builds a box with padding and border widths set side by side, narrowed to the item's 16-bit
// fields.
TextItem BoxWithSides(BoxSides padding, BoxSides border)
{
    TextItem item;
    item.PaddingSidesApart = kTrue;
    item.PaddingTop = std::int16_t(padding.Top);
    item.PaddingLeft = std::int16_t(padding.Left);
    item.PaddingRight = std::int16_t(padding.Right);
    item.PaddingBottom = std::int16_t(padding.Bottom);
    item.BorderSidesApart = kTrue;
    item.BorderTop = std::int16_t(border.Top);
    item.BorderLeft = std::int16_t(border.Left);
    item.BorderRight = std::int16_t(border.Right);
    item.BorderBottom = std::int16_t(border.Bottom);
    return item;
}

// Standards picks the box model. Border and Padding are the widths expected to be drawn, followed
// by the content and outer sizes expected for a 200 × 100 box.
struct GeometryCase {
    const char* What;
    TextItem Item;
    bool Standards;
    BoxSides Border;
    BoxSides Padding;
    int ContentWidth;
    int ContentHeight;
    int OuterWidth;
    int OuterHeight;
};

// The first case in standards mode: 200 - 2 × 3 - 2 × 5 = 184 and 100 - 16 = 84. Per side, in the
// order the expected values use: a width of 192 is 200 - 3 - 0 - 2 - 3 and a height of 94 is 100 -
// 0 - 1 - 1 - 4. Borders of (2, -2) give 0 when summed, so nothing is drawn, yet the width becomes
// 200 + 2 and the height 100 - 2. In the last case 200 - 220 goes below 0, so the content is 0 and
// the outer size 0 + 160 + 60 = 220.
TEST(RenderedGeometry, BorderPaddingAndContentAsTheBrowserLaysThemOut)
{
    // Every box is laid out 200 by 100 pixels on the canvas.
    const GeometryCase cases[] = {
        {"standards mode takes padding and border off the size",
         BoxWithEqualSides(5, 3, u"dashed"_s),
         true,
         {3, 3, 3, 3},
         {5, 5, 5, 5},
         184,
         84,
         200,
         100},
        {"IE5 compatibility keeps the size and the box grows by them",
         BoxWithEqualSides(5, 3, u"dashed"_s),
         false,
         {3, 3, 3, 3},
         {5, 5, 5, 5},
         200,
         100,
         216,
         116},
        {"a border style that draws nothing still counts in the style sheet's size",
         BoxWithEqualSides(0, 4, u"none"_s),
         true,
         {},
         {},
         192,
         92,
         192,
         92},
        {"an unknown style draws no border",
         BoxWithEqualSides(0, 4, u"wavy"_s),
         false,
         {},
         {},
         200,
         100,
         200,
         100},
        {"per-side widths, a side of 0 included",
         BoxWithSides({1, 2, 3, 4}, {0, 3, 0, 1}),
         true,
         {0, 3, 0, 1},
         {1, 2, 3, 4},
         192,
         94,
         200,
         100},
        {"sides summing to less than 1 draw nothing",
         BoxWithSides({0, 0, 0, 0}, {2, -2, 0, 0}),
         true,
         {},
         {},
         202,
         98,
         202,
         98},
        {"a negative width is dropped as the browser drops it",
         BoxWithSides({0, 0, 0, 0}, {3, -1, 0, 0}),
         false,
         {3, 0, 0, 0},
         {},
         200,
         100,
         200,
         103},
        {"sizes never go below 0",
         BoxWithEqualSides(80, 30, u"solid"_s),
         true,
         {30, 30, 30, 30},
         {80, 80, 80, 80},
         0,
         0,
         220,
         220},
    };
    for (const GeometryCase& c : cases) {
        const RenderedGeometry g = RenderedGeometryOf(c.Item, 200, 100, c.Standards);
        EXPECT_EQ(g.Border, c.Border) << c.What;
        EXPECT_EQ(g.Padding, c.Padding) << c.What;
        EXPECT_EQ(g.ContentWidth, c.ContentWidth) << c.What;
        EXPECT_EQ(g.ContentHeight, c.ContentHeight) << c.What;
        EXPECT_EQ(g.OuterWidth(), c.OuterWidth) << c.What;
        EXPECT_EQ(g.OuterHeight(), c.OuterHeight) << c.What;
    }
}

TEST(RenderedGeometry, BorderStylesByName)
{
    // Names match case-insensitively (DASHED). groove is drawn solid; an empty or unknown name
    // draws no line.
    const std::pair<QString, BorderLine> cases[] = {
        {u"solid"_s, BorderLine::Solid},   {u"dashed"_s, BorderLine::Dashed},
        {u"dotted"_s, BorderLine::Dotted}, {u"double"_s, BorderLine::Double},
        {u"DASHED"_s, BorderLine::Dashed}, {u"groove"_s, BorderLine::Solid},
        {u"none"_s, BorderLine::None},     {u"hidden"_s, BorderLine::None},
        {u""_s, BorderLine::None},         {u"dash"_s, BorderLine::None},
    };
    for (const auto& [name, line] : cases) {
        EXPECT_EQ(BorderLineFor(name), line) << name.toStdString();
    }
}

TEST(RenderedText, FontLineAndLetterSpacingInPixels)
{
    TextItem item;
    item.FontSize = 10;
    item.LineSpacing = 150;
    item.LetterSpacingCss = u"0.3"_s;
    EXPECT_DOUBLE_EQ(BoxFontPoints(item), 10);
    // 10 pt is 13.33 px. Letter spacing is 0.3 em of that, 4 px.
    EXPECT_NEAR(BoxLineHeightPixels(item), 20, 1e-9);  // 150 % of 13.33 px
    EXPECT_NEAR(BoxLetterSpacingPixels(item), 4, 1e-9);

    item.FontSize = 1;  // no size set: the browser's 16 px
    item.LineSpacing = 0;
    item.LetterSpacingCss = u"wide"_s;
    // With no size set the font is 12 pt; a line spacing of 0 and non-numeric letter spacing both
    // give 0.
    EXPECT_DOUBLE_EQ(BoxFontPoints(item), 12);
    EXPECT_DOUBLE_EQ(BoxLineHeightPixels(item), 0);
    EXPECT_DOUBLE_EQ(BoxLetterSpacingPixels(item), 0);
}

TEST(RenderedText, FontSizeAttributesAndHeadingMargins)
{
    // Sizes outside 1 to 7 are clamped: 0 takes size 1's 7.5 pt, and 9 takes size 7's 36 pt.
    const std::pair<int, double> sizes[] = {{1, 7.5}, {3, 12}, {5, 18}, {7, 36}, {0, 7.5}, {9, 36}};
    for (const auto& [size, points] : sizes) {
        EXPECT_DOUBLE_EQ(FontSizeAttributePoints(size), points) << size;
    }
    EXPECT_NEAR(HeadingMarginEm(1), 1.34, 1e-9);
    EXPECT_NEAR(HeadingMarginEm(4), 1.33, 1e-9);
    // Heading levels outside 1 to 6 have no margin.
    EXPECT_DOUBLE_EQ(HeadingMarginEm(0), 0);
    EXPECT_DOUBLE_EQ(HeadingMarginEm(7), 0);
}

TEST(RichTextStyleSheet, LinkColoursFollowTheLinkStyleOnlyWhileActive)
{
    PageDocument doc;
    doc.LinkStyleActive = kFalse;
    // An inactive link style gives a fixed rule: blue text, underlined.
    EXPECT_EQ(RichTextStyleSheet(doc), u"a {color: rgb(0,0,238); text-decoration: underline}\n"_s);

    doc.LinkStyleActive = kTrue;
    doc.LinkStyle.Link = {{0, 128, 0}, {255, 255, 0}, kFalse, u"none"_s, u"bold"_s, u"italic"_s};
    EXPECT_EQ(RichTextStyleSheet(doc),
              u"a {color: rgb(0,128,0); background-color: rgb(255,255,0); font-weight: bold; "
              "font-style: italic; text-decoration: none}\n"_s);
}

// Only items of Kind 1 that are placed get a rule, named after the class, and in slot order (slot
// 3 before slot 5). Properties left at their defaults are left out: the plain class has no
// font-size, and the transparent note has no background.
TEST(RichTextStyleSheet, OneRulePerPlacedTextClassAndNoneForBoxes)
{
    PageDocument doc;
    TextItem& note = doc.TextItems[3];
    note.Kind = 1;
    note.Placed = true;
    note.Name = u"note"_s;
    note.FontFace = u"Times New Roman"_s;
    note.FontSize = 14;
    note.Italic = kTrue;
    note.FontColor = {128, 0, 0};
    note.LetterSpacingCss = u"0.1"_s;
    note.TextAlign = 1;
    note.Transparent = kTrue;
    TextItem& plain = doc.TextItems[5];
    plain.Kind = 1;
    plain.Placed = true;
    plain.Name = u"plain"_s;
    plain.FontFace = u"Arial"_s;
    plain.FontSize = 1;
    plain.BackColor = {1, 2, 3};
    TextItem& box = doc.TextItems[0];
    box.Placed = true;
    box.Name = u"text1"_s;
    TextItem& freeClass = doc.TextItems[7];
    freeClass.Kind = 1;
    freeClass.Name = u"unplaced"_s;

    const QString sheet = RichTextStyleSheet(doc);
    EXPECT_TRUE(sheet.endsWith(
        u".note {font-family: \"Times New Roman\", Times, serif; font-size: 14pt; font-style: "
        "italic; color: rgb(128,0,0); letter-spacing: 0.1em; text-align: center}\n"
        ".plain {font-family: Arial, Helvetica, sans-serif; background-color: rgb(1,2,3)}\n"_s))
        << sheet.toStdString();
    EXPECT_FALSE(sheet.contains(u"text1"_s));
    EXPECT_FALSE(sheet.contains(u"unplaced"_s));
}

TEST(RichTextBoxHtml, TheStoryInTheBoxDivAsThePageWritesIt)
{
    TextItem item;
    item.Name = u"intro"_s;
    item.Content = u"Crumb &amp; Co. <b>fresh</b>"_s;
    // The class is the item's name, a CRLF follows the opening tag, and Content goes in exactly as
    // stored, entities included.
    EXPECT_EQ(RichTextBoxHtml(item),
              u"<div class=\"intro\">\r\nCrumb &amp; Co. <b>fresh</b></div>"_s);
}

}  // namespace

namespace {

TEST(RichTextBoxStyleSheet, LineHeightAndMarginsInPixelsOfTheBoxFont)
{
    TextItem item;
    // 12 pt = 16 px. Line height is 150 % of that, 24 px; paragraph margins are 1 em, 16 px; h1 is
    // 16 × 1.34 = 21.44 px, and h4 is 16 × 1.33 = 21.28 px, all written to two decimals.
    item.FontSize = 12;  // 16 px
    item.LineSpacing = 150;
    EXPECT_EQ(RichTextBoxStyleSheet(item),
              u"div, p, ul, ol, li, h1, h2, h3, h4, h5, h6 {line-height: 24.00px; "
              "-qt-line-height-type: fixed}\n"
              "p, ul, ol {margin-top: 16.00px; margin-bottom: 16.00px}\n"
              "h1 {margin-top: 21.44px; margin-bottom: 21.44px}\n"
              "h2 {margin-top: 19.92px; margin-bottom: 19.92px}\n"
              "h3 {margin-top: 18.72px; margin-bottom: 18.72px}\n"
              "h4 {margin-top: 21.28px; margin-bottom: 21.28px}\n"
              "h5 {margin-top: 22.18px; margin-bottom: 22.18px}\n"
              "h6 {margin-top: 24.98px; margin-bottom: 24.98px}\n"_s);

    item.LineSpacing = 0;  // a value browsers ignore: the font's own line height
    EXPECT_FALSE(RichTextBoxStyleSheet(item).contains(u"line-height"_s));
}

}  // namespace
