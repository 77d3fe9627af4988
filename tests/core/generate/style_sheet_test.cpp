/*
 * Checks that BuildStyleSheet turns a test page's document and run state into exact style sheet
 * text, compared as whole strings. Most tests build a fresh TestPage, change one thing, and
 * compare against either a golden file edited by Replaced or a sheet assembled by SheetWith and
 * PlainBoxRule. Table-driven cases pair a name for SCOPED_TRACE with a change to apply and the
 * text expected after it. Every line break is expected to be CR LF, so expected strings spell
 * "\r\n" out.
 */
#include "generate/style_sheet.h"

#include "test_page.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

using testing::CrLfLines;
using testing::Golden;
using testing::TestPage;

const QString kHeader = u"/* Vellumo DTP V4 - Style Sheet */\r\n"_s;
const QString kWhiteBody = u"body {background-color: rgb(255,255,255)}\r\n\r\n"_s;

// The style sheet of a page whose only rules are `rules`, link styles off.
QString SheetWith(const QString& rules)
{
    // The header's own CR LF plus these three give the four line breaks before the first rule;
    // SheetWith({}) therefore equals the whole sheet of an empty page, as
    // EmptyPageHasHeaderAndBodyRuleOnly spells out.
    return kHeader + u"\r\n\r\n\r\n"_s + rules + kWhiteBody;
}

TEST(StyleSheetTest, WorkedExampleIsByteExact)
{
    TestPage page;
    page.AddWorkedExampleText();
    const QString sheet = BuildStyleSheet(page.doc, page.run);
    EXPECT_EQ(sheet, Golden(u"worked_example.css"_s));
    // Counting CR LF pairs and bare '\n' separately shows that none of the 33 line breaks is a
    // lone LF.
    EXPECT_EQ(sheet.count(u"\r\n"_s), 33);
    EXPECT_EQ(sheet.count(u'\n'), 33) << "every line break is CR LF";
}

struct WorkedVariant {
    const char* Name;
    std::function<void(TestPage&)> Change;
    std::function<QString(const QString& golden)> Expected;
};

QString Replaced(QString text, const QString& before, const QString& after)
{
    // Fails the test when the anchor text is missing, so a changed golden cannot make a variant
    // silently compare against its unedited text; replace then changes every occurrence, not just
    // the first.
    EXPECT_TRUE(text.contains(before)) << before.toStdString();
    return text.replace(before, after);
}

void SetExampleLinkStyle(PageDocument& doc)
{
    doc.LinkStyleActive = kTrue;
    doc.LinkStyle.Link.TextColor = {0, 0, 255};
    doc.LinkStyle.Link.Transparent = kTrue;
    doc.LinkStyle.Visited.TextColor = {128, 0, 128};
    doc.LinkStyle.Visited.BackColor = {255, 255, 0};
    doc.LinkStyle.Visited.Weight = u"bold"_s;
    doc.LinkStyle.Hover.TextColor = {255, 0, 0};
    doc.LinkStyle.Hover.Transparent = kTrue;
    doc.LinkStyle.Hover.Decoration = u"underline"_s;
}

// The grey preset of the scrollbar dialog.
void SetGreyScrollbars(PageDocument& doc)
{
    doc.ScrollbarActive = kTrue;
    doc.ScrollbarScheme.FaceColor = {192, 192, 192};
    doc.ScrollbarScheme.ArrowColor = {0, 0, 0};
    doc.ScrollbarScheme.HighlightColor = {255, 255, 255};
    doc.ScrollbarScheme.Light3dColor = {224, 224, 224};
    doc.ScrollbarScheme.ShadowColor = {128, 128, 128};
    doc.ScrollbarScheme.DarkShadowColor = {0, 0, 0};
    doc.ScrollbarScheme.TrackColor = {208, 208, 208};
}

void SetTiledBackground(PageDocument& doc, std::int16_t mode)
{
    doc.BackgroundImageFile = u"C:\\Web\\tile.gif"_s;
    doc.BackgroundImageUrl = BackgroundImageUrlFor(doc.BackgroundImageFile);
    doc.BackgroundImageMode = mode;
}

