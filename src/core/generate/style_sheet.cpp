/*
 * Turns a page document and the run state into one style sheet text, written piece by piece into a
 * TextBuilder sized up front by EstimatedSize. BuildStyleSheet fixes the order of the rules.
 * AppendTextRules picks, for each placed text slot, a positioned box rule, a class rule or the
 * preview box rule. AppendImageRules writes every image rule or, in a box preview, at most the
 * previewed one. The small Append helpers each write one indented CSS line ended with CR LF, so
 * every rule is the sum of their lines.
 */
#include "generate/style_sheet.h"

#include "generate/text_builder.h"
#include "model/page_rules.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace vellumo {
namespace {

// Pairs a face name as stored in a text item with the font-family value written for it.
struct FontStack {
    QStringView Face;
    QStringView Stack;
};

// Faces whose name holds a space are quoted; the fallbacks after them are generic names.
constexpr std::array<FontStack, 12> kFontStacks = {{
    {u"Andale Mono", u"\"Andale Mono\", \"Lucida Console\", Monaco, monospace"},
    {u"Arial", u"Arial, Helvetica, sans-serif"},
    {u"Arial Black", u"\"Arial Black\", Gadget, sans-serif"},
    {u"Comic Sans MS", u"\"Comic Sans MS\", cursive"},
    {u"Courier New", u"\"Courier New\", Courier, monospace"},
    {u"Georgia", u"Georgia, serif"},
    {u"Impact", u"Impact, Charcoal, sans-serif"},
    {u"Tahoma", u"Tahoma, Geneva, sans-serif"},
    {u"Times New Roman", u"\"Times New Roman\", Times, serif"},
    {u"Trebuchet MS", u"\"Trebuchet MS\", Helvetica, sans-serif"},
    {u"Verdana", u"Verdana, Geneva, sans-serif"},
    {u"Webdings", u"Webdings"},
}};

// Where the item under a box preview is drawn, clear of the preview window's edge.
constexpr std::int64_t kTextPreviewOffset = 1;
constexpr std::int64_t kImagePreviewOffset = 2;

// A font size of 1 means that no size is set, so no font-size line is written.
constexpr int kNoFontSize = 1;

// The CSS height and width of a text box, kept in 64 bits, the type the subtractions below are
// done in.
struct BoxSize {
    std::int64_t Height = 0;
    std::int64_t Width = 0;
};

// In standards mode the CSS height and width exclude padding and border, so they are taken off
// the laid-out size; IE5 compatibility keeps the size as laid out.
BoxSize DerivedBoxSize(const TextItem& item, bool standardsMode)
{
    // Starts from the laid-out size, which IE5 compatibility returns unchanged.
    BoxSize size{item.Height, item.Width};
    if (!standardsMode) {
        return size;
    }
    // A single Padding value for all sides comes off each dimension twice; for example Height 100,
    // Padding 5 and BorderWidth 2 leave 100 - 10 - 4 = 86.
    if (item.PaddingSidesApart == kFalse) {
        size.Height -= 2 * std::int64_t(item.Padding);
        size.Width -= 2 * std::int64_t(item.Padding);
    } else {
        // With separate sides, top and bottom come off the height and left and right off the
        // width; the first operand is widened so the sum is taken in 64 bits.
        size.Height -= std::int64_t(item.PaddingTop) + item.PaddingBottom;
        size.Width -= std::int64_t(item.PaddingLeft) + item.PaddingRight;
    }
    if (item.BorderSidesApart == kFalse) {
        size.Height -= 2 * std::int64_t(item.BorderWidth);
        size.Width -= 2 * std::int64_t(item.BorderWidth);
    } else {
        size.Height -= std::int64_t(item.BorderTop) + item.BorderBottom;
        size.Width -= std::int64_t(item.BorderLeft) + item.BorderRight;
    }
    // Padding and border wider than the box would leave a negative size, so it stops at 0: Width
    // 10 with Padding 8 gives 10 - 16 = -6, which is written as 0.
    size.Height = std::max<std::int64_t>(size.Height, 0);
    size.Width = std::max<std::int64_t>(size.Width, 0);
    return size;
}

// A box without text (or with only one or two spaces) gets font size 0, so the empty box does
// not grow by a line of the default font.
int EffectiveFontSize(const TextItem& item)
{
    const QStringView content = item.Content;
    // Only these exact texts count as empty; three spaces or a non-breaking space entity keep the
    // stored size.
    if (content.isEmpty() || content == u" " || content == u"  ") {
        return 0;
    }
    return item.FontSize;
}

// Writes label, value, "px;" and CR LF; the label carries its own indentation, so ("    top: ",
// 12) gives "    top: 12px;" on its own line.
void AppendPixelLine(TextBuilder& out, QStringView label, std::int64_t value)
{
    out.Add(label);
    out.AddNumber(value);
    out.Add(u"px;\r\n");
}

// `end` lets one helper either close a declaration with ";" or close the whole rule with "}"
// before the line break.
void AppendColourLine(TextBuilder& out, QStringView label, const RgbColor& color, QStringView end)
{
    out.Add(label);
    out.AddRgb(color);
    out.Add(end);
    out.Add(kCrLf);
}

// font-family is always written, its value looked up by FontStackFor; font-size is left out only
// for the value 1, so a size of 0 from EffectiveFontSize is written as 0pt.
void AppendFontLines(TextBuilder& out, const TextItem& item, int fontSize)
{
    out.Add(u"    font-family: ");
    out.Add(FontStackFor(item.FontFace));
    out.Add(u";\r\n");
    if (fontSize != kNoFontSize) {
        out.Add(u"    font-size: ");
        out.AddNumber(fontSize);
        out.Add(u"pt;\r\n");
    }
}

// One shared padding is written as the shorthand, and only when above 0; separate sides are
// written all four together, zeros included, once their sum reaches 1, so top 4 with the others 0
// gives four lines, three of them 0px.
void AppendPadding(TextBuilder& out, const TextItem& item)
{
    if (item.PaddingSidesApart == kFalse) {
        if (item.Padding > 0) {
            AppendPixelLine(out, u"    padding: ", item.Padding);
        }
        return;
    }
    const int sum = item.PaddingTop + item.PaddingLeft + item.PaddingRight + item.PaddingBottom;
    if (sum < 1) {
        return;
    }
    AppendPixelLine(out, u"    padding-top: ", item.PaddingTop);
    AppendPixelLine(out, u"    padding-left: ", item.PaddingLeft);
    AppendPixelLine(out, u"    padding-right: ", item.PaddingRight);
    AppendPixelLine(out, u"    padding-bottom: ", item.PaddingBottom);
}

// Colour and style lines follow only a width line: a single width of 0, or separate widths adding
// up to less than 1, leave the box without any border line.
void AppendBorder(TextBuilder& out, const TextItem& item)
{
    if (item.BorderSidesApart == kFalse) {
        if (item.BorderWidth == 0) {
            return;
        }
        AppendPixelLine(out, u"    border-width: ", item.BorderWidth);
    } else {
        const int sum = item.BorderTop + item.BorderLeft + item.BorderRight + item.BorderBottom;
        if (sum < 1) {
            return;
        }
        AppendPixelLine(out, u"    border-top: ", item.BorderTop);
        AppendPixelLine(out, u"    border-left: ", item.BorderLeft);
        AppendPixelLine(out, u"    border-right: ", item.BorderRight);
        AppendPixelLine(out, u"    border-bottom: ", item.BorderBottom);
    }
    AppendColourLine(out, u"    border-color: ", item.BorderColor, u";");
    out.Add(u"    border-style: ");
    // The style text is copied as stored into the CSS value.
    out.Add(item.BorderStyle);
    out.Add(u";\r\n");
}

// Codes 1 to 3 select center, right and justify; any other code gives an empty view, which
// TextBuilder::Add skips, so no text-align line is written.
QStringView TextAlignLine(std::int16_t textAlign)
{
    switch (textAlign) {
    case 1:
        return u"    text-align: center;\r\n";
    case 2:
        return u"    text-align: right;\r\n";
    case 3:
        return u"    text-align: justify;\r\n";
    default:
        return {};
    }
}

// The lines text boxes and text classes share; `backgroundEnd` closes the last of them, ";" in a
// box rule (more lines follow) and "}" in a class rule.
void AppendCommonLines(TextBuilder& out, const TextItem& item, QStringView backgroundEnd)
{
    // Only kTrue switches bold or italic on; any other value writes nothing.
    if (item.Bold == kTrue) {
        out.Add(u"    font-weight: bold;\r\n");
    }
    if (item.Italic == kTrue) {
        out.Add(u"    font-style: italic;\r\n");
    }
    const RgbColor& color = item.FontColor;
    // Pure black, 0 0 0, writes no color line; any colour whose components add up to at least 1 is
    // written.
    if (color.Red + color.Green + color.Blue >= 1) {
        AppendColourLine(out, u"    color: ", color, u";");
    }
    // The spacing is stored as text ready for CSS; only the em unit is added here.
    if (!item.LetterSpacingCss.isEmpty()) {
        out.Add(u"    letter-spacing: ");
        out.Add(item.LetterSpacingCss);
        out.Add(u"em;\r\n");
    }
    // line-height is always written, as a percentage: LineSpacing 120 gives 120%.
    out.Add(u"    line-height: ");
    out.AddNumber(item.LineSpacing);
    out.Add(u"%;\r\n");
    out.Add(TextAlignLine(item.TextAlign));
    AppendPadding(out, item);
    AppendBorder(out, item);
    // The background line is the last of the shared lines, which is why only it takes
    // backgroundEnd.
    if (item.Transparent == kTrue) {
        out.Add(u"    background-color: transparent");
        out.Add(backgroundEnd);
        out.Add(kCrLf);
    } else {
        AppendColourLine(out, u"    background-color: ", item.BackColor, backgroundEnd);
    }
}

// A positioned rule: the caller passes top and left, either the item's own or the preview offset,
// and the size comes from DerivedBoxSize; the overflow line closes the rule, so the shared lines
// here end with ";".
void AppendTextBoxRule(TextBuilder& out, const TextItem& item, std::int64_t top, std::int64_t left,
                       bool standardsMode)
{
    const BoxSize size = DerivedBoxSize(item, standardsMode);
    out.Add(u'.');
    out.Add(item.Name);
    out.Add(u" {position: absolute;\r\n");
    AppendPixelLine(out, u"    top: ", top);
    AppendPixelLine(out, u"    left: ", left);
    // AutoHeight 1 lets the box grow with its content; the width stays fixed either way.
    if (item.AutoHeight == 1) {
        out.Add(u"    height: auto;\r\n");
    } else {
        AppendPixelLine(out, u"    height: ", size.Height);
    }
    AppendPixelLine(out, u"    width: ", size.Width);
    out.Add(u"    z-index: ");
    out.AddNumber(item.Order);
    out.Add(u";\r\n");
    AppendFontLines(out, item, EffectiveFontSize(item));
    AppendCommonLines(out, item, u";");
    // Any value other than kTrue writes hidden, so content that does not fit is clipped.
    if (item.ScrollOverflow == kTrue) {
        out.Add(u"    overflow: scroll}\r\n\r\n");
    } else {
        out.Add(u"    overflow: hidden}\r\n\r\n");
    }
}

// A class rule has no position or size, only z-index, font and the shared lines, whose background
// line closes it with "}".
void AppendTextClassRule(TextBuilder& out, const TextItem& item)
{
    out.Add(u'.');
    out.Add(item.Name);
    out.Add(u" {z-index: ");
    out.AddNumber(item.Order);
    out.Add(u";\r\n");
    // A class takes its size as stored: it has no content of its own.
    AppendFontLines(out, item, item.FontSize);
    AppendCommonLines(out, item, u"}");
    out.Add(u"\r\n\r\n");
}

// Images keep their stored size; no padding or border is taken off.
void AppendImageRule(TextBuilder& out, const ImageItem& image, std::int64_t top, std::int64_t left)
{
    out.Add(u'.');
    out.Add(image.Name);
    out.Add(u" {position: absolute;\r\n");
    AppendPixelLine(out, u"    top: ", top);
    AppendPixelLine(out, u"    left: ", left);
    AppendPixelLine(out, u"    height: ", image.Height);
    AppendPixelLine(out, u"    width: ", image.Width);
    out.Add(u"    z-index: ");
    out.AddNumber(image.Order);
    out.Add(u"}\r\n\r\n");
}

// Writes one link state; any Transparent value other than kFalse counts as transparent, and
// weight, style and decoration are copied as stored. `end` follows the closing brace.
void AppendLinkRule(TextBuilder& out, QStringView selector, const LinkState& state, QStringView end)
{
    out.Add(selector);
    out.Add(u" {color: ");
    out.AddRgb(state.TextColor);
    out.Add(u";\r\n");
    if (state.Transparent != kFalse) {
        out.Add(u"     background-color: transparent;\r\n");
    } else {
        AppendColourLine(out, u"     background-color: ", state.BackColor, u";");
    }
    out.Add(u"     font-weight: ");
    out.Add(state.Weight);
    out.Add(u";\r\n     font-style: ");
    out.Add(state.FontStyle);
    out.Add(u";\r\n     text-decoration: ");
    out.Add(state.Decoration);
    out.Add(u'}');
    out.Add(end);
}

void AppendLinkRules(TextBuilder& out, const vellumo::LinkStyle& style)
{
    AppendLinkRule(out, u"a:link", style.Link, u"\r\n\r\n");
    AppendLinkRule(out, u"a:visited", style.Visited, u"\r\n\r\n");
    // The last link rule ends with one line break; BuildStyleSheet adds the blank lines after it.
    AppendLinkRule(out, u"a:hover, a:active", style.Hover, kCrLf);
}

void AppendScrollbarRule(TextBuilder& out, const vellumo::ScrollbarScheme& scheme)
{
    struct Line {
        QStringView Label;
        const RgbColor& Color;
    };
    // One html, body rule holds all seven colours, each written with ", " between its components,
    // such as rgb(10, 20, 30).
    const std::array<Line, 7> lines = {{
        {u"html, body {scrollbar-face-color: ", scheme.FaceColor},
        {u"scrollbar-arrow-color: ", scheme.ArrowColor},
        {u"scrollbar-highlight-color: ", scheme.HighlightColor},
        {u"scrollbar-3dlight-color: ", scheme.Light3dColor},
        {u"scrollbar-shadow-color: ", scheme.ShadowColor},
        {u"scrollbar-darkshadow-color: ", scheme.DarkShadowColor},
        {u"scrollbar-track-color: ", scheme.TrackColor},
    }};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        out.Add(lines[i].Label);
        out.AddRgb(lines[i].Color, u", ");
        // Every line but the last ends its declaration; the last closes the rule and leaves a
        // blank line.
        out.Add(i + 1 < lines.size() ? QStringView(u";\r\n") : QStringView(u"}\r\n\r\n"));
    }
}

