/*
 * Fills a PageDocument with a complete example page: page size, title and colours, link styling,
 * two text classes, nine text boxes and up to four image boxes. Each text item goes into a fixed
 * slot of TextItems, given by the slot enums, and each picture into the ImageItems slot of its
 * position. BuildExamplePage calls ResetPage first, and every later step writes only the fields it
 * names, so every other field keeps what ResetPage left. The helper setters write straight onto a
 * TextItem reference, so their calls can come in any order after the box or class is placed.
 */
#include "example_page.h"

#include "example_stories.h"

#include "model/content_form.h"
#include "model/page_rules.h"
#include "model/run_state.h"

#include <QString>

using namespace Qt::Literals::StringLiterals;

namespace vellumo::tools {
namespace {

// The page's own colours, shared by boxes, classes, links and the user palette.
constexpr RgbColor kLeafGreen{46, 110, 60};
constexpr RgbColor kCream{247, 243, 232};
constexpr RgbColor kStraw{196, 176, 130};
constexpr RgbColor kMarker{255, 238, 170};
constexpr RgbColor kInk{51, 51, 51};
constexpr RgbColor kWhite{255, 255, 255};

// Brace-initialised as top, left, width, height. For example, the masthead's {34, 200, 530, 56}
// spans rows 34..90 and columns 200..730.
struct Rect {
    std::int32_t Top;
    std::int16_t Left;
    std::int16_t Width;
    std::int32_t Height;
};

// The enumerators are TextItems indexes, kMasthead 0 through kTagline 8.
enum TextSlot { kMasthead, kNavigation, kWelcome, kQuote, kAbout, kCaption, kTip, kFooter, kTagline };
// Classes continue at 9 and 10, after every box slot, so no class shares a slot with a box.
enum ClassSlot { kHeading = kTagline + 1, kHighlight };

TextItem& PlaceTextBox(PageDocument& doc, int slot, const QString& name, Rect at,
                       const QString& story)
{
    TextItem& box = doc.TextItems[slot];
    box.Name = name;
    box.Kind = 0;
    box.Top = at.Top;
    box.Left = at.Left;
    box.Width = at.Width;
    box.Height = at.Height;
    box.Content = story;
    // QouteRid runs after Content is set, so it works on the new story. Placed is set last.
    QouteRid(doc, slot);
    box.Placed = true;
    return box;
}

// A class gets only a name, Kind 1 where a box has 0, the kClassLeft position and Placed. It has
// no size or story.
TextItem& PlaceTextClass(PageDocument& doc, int slot, const QString& name)
{
    TextItem& item = doc.TextItems[slot];
    item.Name = name;
    item.Kind = 1;
    item.Left = kClassLeft;
    item.Placed = true;
    return item;
}

void SetFont(TextItem& item, const QString& face, std::int16_t size, RgbColor color,
             std::int16_t lineSpacing)
{
    item.FontFace = face;
    item.FontSize = size;
    item.FontColor = color;
    item.LineSpacing = lineSpacing;
}

// All four sides and BorderWidth get the same value. SetBorderSides sets the sides one by one and
// leaves BorderWidth as it was.
void SetEqualBorder(TextItem& item, std::int16_t width, RgbColor color, const QString& style)
{
    item.BorderSidesApart = kFalse;
    item.BorderWidth = width;
    item.BorderTop = item.BorderLeft = item.BorderRight = item.BorderBottom = width;
    item.BorderColor = color;
    item.BorderStyle = style;
}

void SetBorderSides(TextItem& item, std::int16_t top, std::int16_t left, std::int16_t right,
                    std::int16_t bottom, RgbColor color, const QString& style)
{
    item.BorderSidesApart = kTrue;
    item.BorderTop = top;
    item.BorderLeft = left;
    item.BorderRight = right;
    item.BorderBottom = bottom;
    item.BorderColor = color;
    item.BorderStyle = style;
}

// All four sides and Padding get the same value. SetPaddingSides leaves Padding as it was.
void SetEqualPadding(TextItem& item, std::int16_t padding)
{
    item.PaddingSidesApart = kFalse;
    item.Padding = padding;
    item.PaddingTop = item.PaddingLeft = item.PaddingRight = item.PaddingBottom = padding;
}

void SetPaddingSides(TextItem& item, std::int16_t top, std::int16_t left, std::int16_t right,
                     std::int16_t bottom)
{
    item.PaddingSidesApart = kTrue;
    item.PaddingTop = top;
    item.PaddingLeft = left;
    item.PaddingRight = right;
    item.PaddingBottom = bottom;
}

// Transparent is cleared, so the colour shows. Boxes meant to show the page behind them set
// Transparent to kTrue instead.
void SetBackground(TextItem& item, RgbColor color)
{
    item.Transparent = kFalse;
    item.BackColor = color;
}

void SetPageSettings(PageDocument& doc)
{
    doc.PageWidth = 760;
    doc.PageHeight = 1100;
    doc.PageTitle = u"Meadowbrook Garden Club - a Vellumo DTP example page"_s;
    doc.PageBackColor = kCream;
    doc.BackgroundImageMode = 1;
    doc.WebImagePath.clear();
    doc.StoryFontColor = kLeafGreen;
    // The user palette gets four of the page colours.
    doc.UserPalette = {kLeafGreen, kCream, kStraw, kMarker};
}

void SetLinkStyle(PageDocument& doc)
{
    doc.LinkStyleActive = kTrue;
    LinkStyle& links = doc.LinkStyle;
    links.Link = {kLeafGreen, kCream, kTrue, u"none"_s, u"bold"_s, u"normal"_s};
    links.Visited = {{112, 78, 128}, kCream, kTrue, u"none"_s, u"bold"_s, u"normal"_s};
    links.Hover = {kWhite, kLeafGreen, kFalse, u"none"_s, u"bold"_s, u"normal"_s};
}

void AddTextClasses(PageDocument& doc)
{
    TextItem& heading = PlaceTextClass(doc, kHeading, u"heading"_s);
    SetFont(heading, u"Georgia"_s, 17, kLeafGreen, 130);
    heading.Transparent = kTrue;
    // The heading gets only a 2-wide dotted straw rule under it, with 4 of padding above that
    // rule.
    SetBorderSides(heading, 0, 0, 0, 2, kStraw, u"dotted"_s);
    SetPaddingSides(heading, 0, 0, 0, 4);

    // No size of its own: marked words keep the size of the text around them.
    TextItem& highlight = PlaceTextClass(doc, kHighlight, u"highlight"_s);
    SetFont(highlight, u"Verdana"_s, 1, {120, 70, 20}, 120);
    highlight.Bold = kTrue;
    SetBackground(highlight, kMarker);
    // Padding only on the left and right, 3 each, widens the marker behind the words without
    // making the line taller.
    SetPaddingSides(highlight, 0, 3, 3, 0);
}

void AddHeaderBoxes(PageDocument& doc)
{
    // Sized for the widest stand-in of Georgia, so the name stays on one line everywhere.
    TextItem& masthead =
        PlaceTextBox(doc, kMasthead, u"masthead"_s, {34, 200, 530, 56}, MastheadStory());
    SetFont(masthead, u"Georgia"_s, 24, kWhite, 125);
    masthead.Bold = kTrue;
    masthead.TextAlign = 2;
    masthead.Transparent = kTrue;
    SetPaddingSides(masthead, 6, 0, 16, 0);
    masthead.Order = 4;

    // The tagline starts at 96, just under the masthead's bottom edge at 34 + 56 = 90. It shares
    // the masthead's left, width, right alignment, right padding and Order.
    TextItem& tagline =
        PlaceTextBox(doc, kTagline, u"tagline"_s, {96, 200, 530, 30}, TaglineStory());
    SetFont(tagline, u"Georgia"_s, 12, {255, 226, 176}, 160);
    tagline.Italic = kTrue;
    tagline.TextAlign = 2;
    tagline.Transparent = kTrue;
    SetPaddingSides(tagline, 0, 0, 16, 0);
    tagline.Order = 4;

    TextItem& navigation =
        PlaceTextBox(doc, kNavigation, u"navigation"_s, {186, 20, 720, 40}, NavigationStory());
    SetFont(navigation, u"Trebuchet MS"_s, 11, kInk, 120);
    navigation.TextAlign = 1;
    SetBackground(navigation, {226, 234, 212});
    SetBorderSides(navigation, 2, 0, 0, 2, kLeafGreen, u"solid"_s);
    SetPaddingSides(navigation, 10, 0, 0, 6);
}

void AddMainColumn(PageDocument& doc)
{
    TextItem& welcome =
        PlaceTextBox(doc, kWelcome, u"welcome"_s, {242, 20, 470, 400}, WelcomeStory());
    SetFont(welcome, u"Verdana"_s, 10, kInk, 150);
    SetBackground(welcome, kWhite);
    SetEqualBorder(welcome, 1, {214, 204, 180}, u"solid"_s);
    SetEqualPadding(welcome, 18);
    welcome.ListState = 0;

    TextItem& quote = PlaceTextBox(doc, kQuote, u"quote"_s, {660, 20, 470, 100}, QuoteStory());
    SetFont(quote, u"Times New Roman"_s, 15, {110, 74, 36}, 140);
    quote.Italic = kTrue;
    quote.TextAlign = 1;
    quote.Transparent = kTrue;
    // The quote gets LetterSpacing and the two letter-spacing texts, all three set here together.
    quote.LetterSpacing = 5;
    quote.LetterSpacingText = u"0.05"_s;
    quote.LetterSpacingCss = u"0.05"_s;
    SetBorderSides(quote, 3, 0, 0, 3, kStraw, u"double"_s);
    SetPaddingSides(quote, 14, 20, 20, 10);

    TextItem& about = PlaceTextBox(doc, kAbout, u"about"_s, {778, 20, 470, 250}, AboutStory());
    SetFont(about, u"Tahoma"_s, 9, {40, 60, 44}, 150);
    SetBackground(about, {232, 240, 226});
    SetBorderSides(about, 0, 6, 0, 0, kLeafGreen, u"solid"_s);
    SetPaddingSides(about, 14, 20, 16, 14);
}

void AddSideColumn(PageDocument& doc)
{
    // The side column sits at 510..740, so its right edge matches the navigation bar's. The
    // caption ends at 416 + 36 = 452, 10 above the tip at 462, though AutoHeight lets its height
    // change.
    TextItem& caption =
        PlaceTextBox(doc, kCaption, u"caption"_s, {416, 510, 230, 36}, CaptionStory());
    SetFont(caption, u"Arial"_s, 8, {100, 100, 90}, 130);
    caption.Italic = kTrue;
    caption.TextAlign = 1;
    caption.Transparent = kTrue;
    caption.AutoHeight = 1;

    TextItem& tip = PlaceTextBox(doc, kTip, u"tip"_s, {462, 510, 230, 330}, TipStory());
    SetFont(tip, u"Trebuchet MS"_s, 10, {60, 50, 40}, 145);
    SetBackground(tip, {255, 251, 238});
    SetEqualBorder(tip, 2, {214, 176, 96}, u"dashed"_s);
    SetEqualPadding(tip, 14);
    tip.Order = 2;

    // The footer ends at 1036 + 46 = 1082, inside the page height of 1100 set in SetPageSettings.
    TextItem& footer = PlaceTextBox(doc, kFooter, u"footer"_s, {1036, 20, 720, 46}, FooterStory());
    SetFont(footer, u"Arial"_s, 8, {110, 110, 100}, 150);
    footer.TextAlign = 1;
    footer.Transparent = kTrue;
    SetBorderSides(footer, 1, 0, 0, 0, kStraw, u"solid"_s);
    SetPaddingSides(footer, 8, 0, 0, 0);
}

// Where one image goes and what it links to. The size comes from the picture itself.
struct ImagePlacement {
    QString Name;
    std::int32_t Top;
    std::int16_t Left;
    QString Link;
    QString AltTag;
    std::int16_t Order;
};

void PlaceImageBox(PageDocument& doc, int slot, const ImagePlacement& placement,
                   const ExamplePicture& picture)
{
    ImageItem& image = doc.ImageItems[slot];
    image.Name = placement.Name;
    // ImageFile and WebFileName both take the picture's file name. The width is narrowed to 16
    // bits, while the height stays 32-bit.
    image.ImageFile = picture.FileName;
    image.WebFileNameStart = 1;
    image.WebFileName = picture.FileName;
    image.Top = placement.Top;
    image.Left = placement.Left;
    image.Width = std::int16_t(picture.Image.width());
    image.Height = picture.Image.height();
    image.Link = placement.Link;
    image.AltTag = placement.AltTag;
    image.Order = placement.Order;
    image.Placed = true;
}

}  // namespace

void BuildExamplePage(PageDocument& doc, const std::vector<ExamplePicture>& pictures)
{
    RunState run;
    ResetPage(doc, run);
    SetPageSettings(doc);
    SetLinkStyle(doc);
    AddTextClasses(doc);
    AddHeaderBoxes(doc);
    AddMainColumn(doc);
    AddSideColumn(doc);

    // In the order DrawExamplePictures gives the pictures.
    const ImagePlacement placements[] = {
        {u"logo"_s, 20, 20, u"index.html"_s, u"Meadowbrook Garden Club - home"_s, 3},
        {u"banner"_s, 20, 180, u""_s, u"The meadow below the orchard at sunrise"_s, 2},
        {u"garden"_s, 242, 510, u"gardens.html"_s, u"The long flower border in June"_s, 3},
        {u"sunflowers"_s, 808, 510, u"tips.html"_s, u"Sunflowers against a summer sky"_s, 3},
    };
    // The loop stops at the shorter of the two lists, so extra pictures are ignored and, with
    // fewer pictures, the later placements go unused. Picture i takes placements[i] and lands in
    // ImageItems[i].
    for (int slot = 0; slot < int(pictures.size()) && slot < int(std::size(placements)); ++slot) {
        PlaceImageBox(doc, slot, placements[slot], pictures[slot]);
    }
}

}  // namespace vellumo::tools