const WorkedVariant kWorkedVariants[] = {
    {"Ie5KeepsLaidOutSize", [](TestPage& p) { p.doc.StandardsMode = kFalse; },
     [](const QString& g) {
         // With StandardsMode off the laid-out size is written unchanged; in standards mode
         // padding and border are taken off it, as the box cases below show with numbers.
         return Replaced(g, u"height: 138px;\r\n    width: 188px;"_s,
                         u"height: 150px;\r\n    width: 200px;"_s);
     }},
    {"LinkRules", [](TestPage& p) { SetExampleLinkStyle(p.doc); },
     [](const QString& g) {
         // Link rules go straight after the header: everything in the golden before its first
         // ".intro" is dropped and the fragment takes its place.
         return kHeader + Golden(u"link_rules_fragment.css"_s) + g.mid(g.indexOf(u".intro"_s));
     }},
    {"ImageRuleFollowsTextRules", [](TestPage& p) { p.AddLogo(); },
     [](const QString& g) {
         // The logo's image rule lands after all text rules and just before the closing body rule.
         return Replaced(g, kWhiteBody, Golden(u"logo_rule_fragment.css"_s) + kWhiteBody);
     }},
    {"GreyScrollbars", [](TestPage& p) { SetGreyScrollbars(p.doc); },
     [](const QString& g) { return g + Golden(u"scrollbar_grey_fragment.css"_s); }},
    {"BackgroundRepeatX", [](TestPage& p) { SetTiledBackground(p.doc, 4); },
     [](const QString& g) { return g + Golden(u"background_repeat_x_fragment.css"_s); }},
    {"ScrollbarsBeforeBackgroundImage",
     [](TestPage& p) {
         SetGreyScrollbars(p.doc);
         SetTiledBackground(p.doc, 4);
     },
     [](const QString& g) {
         // Scrollbar rules and the background rule both come after the body rule, scrollbars
         // first.
         return g + Golden(u"scrollbar_grey_fragment.css"_s) +
                Golden(u"background_repeat_x_fragment.css"_s);
     }},
};

TEST(StyleSheetTest, WorkedExampleVariants)
{
    const QString golden = Golden(u"worked_example.css"_s);
    for (const WorkedVariant& variant : kWorkedVariants) {
        SCOPED_TRACE(variant.Name);
        TestPage page;
        page.AddWorkedExampleText();
        variant.Change(page);
        EXPECT_EQ(BuildStyleSheet(page.doc, page.run), variant.Expected(golden));
    }
}

TEST(StyleSheetTest, BackgroundImageModes)
{
    const struct {
        std::int16_t Mode;
        QString Ending;
    } cases[] = {
        {0, {}},
        {1, {}},
        {2, u"\"); background-repeat: no-repeat}\r\n\r\n"_s},
        {3, u"\"); background-repeat: repeat}\r\n\r\n"_s},
        {4, u"\"); background-repeat: repeat-x}\r\n\r\n"_s},
        {5, u"\"); background-repeat: repeat-y}\r\n\r\n"_s},
        {6, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Mode);
        TestPage page;
        SetTiledBackground(page.doc, c.Mode);
        const QString rule =
            c.Ending.isEmpty()
                ? QString()
                : u"body {background-image: url(\"file://C:/Web/tile.gif"_s + c.Ending;
        EXPECT_EQ(BuildStyleSheet(page.doc, page.run), SheetWith({}) + rule);
    }
}

TEST(StyleSheetTest, EmptyPageHasHeaderAndBodyRuleOnly)
{
    TestPage page;
    EXPECT_EQ(BuildStyleSheet(page.doc, page.run),
              u"/* Vellumo DTP V4 - Style Sheet */\r\n\r\n\r\n\r\n"
              u"body {background-color: rgb(255,255,255)}\r\n\r\n"_s);
}

// A plain text box in slot 0 named "box": 100 px high, 80 px wide, content "x".
TextItem& PlainBox(TestPage& page)
{
    // Top 10, left 20, height 100 and width 80, matching the position and size lines that
    // PlainBoxRule writes.
    TextItem& box = page.PlaceTextBox(0, u"box"_s, 10, 20, 100, 80);
    box.Content = u"x"_s;
    return box;
}

