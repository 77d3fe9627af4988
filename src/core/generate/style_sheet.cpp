#include "generate/style_sheet.h"

#include "generate/text_append.h"
#include "model/page_rules.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace vellumo {
namespace {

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

struct BoxSize {
    std::int64_t Height = 0;
    std::int64_t Width = 0;
};

// In standards mode the CSS height and width exclude padding and border, so they are taken off
// the laid-out size; IE5 compatibility keeps the size as laid out.
BoxSize DerivedBoxSize(const TextItem& item, bool standardsMode)
{
    BoxSize size{item.Height, item.Width};
    if (!standardsMode) {
        return size;
    }
    if (item.PaddingSidesApart == kFalse) {
        size.Height -= 2 * std::int64_t(item.Padding);
        size.Width -= 2 * std::int64_t(item.Padding);
    } else {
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
    size.Height = std::max<std::int64_t>(size.Height, 0);
    size.Width = std::max<std::int64_t>(size.Width, 0);
    return size;
}

// A box without text (or with only one or two spaces) gets font size 0, so the empty box does
// not grow by a line of the default font.
int EffectiveFontSize(const TextItem& item)
{
    const QStringView content = item.Content;
    if (content.isEmpty() || content == u" " || content == u"  ") {
        return 0;
    }
    return item.FontSize;
}

void AppendPixelLine(QString& out, QStringView label, std::int64_t value)
{
    out += label;
    AppendNumber(out, value);
    out += u"px;\r\n";
}

void AppendColourLine(QString& out, QStringView label, const RgbColor& color, QStringView end)
{
    out += label;
    AppendRgb(out, color);
    out += end;
    out += kCrLf;
}

void AppendFontLines(QString& out, const TextItem& item, int fontSize)
{
    out += u"    font-family: ";
    out += FontStackFor(item.FontFace);
    out += u";\r\n";
    if (fontSize != kNoFontSize) {
        out += u"    font-size: ";
        AppendNumber(out, fontSize);
        out += u"pt;\r\n";
    }
}

void AppendPadding(QString& out, const TextItem& item)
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

void AppendBorder(QString& out, const TextItem& item)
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
    out += u"    border-style: ";
    out += item.BorderStyle;
    out += u";\r\n";
}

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
void AppendCommonLines(QString& out, const TextItem& item, QStringView backgroundEnd)
{
    if (item.Bold == kTrue) {
        out += u"    font-weight: bold;\r\n";
    }
    if (item.Italic == kTrue) {
        out += u"    font-style: italic;\r\n";
    }
    const RgbColor& color = item.FontColor;
    if (color.Red + color.Green + color.Blue >= 1) {
        AppendColourLine(out, u"    color: ", color, u";");
    }
    if (!item.LetterSpacingCss.isEmpty()) {
        out += u"    letter-spacing: ";
        out += item.LetterSpacingCss;
        out += u"em;\r\n";
    }
    out += u"    line-height: ";
    AppendNumber(out, item.LineSpacing);
    out += u"%;\r\n";
    out += TextAlignLine(item.TextAlign);
    AppendPadding(out, item);
    AppendBorder(out, item);
    if (item.Transparent == kTrue) {
        out += u"    background-color: transparent";
        out += backgroundEnd;
        out += kCrLf;
    } else {
        AppendColourLine(out, u"    background-color: ", item.BackColor, backgroundEnd);
    }
}

void AppendTextBoxRule(QString& out, const TextItem& item, std::int64_t top, std::int64_t left,
                       bool standardsMode)
{
    const BoxSize size = DerivedBoxSize(item, standardsMode);
    out += u'.';
    out += item.Name;
    out += u" {position: absolute;\r\n";
    AppendPixelLine(out, u"    top: ", top);
    AppendPixelLine(out, u"    left: ", left);
    if (item.AutoHeight == 1) {
        out += u"    height: auto;\r\n";
    } else {
        AppendPixelLine(out, u"    height: ", size.Height);
    }
    AppendPixelLine(out, u"    width: ", size.Width);
    out += u"    z-index: ";
    AppendNumber(out, item.Order);
    out += u";\r\n";
    AppendFontLines(out, item, EffectiveFontSize(item));
    AppendCommonLines(out, item, u";");
    out += item.ScrollOverflow == kTrue ? u"    overflow: scroll}\r\n\r\n"
                                        : u"    overflow: hidden}\r\n\r\n";
}

void AppendTextClassRule(QString& out, const TextItem& item)
{
    out += u'.';
    out += item.Name;
    out += u" {z-index: ";
    AppendNumber(out, item.Order);
    out += u";\r\n";
    // A class takes its size as stored: it has no content of its own.
    AppendFontLines(out, item, item.FontSize);
    AppendCommonLines(out, item, u"}");
    out += u"\r\n\r\n";
}

void AppendImageRule(QString& out, const ImageItem& image, std::int64_t top, std::int64_t left)
{
    out += u'.';
    out += image.Name;
    out += u" {position: absolute;\r\n";
    AppendPixelLine(out, u"    top: ", top);
    AppendPixelLine(out, u"    left: ", left);
    AppendPixelLine(out, u"    height: ", image.Height);
    AppendPixelLine(out, u"    width: ", image.Width);
    out += u"    z-index: ";
    AppendNumber(out, image.Order);
    out += u"}\r\n\r\n";
}

void AppendLinkRule(QString& out, QStringView selector, const LinkState& state, QStringView end)
{
    out += selector;
    out += u" {color: ";
    AppendRgb(out, state.TextColor);
    out += u";\r\n";
    if (state.Transparent != kFalse) {
        out += u"     background-color: transparent;\r\n";
    } else {
        AppendColourLine(out, u"     background-color: ", state.BackColor, u";");
    }
    out += u"     font-weight: ";
    out += state.Weight;
    out += u";\r\n     font-style: ";
    out += state.FontStyle;
    out += u";\r\n     text-decoration: ";
    out += state.Decoration;
    out += u'}';
    out += end;
}

void AppendLinkRules(QString& out, const vellumo::LinkStyle& style)
{
    AppendLinkRule(out, u"a:link", style.Link, u"\r\n\r\n");
    AppendLinkRule(out, u"a:visited", style.Visited, u"\r\n\r\n");
    AppendLinkRule(out, u"a:hover, a:active", style.Hover, kCrLf);
}

void AppendScrollbarRule(QString& out, const vellumo::ScrollbarScheme& scheme)
{
    struct Line {
        QStringView Label;
        const RgbColor& Color;
    };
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
        out += lines[i].Label;
        AppendRgb(out, lines[i].Color, u", ");
        out += i + 1 < lines.size() ? u";\r\n" : u"}\r\n\r\n";
    }
}