// The end of the background image rule for modes 2 to 5; empty when there is no rule.
QStringView BackgroundRepeatEnding(std::int16_t mode)
{
    // Each ending closes the url(" quote opened in AppendBackgroundImageRule before the repeat
    // mode.
    switch (mode) {
    case 2:
        return u"\"); background-repeat: no-repeat}\r\n\r\n";
    case 3:
        return u"\"); background-repeat: repeat}\r\n\r\n";
    case 4:
        return u"\"); background-repeat: repeat-x}\r\n\r\n";
    case 5:
        return u"\"); background-repeat: repeat-y}\r\n\r\n";
    default:
        return {};
    }
}

void AppendBackgroundImageRule(TextBuilder& out, const PageDocument& doc)
{
    const QStringView ending = BackgroundRepeatEnding(doc.BackgroundImageMode);
    // Modes outside 2 to 5 write no background image rule at all.
    if (ending.isEmpty()) {
        return;
    }
    out.Add(u"body {background-image: url(\"");
    out.Add(doc.BackgroundImageUrl);
    out.Add(ending);
}

// Room for the longest rules, so the text is built without reallocating.
qsizetype EstimatedSize(const PageDocument& doc)
{
    // 1600 is the share of the rules written once per page; each placed text slot adds 900 plus
    // its variable strings and each placed image 160 plus its name. An underestimate only makes
    // TextBuilder grow.
    qsizetype size = 1600 + doc.BackgroundImageUrl.size();
    for (int i = 0; i < kSlotCount; ++i) {
        const TextItem& text = doc.TextItems[i];
        const ImageItem& image = doc.ImageItems[i];
        if (text.Placed) {
            size += 900 + text.Name.size() + text.LetterSpacingCss.size() + text.BorderStyle.size();
        }
        if (image.Placed) {
            size += 160 + image.Name.size();
        }
    }
    return size;
}