QString PlainBoxRule(QStringView size, QStringView fontSize, QStringView extraLines = {})
{
    QString rule = CrLfLines({u".box {position: absolute;", u"    top: 10px;", u"    left: 20px;"});
    rule += size;
    rule += CrLfLines({u"    z-index: 3;", u"    font-family: Arial, Helvetica, sans-serif;"});
    rule += fontSize;
    // A non-empty extraLines replaces the default line-height line instead of following it, so
    // every case that passes extraLines must list its own line-height line.
    rule += extraLines.isEmpty() ? CrLfLines({u"    line-height: 120%;"}) : extraLines.toString();
    rule += CrLfLines({u"    background-color: rgb(255,255,255);", u"    overflow: hidden}", u""});
    return rule;
}

// The plain box's own size: with no padding or border nothing is subtracted from 100 by 80.
const QString kPlainSize = u"    height: 100px;\r\n    width: 80px;\r\n"_s;
const QString kSize10 = u"    font-size: 10pt;\r\n"_s;
const QString kSize0 = u"    font-size: 0pt;\r\n"_s;

struct BoxCase {
    const char* Name;
    std::function<void(TextItem&, PageDocument&)> Change;
    QString ExpectedRule;
};

const BoxCase kBoxCases[] = {
    {"Plain", [](TextItem&, PageDocument&) {}, PlainBoxRule(kPlainSize, kSize10)},
    {"EmptyContentSizeZero", [](TextItem& b, PageDocument&) { b.Content.clear(); },
     PlainBoxRule(kPlainSize, kSize0)},
    {"OneSpaceSizeZero", [](TextItem& b, PageDocument&) { b.Content = u" "_s; },
     PlainBoxRule(kPlainSize, kSize0)},
    {"TwoSpacesSizeZeroEvenWithoutSize",
     [](TextItem& b, PageDocument&) {
         b.Content = u"  "_s;
         // With FontSize 1 a box normally writes no font-size line, yet two spaces still force
         // 0pt. Up to two spaces count as empty content; three spaces keep the box's size, as the
         // next two cases show.
         b.FontSize = 1;
     },
     PlainBoxRule(kPlainSize, kSize0)},
    {"ThreeSpacesKeepSize", [](TextItem& b, PageDocument&) { b.Content = u"   "_s; },
     PlainBoxRule(kPlainSize, kSize10)},
    {"ThreeSpacesWithoutSize",
     [](TextItem& b, PageDocument&) {
         b.Content = u"   "_s;
         b.FontSize = 1;
     },
     PlainBoxRule(kPlainSize, {})},
    {"FontSizeOneWritesNoSize", [](TextItem& b, PageDocument&) { b.FontSize = 1; },
     PlainBoxRule(kPlainSize, {})},
    {"UnknownFaceWritesEmptyFamily", [](TextItem& b, PageDocument&) { b.FontFace = u"arial"_s; },
     Replaced(PlainBoxRule(kPlainSize, kSize10), u"Arial, Helvetica, sans-serif"_s, {})},
    {"ColourJustAboveBlack",
     [](TextItem& b, PageDocument&) {
         // The plain rule has no color line; one step above black is enough to make a color line
         // appear, placed before line-height.
         b.FontColor = {0, 0, 1};
     },
     PlainBoxRule(kPlainSize, kSize10,
                  CrLfLines({u"    color: rgb(0,0,1);", u"    line-height: 120%;"}))},
    {"WidthClampedToZero",
     [](TextItem& b, PageDocument&) {
         b.Width = 20;
         b.PaddingSidesApart = kFalse;
         b.Padding = 8;
         b.BorderSidesApart = kFalse;
         // In standards mode both sides of padding and border come off each dimension: width 20 −
         // 2×8 − 2×4 = −4, written as 0; height 100 − 16 − 8 = 76. An undivided border also writes
         // a black, solid border-color and border-style.
         b.BorderWidth = 4;
     },
     PlainBoxRule(
         u"    height: 76px;\r\n    width: 0px;\r\n", kSize10,
         CrLfLines({u"    line-height: 120%;", u"    padding: 8px;", u"    border-width: 4px;",
                    u"    border-color: rgb(0,0,0);", u"    border-style: solid;"}))},
    {"PerSideBorderWritesZeroSides", [](TextItem& b, PageDocument&) { b.BorderLeft = 3; },
     PlainBoxRule(
         u"    height: 100px;\r\n    width: 77px;\r\n", kSize10,
         CrLfLines({u"    line-height: 120%;", u"    border-top: 0px;", u"    border-left: 3px;",
                    u"    border-right: 0px;", u"    border-bottom: 0px;",
                    u"    border-color: rgb(0,0,0);", u"    border-style: solid;"}))},
    {"PerSidePadding",
     [](TextItem& b, PageDocument&) {
         b.PaddingTop = 1;
         b.PaddingLeft = 2;
         b.PaddingRight = 3;
         // Each side subtracts separately: height 100 − 1 − 4 = 95, width 80 − 2 − 3 = 75.
         b.PaddingBottom = 4;
     },
     PlainBoxRule(
         u"    height: 95px;\r\n    width: 75px;\r\n", kSize10,
         CrLfLines({u"    line-height: 120%;", u"    padding-top: 1px;", u"    padding-left: 2px;",
                    u"    padding-right: 3px;", u"    padding-bottom: 4px;"}))},
    {"Ie5PaddingAndBorderKeepSize",
     [](TextItem& b, PageDocument& d) {
         d.StandardsMode = kFalse;
         b.PaddingSidesApart = kFalse;
         // With StandardsMode off the 8 px padding is written but the 100 by 80 size is kept.
         b.Padding = 8;
     },
     PlainBoxRule(kPlainSize, kSize10,
                  CrLfLines({u"    line-height: 120%;", u"    padding: 8px;"}))},
    {"AutoHeight", [](TextItem& b, PageDocument&) { b.AutoHeight = 1; },
     PlainBoxRule(u"    height: auto;\r\n    width: 80px;\r\n", kSize10)},
    {"AutoHeightIe5",
     [](TextItem& b, PageDocument& d) {
         b.AutoHeight = 1;
         d.StandardsMode = kFalse;
     },
     PlainBoxRule(u"    height: auto;\r\n    width: 80px;\r\n", kSize10)},
    {"TextStyles",
     [](TextItem& b, PageDocument&) {
         b.Bold = kTrue;
         b.Italic = kTrue;
         b.FontColor = {1, 2, 3};
         b.LetterSpacingCss = u"0.25"_s;
         b.LineSpacing = 0;
         // The extra lines keep this order: weight, style, color, letter-spacing with "em"
         // appended to the stored text, line-height (LineSpacing 0 gives 0%), then text-align (1
         // gives center).
         b.TextAlign = 1;
     },
     PlainBoxRule(kPlainSize, kSize10,
                  CrLfLines({u"    font-weight: bold;", u"    font-style: italic;",
                             u"    color: rgb(1,2,3);", u"    letter-spacing: 0.25em;",
                             u"    line-height: 0%;", u"    text-align: center;"}))},
    {"AlignRight", [](TextItem& b, PageDocument&) { b.TextAlign = 2; },
     PlainBoxRule(kPlainSize, kSize10,
                  CrLfLines({u"    line-height: 120%;", u"    text-align: right;"}))},
    {"TransparentScrolling",
     [](TextItem& b, PageDocument&) {
         b.Transparent = kTrue;
         b.ScrollOverflow = kTrue;
     },
     Replaced(
         Replaced(PlainBoxRule(kPlainSize, kSize10), u"rgb(255,255,255);"_s, u"transparent;"_s),
         u"hidden"_s, u"scroll"_s)},
};