// The end of the background image rule for modes 2 to 5; empty when there is no rule.
QStringView BackgroundRepeatEnding(std::int16_t mode)
{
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

void AppendBackgroundImageRule(QString& out, const PageDocument& doc)
{
    const QStringView ending = BackgroundRepeatEnding(doc.BackgroundImageMode);
    if (ending.isEmpty()) {
        return;
    }
    out += u"body {background-image: url(\"";
    out += doc.BackgroundImageUrl;
    out += ending;
}

// Room for the longest rules, so the text is built without reallocating.
qsizetype EstimatedSize(const PageDocument& doc)
{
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

bool IsSlot(int index)
{
    return index >= 0 && index < kSlotCount;
}

void AppendTextRules(QString& out, const PageDocument& doc, const RunState& run)
{
    const bool standardsMode = doc.StandardsMode == kTrue;
    const bool previewText = run.BoxPreviewMode == kTrue && run.TextActive == kTrue;
    for (int i = 0; i < kSlotCount; ++i) {
        const TextItem& item = doc.TextItems[i];
        if (!item.Placed) {
            continue;
        }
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

void AppendImageRules(QString& out, const PageDocument& doc, const RunState& run)
{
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
    for (const FontStack& entry : kFontStacks) {
        if (entry.Face == fontFace) {
            return entry.Stack;
        }
    }
    return {};
}

QString BuildStyleSheet(const PageDocument& doc, const RunState& run)
{
    QString out;
    out.reserve(EstimatedSize(doc));
    out += u"/* Vellumo DTP V4 - Style Sheet */\r\n\r\n";
    if (doc.LinkStyleActive == kTrue) {
        AppendLinkRules(out, doc.LinkStyle);
    }
    out += u"\r\n\r\n";
    AppendTextRules(out, doc, run);
    AppendImageRules(out, doc, run);
    AppendColourLine(out, u"body {background-color: ", doc.PageBackColor, u"}");
    out += kCrLf;
    if (doc.ScrollbarActive == kTrue) {
        AppendScrollbarRule(out, doc.ScrollbarScheme);
    }
    AppendBackgroundImageRule(out, doc);
    return out;
}

}  // namespace vellumo
