/*
 * Builds the CSS text handed to Qt's rich text by string concatenation. LinkRule and one ClassRule
 * for each placed item of kind 1 make the page sheet. RichTextBoxStyleSheet adds pixel rules
 * worked out from the box's own font and line height. Every colour goes through Rgb, so it appears
 * as rgb(r,g,b) with decimal channels. The functions only read the document and the item and keep
 * no state between calls.
 */
#include "canvas/rich_text_css.h"

#include "canvas/rendered_box.h"
#include "generate/style_sheet.h"

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

QString Rgb(const RgbColor& colour)
{
    // Each arg fills the lowest-numbered marker still left, so the three channels land in order:
    // (0,170,0) gives rgb(0,170,0).
    return u"rgb(%1,%2,%3)"_s.arg(colour.Red).arg(colour.Green).arg(colour.Blue);
}

QString LinkRule(const PageDocument& doc)
{
    // Any LinkStyleActive value other than kTrue falls back to the fixed blue underlined rule and
    // ignores the stored Link Style.
    if (doc.LinkStyleActive != kTrue) {
        return u"a {color: rgb(0,0,238); text-decoration: underline}\n"_s;
    }
    const LinkState& link = doc.LinkStyle.Link;
    QString rule = u"a {color: "_s + Rgb(link.TextColor) + u"; "_s;
    // Only an explicit kFalse adds a background; any other Transparent value leaves the link's
    // background unset.
    if (link.Transparent == kFalse) {
        rule += u"background-color: "_s + Rgb(link.BackColor) + u"; "_s;
    }
    return rule + u"font-weight: "_s + link.Weight + u"; font-style: "_s + link.FontStyle +
           u"; text-decoration: "_s + link.Decoration + u"}\n"_s;
}

QString TextAlignValue(std::int16_t textAlign)
{
    switch (textAlign) {
    case 1:
        return u"center"_s;
    case 2:
        return u"right"_s;
    case 3:
        return u"justify"_s;
    default:
        // 0 and any unlisted value give an empty string, which ClassRule reads as no text-align
        // declaration at all.
        return {};
    }
}

QString ClassRule(const TextItem& item)
{
    QString rule =
        u"."_s + item.Name + u" {font-family: "_s + FontStackFor(item.FontFace).toString();
    if (item.FontSize != 1) {
        rule += u"; font-size: "_s + QString::number(item.FontSize) + u"pt"_s;
    }
    if (item.Bold == kTrue) {
        rule += u"; font-weight: bold"_s;
    }
    if (item.Italic == kTrue) {
        rule += u"; font-style: italic"_s;
    }
    const RgbColor& colour = item.FontColor;
    // A colour whose channels sum to 0, that is black, gets no color declaration; (0,0,1) already
    // emits one.
    if (colour.Red + colour.Green + colour.Blue >= 1) {
        rule += u"; color: "_s + Rgb(colour);
    }
    if (!item.LetterSpacingCss.isEmpty()) {
        rule += u"; letter-spacing: "_s + item.LetterSpacingCss + u"em"_s;
    }
    const QString align = TextAlignValue(item.TextAlign);
    if (!align.isEmpty()) {
        rule += u"; text-align: "_s + align;
    }
    // Unlike links, here only kTrue counts as transparent; any other value emits the back colour.
    if (item.Transparent != kTrue) {
        rule += u"; background-color: "_s + Rgb(item.BackColor);
    }
    return rule + u"}\n"_s;
}

}  // namespace

QString RichTextStyleSheet(const PageDocument& doc)
{
    QString sheet = LinkRule(doc);
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const TextItem& item = doc.TextItems[slot];
        if (item.Kind == 1 && item.Placed) {
            sheet += ClassRule(item);
        }
    }
    return sheet;
}

QString RichTextBoxStyleSheet(const TextItem& item)
{
    const auto px = [](double pixels) { return QString::number(pixels, 'f', 2) + u"px"_s; };
    const auto margins = [&](double pixels) {
        return u" {margin-top: "_s + px(pixels) + u"; margin-bottom: "_s + px(pixels) + u"}\n"_s;
    };
    QString sheet;
    // A line height of zero or less emits no line-height rule, which leaves Qt's own spacing in
    // place.
    if (const double lineHeight = BoxLineHeightPixels(item); lineHeight > 0) {
        sheet += u"div, p, ul, ol, li, h1, h2, h3, h4, h5, h6 {line-height: "_s + px(lineHeight) +
                 u"; -qt-line-height-type: fixed}\n"_s;
    }
    const double em = BoxFontPoints(item) * kPixelsPerPoint;
    sheet += u"p, ul, ol"_s + margins(em);
    for (int level = 1; level <= 6; ++level) {
        sheet += u"h"_s + QString::number(level) + margins(HeadingMarginEm(level) * em);
    }
    return sheet;
}

QString RichTextBoxHtml(const TextItem& item)
{
    return u"<div class=\""_s + item.Name + u"\">\r\n"_s + item.Content + u"</div>"_s;
}

}  // namespace vellumo