// Guards run.ImgIndex before it indexes the image slots.
bool IsSlot(int index)
{
    return index >= 0 && index < kSlotCount;
}

void AppendTextRules(TextBuilder& out, const PageDocument& doc, const RunState& run)
{
    const bool standardsMode = doc.StandardsMode == kTrue;
    // A text preview needs both flags to be kTrue; otherwise every text slot is written normally.
    const bool previewText = run.BoxPreviewMode == kTrue && run.TextActive == kTrue;
    for (int i = 0; i < kSlotCount; ++i) {
        const TextItem& item = doc.TextItems[i];
        if (!item.Placed) {
            continue;
        }
        // TxtIndex is only compared with i, so an index outside the slots matches none and no text
        // box is moved.
        if (previewText && i == run.TxtIndex) {
            // The previewed slot always takes the box form, a class included, so it shows.
            AppendTextBoxRule(out, item, kTextPreviewOffset, kTextPreviewOffset, standardsMode);
        } else if (IsTextClass(item)) {
            AppendTextClassRule(out, item);
        } else {
            AppendTextBoxRule(out, item, item.Top, item.Left, standardsMode);
        }
    }
}

void AppendImageRules(TextBuilder& out, const PageDocument& doc, const RunState& run)
{
    // Outside a box preview every placed image is written at its own position, in slot order.
    if (run.BoxPreviewMode != kTrue) {
        for (const ImageItem& image : doc.ImageItems) {
            if (image.Placed) {
                AppendImageRule(out, image, image.Top, image.Left);
            }
        }
        return;
    }
    // A box preview shows no image but the one under preview.
    if (run.TextActive != kTrue && IsSlot(run.ImgIndex) && doc.ImageItems[run.ImgIndex].Placed) {
        AppendImageRule(out, doc.ImageItems[run.ImgIndex], kImagePreviewOffset,
                        kImagePreviewOffset);
    }
}

}  // namespace