TEST(StyleSheetTest, TextBoxRuleCases)
{
    for (const BoxCase& c : kBoxCases) {
        SCOPED_TRACE(c.Name);
        TestPage page;
        c.Change(PlainBox(page), page.doc);
        EXPECT_EQ(BuildStyleSheet(page.doc, page.run), SheetWith(c.ExpectedRule));
    }
}

TEST(StyleSheetTest, TextClassRuleCases)
{
    const struct {
        const char* Name;
        std::function<void(TextItem&)> Change;
        QString ExpectedRule;
    } cases[] = {
        // A class keeps its size whatever its content, and ends its last line with "}".
        {"Plain", [](TextItem&) {},
         CrLfLines({u".cls {z-index: 3;", u"    font-family: Arial, Helvetica, sans-serif;",
                    u"    font-size: 10pt;", u"    line-height: 120%;",
                    u"    background-color: rgb(255,255,255)}", u"", u""})},
        {"NoSizeNoColour",
         [](TextItem& c) {
             c.FontSize = 1;
             c.Order = 5;
             c.BorderSidesApart = kFalse;
             c.BorderWidth = 2;
             c.BorderStyle = u"dashed"_s;
             c.BorderColor = {9, 8, 7};
         },
         CrLfLines({u".cls {z-index: 5;", u"    font-family: Arial, Helvetica, sans-serif;",
                    u"    line-height: 120%;", u"    border-width: 2px;",
                    u"    border-color: rgb(9,8,7);", u"    border-style: dashed;",
                    u"    background-color: rgb(255,255,255)}", u"", u""})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TestPage page;
        // A class rule has no position or size; its z-index follows Order (5 gives z-index: 5),
        // and its last line closes on the background colour.
        c.Change(page.PlaceTextClass(0, u"cls"_s));
        EXPECT_EQ(BuildStyleSheet(page.doc, page.run), SheetWith(c.ExpectedRule));
    }
}

TEST(StyleSheetTest, RulesFollowSlotOrderWithImagesLast)
{
    TestPage page;
    page.PlaceImage(0, u"pic"_s, 1, 1, 10, 10).Order = 1;
    page.PlaceTextBox(3, u"late"_s, 1, 1, 10, 10).Order = 1;
    page.PlaceTextClass(1, u"cls"_s);
    // Order changes only the z-index, not where a rule goes: "first" keeps slot 0's place though
    // its Order is 5. Text slots 0, 1 and 3 come first, then image slots 0 and 4, then body.
    page.PlaceTextBox(0, u"first"_s, 1, 1, 10, 10).Order = 5;
    page.PlaceImage(4, u"pic2"_s, 1, 1, 10, 10);
    const QString sheet = BuildStyleSheet(page.doc, page.run);

    const QString selectors[] = {u".first {"_s, u".cls {"_s,  u".late {"_s,
                                 u".pic {"_s,   u".pic2 {"_s, u"body {"_s};
    qsizetype previous = -1;
    for (const QString& selector : selectors) {
        const qsizetype at = sheet.indexOf(selector);
        EXPECT_GT(at, previous) << selector.toStdString();
        previous = at;
    }
    // One empty line after a box or image rule, two after a class rule.
    EXPECT_TRUE(sheet.contains(u"hidden}\r\n\r\n.cls {"_s));
    EXPECT_TRUE(sheet.contains(u"}\r\n\r\n\r\n.late {"_s));
    // The rule just before body is pic2's, whose Order was left alone and ends with z-index: 3.
    EXPECT_TRUE(sheet.contains(u"z-index: 3}\r\n\r\nbody {"_s));
    // Slot 2 is never placed, so no rule may appear for it.
    EXPECT_FALSE(sheet.contains(u"text2"_s)) << "free slots add nothing";
}

// Box preview: the item under edit near the top-left corner, no other image.
struct PreviewCase {
    const char* Name;
    // TextActive chooses whether TxtIndex or ImgIndex names the item moved into the corner.
    Flag TextActive;
    int TxtIndex;
    int ImgIndex;
    std::function<QString(const QString& golden)> Expected;
};

const QString kIntroPosition = u"    top: 40px;\r\n    left: 30px;\r\n"_s;
const QString kPreviewTextPosition = u"    top: 1px;\r\n    left: 1px;\r\n"_s;

const PreviewCase kPreviewCases[] = {
    {"TextBox", kTrue, 0, 0,
     [](const QString& g) { return Replaced(g, kIntroPosition, kPreviewTextPosition); }},
    {"TextClassTakesBoxForm", kTrue, 1, 0,
     [](const QString& g) {
         const QString classRule =
             g.mid(g.indexOf(u".note"_s), g.indexOf(u"body {"_s) - g.indexOf(u".note"_s));
         // Under preview the class at text slot 1 is written in box form, with position, a 150 by
         // 150 size and overflow, at 1 px, 1 px.
         return Replaced(
             g, classRule,
             CrLfLines({u".note {position: absolute;", u"    top: 1px;", u"    left: 1px;",
                        u"    height: 150px;", u"    width: 150px;", u"    z-index: 3;",
                        u"    font-family: \"Times New Roman\", Times, serif;",
                        u"    font-size: 0pt;", u"    font-style: italic;",
                        u"    line-height: 150%;", u"    text-align: justify;",
                        u"    background-color: transparent;", u"    overflow: hidden}", u""}));
     }},
    {"FreeTextSlot", kTrue, 7, 0, [](const QString& g) { return g; }},
    {"TextIndexOutOfRange", kTrue, 77, 0, [](const QString& g) { return g; }},
    {"Image", kFalse, 0, 0,
     [](const QString& g) {
         // A previewed image goes to 2 px, 2 px, while a previewed text item goes to 1 px, 1 px.
         const QString rule = Replaced(Golden(u"logo_rule_fragment.css"_s),
                                       u"    top: 10px;\r\n    left: 500px;\r\n"_s,
                                       u"    top: 2px;\r\n    left: 2px;\r\n"_s);
         return Replaced(g, kWhiteBody, rule + kWhiteBody);
     }},
    {"FreeImageSlot", kFalse, 0, 3, [](const QString& g) { return g; }},
    {"ImageIndexOutOfRange", kFalse, 0, -3, [](const QString& g) { return g; }},
};

TEST(StyleSheetTest, BoxPreviewVariants)
{
    const QString golden = Golden(u"worked_example.css"_s);
    for (const PreviewCase& c : kPreviewCases) {
        SCOPED_TRACE(c.Name);
        TestPage page;
        page.AddWorkedExampleText();
        page.AddLogo();
        page.run.BoxPreviewMode = kTrue;
        page.run.TextActive = c.TextActive;
        page.run.TxtIndex = static_cast<std::int16_t>(c.TxtIndex);
        page.run.ImgIndex = static_cast<std::int16_t>(c.ImgIndex);
        EXPECT_EQ(BuildStyleSheet(page.doc, page.run), c.Expected(golden));
    }
}

TEST(StyleSheetTest, BoxPreviewKeepsAutoHeightAndDerivedSize)
{
    TestPage page;
    TextItem& box = PlainBox(page);
    box.AutoHeight = 1;
    box.BorderSidesApart = kFalse;
    box.BorderWidth = 5;
    page.run.BoxPreviewMode = kTrue;
    page.run.TextActive = kTrue;
    const QString sheet = BuildStyleSheet(page.doc, page.run);
    // Preview moves the box but keeps "height: auto" and still subtracts both borders from the
    // width: 80 − 2×5 = 70.
    EXPECT_TRUE(sheet.contains(u"    top: 1px;\r\n    left: 1px;\r\n    height: auto;\r\n"
                               u"    width: 70px;\r\n"_s))
        << sheet.toStdString();
}

TEST(StyleSheetTest, FontStacksMatchFacesExactly)
{
    EXPECT_EQ(FontStackFor(u"Andale Mono"),
              u"\"Andale Mono\", \"Lucida Console\", Monaco, monospace");
    EXPECT_EQ(FontStackFor(u"Comic Sans MS"), u"\"Comic Sans MS\", cursive");
    EXPECT_EQ(FontStackFor(u"Webdings"), u"Webdings");
    EXPECT_TRUE(FontStackFor(u"verdana").isEmpty());
    // Faces match exactly: a change of case or a trailing space gives an empty stack, as does an
    // empty name.
    EXPECT_TRUE(FontStackFor(u"Verdana ").isEmpty());
    EXPECT_TRUE(FontStackFor(u"").isEmpty());
}

TEST(StyleSheetTest, ExtremeValuesAreWrittenInPlainDecimal)
{
    TestPage page;
    TextItem& box = PlainBox(page);
    box.Top = std::numeric_limits<std::int32_t>::min();
    box.Left = -5;
    box.Height = std::numeric_limits<std::int32_t>::max();
    box.PaddingSidesApart = kFalse;
    box.Padding = -600;  // only a damaged file holds this; the size grows, it does not wrap
    const QString sheet = BuildStyleSheet(page.doc, page.run);
    // The height is worked out wider than 32 bits: 2147483647 − 2×(−600) = 2147484847, and the
    // width is 80 + 1200 = 1280. INT32_MIN is written in full decimal with no exponent.
    EXPECT_TRUE(sheet.contains(u"    top: -2147483648px;\r\n    left: -5px;\r\n"
                               u"    height: 2147484847px;\r\n    width: 1280px;\r\n"_s))
        << sheet.toStdString();
}

}  // namespace
}  // namespace vellumo