QStringView FontStackFor(QStringView fontFace)
{
    // An exact, case-sensitive match: "arial" finds no entry and gives an empty view.
    for (const FontStack& entry : kFontStacks) {
        if (entry.Face == fontFace) {
            return entry.Stack;
        }
    }
    return {};
}

QString BuildStyleSheet(const PageDocument& doc, const RunState& run)
{
    TextBuilder out(EstimatedSize(doc));
    out.Add(u"/* Vellumo DTP V4 - Style Sheet */\r\n\r\n");
    if (doc.LinkStyleActive == kTrue) {
        AppendLinkRules(out, doc.LinkStyle);
    }
    // These blank lines are written whether or not link rules were.
    out.Add(u"\r\n\r\n");
    AppendTextRules(out, doc, run);
    AppendImageRules(out, doc, run);
    // The page background colour is always written, after every item rule.
    AppendColourLine(out, u"body {background-color: ", doc.PageBackColor, u"}");
    out.Add(kCrLf);
    if (doc.ScrollbarActive == kTrue) {
        AppendScrollbarRule(out, doc.ScrollbarScheme);
    }
    AppendBackgroundImageRule(out, doc);
    // Take ends the builder, so nothing may be added to it afterwards.
    return out.Take();
}

}  // namespace vellumo
