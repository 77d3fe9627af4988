#include "generate/modern_layout.h"

#include "generate/reading_order.h"
#include "generate/text_builder.h"
#include "model/page_rules.h"

#include <algorithm>

namespace vellumo {
namespace {

constexpr std::int64_t kScaleUnit = 10000;

void AddPixels(TextBuilder& out, std::int64_t value)
{
    out.AddNumber(value);
    out.Add(u"px");
}

// "0.7400": a scale below 1 with four decimals.
void AddScale(TextBuilder& out, std::int64_t scale)
{
    out.Add(u"0.");
    for (std::int64_t digit = kScaleUnit / 10; digit > 0; digit /= 10) {
        out.Add(char16_t(u'0' + (scale / digit) % 10));
    }
}

// "(max-width: 699.98px)": just below a width, so that no fractional screen width falls between
// two ranges.
void AddBelow(TextBuilder& out, std::int64_t width)
{
    out.Add(u"(max-width: ");
    out.AddNumber(width - 1);
    out.Add(u".98px)");
}

void AddSelector(TextBuilder& out, QStringView child)
{
    out.Add(u"#");
    out.Add(kModernPageId);
    if (!child.isEmpty()) {
        out.Add(u" > ");
        out.Add(child);
    }
}

// On a wide screen the boxes are placed from the top-left corner of the page element, which
// sits where the classic page's boxes are measured from: the top-left corner of the document.
void AddWidePage(TextBuilder& out, const PageDocument& doc, const ModernLayoutOptions& options,
                 std::int64_t pageWidth)
{
    out.Add(u"body {margin: 0}\r\n\r\n");
    AddSelector(out, {});
    out.Add(u" {position: relative;\r\n    width: ");
    AddPixels(out, pageWidth);
    out.Add(options.CentrePage ? u";\r\n    margin: 0 auto}\r\n\r\n" : u"}\r\n\r\n");
    if (doc.StandardsMode != kTrue) {
        // Sizes as laid out include padding and border, as in the classic page's document mode.
        AddSelector(out, u"div");
        out.Add(u" {box-sizing: border-box}\r\n\r\n");
    }
}

// Up to the page width and the room of a vertical scroll bar beyond it, so that a desktop
// browser never scrolls sideways.
void AddScaledPage(TextBuilder& out, std::int64_t pageWidth)
{
    const std::int64_t wide = pageWidth + kScrollBarAllowance;
    if (wide <= kPhoneBreakpoint) {
        return;
    }
    out.Add(u"@media (min-width: ");
    AddPixels(out, kPhoneBreakpoint);
    out.Add(u") and ");
    AddBelow(out, wide);
    out.Add(u" {\r\n");
    AddSelector(out, {});
    out.Add(u" {transform-origin: 0 0}\r\n}\r\n\r\n");
    for (std::int64_t from = kPhoneBreakpoint; from < wide; from += kScaleStep) {
        out.Add(u"@media (min-width: ");
        AddPixels(out, from);
        out.Add(u") and ");
        AddBelow(out, std::min(from + kScaleStep, wide));
        out.Add(u" {");
        AddSelector(out, {});
        out.Add(u" {transform: scale(");
        AddScale(out, ScaleFor(from, pageWidth));
        out.Add(u")}}\r\n");
    }
    out.Add(kCrLf);
}

std::int64_t Overlap(std::int64_t start, std::int64_t length, std::int64_t otherStart,
                     std::int64_t otherLength)
{
    return std::max<std::int64_t>(0, std::min(start + length, otherStart + otherLength) -
                                         std::max(start, otherStart));
}

// The picture as the background of the whole box, covering it however the column sizes it, so
// that light text laid over a dark picture stays readable. Quotes and backslashes in the
// address are escaped for the CSS string.
void AddPictureBehind(TextBuilder& out, const QString& address)
{
    out.Add(u"; background: url(\"");
    for (const QChar c : address) {
        if (c == u'"' || c == u'\\') {
            out.Add(u'\\');
        }
        out.Add(c.unicode());
    }
    out.Add(u"\") center / cover");
}

void AddBoxName(TextBuilder& out, const PageDocument& doc, const PageBox& box)
{
    out.Add(u".");
    out.Add(box.IsImage ? doc.ImageItems[box.Slot].Name : doc.TextItems[box.Slot].Name);
}

// One column in reading order; a text box as high as laid out or higher, so that no text is
// cut; a box without text, which only lays colour behind others, is left out.
void AddColumn(TextBuilder& out, const PageDocument& doc, const ModernLayoutOptions& options)
{
    out.Add(u"@media ");
    AddBelow(out, kPhoneBreakpoint);
    out.Add(u" {\r\n");
    AddSelector(out, {});
    out.Add(u" {display: flex;\r\n    flex-direction: column;\r\n    width: auto;\r\n"
            u"    margin: 0;\r\n    padding-top: ");
    AddPixels(out, kColumnMargin);
    out.Add(u";\r\n    transform: none}\r\n\r\n");
    AddSelector(out, u"div");
    out.Add(u" {position: static;\r\n    box-sizing: border-box;\r\n    width: auto;\r\n"
            u"    height: auto;\r\n    min-width: 0;\r\n    margin: 0 ");
    AddPixels(out, kColumnMargin);
    out.Add(u" ");
    AddPixels(out, kColumnMargin);
    out.Add(u";\r\n    overflow: visible;\r\n    overflow-wrap: break-word}\r\n\r\n");
    AddSelector(out, {});
    out.Add(u" img {max-width: 100%;\r\n    height: auto}\r\n\r\n");
    int place = 0;
    for (const PageBox& box : ReadingOrder(doc)) {
        AddSelector(out, {});
        out.Add(u" > ");
        AddBoxName(out, doc, box);
        ++place;
        if (box.IsImage) {
            out.Add(u" {order: ");
            out.AddNumber(place);
            out.Add(u"}\r\n");
            continue;
        }
        const TextItem& item = doc.TextItems[box.Slot];
        if (IsBlankTextBox(item)) {
            out.Add(u" {display: none}\r\n");
            continue;
        }
        out.Add(u" {order: ");
        out.AddNumber(place);
        if (item.AutoHeight != 1) {
            out.Add(u"; min-height: ");
            AddPixels(out, item.Height);
        }
        if (const int picture = PictureBehind(doc, item); picture >= 0 && options.ImageSource) {
            AddPictureBehind(out, options.ImageSource(doc.ImageItems[picture]));
        }
        out.Add(u"}\r\n");
    }
    out.Add(u"}\r\n\r\n");
}

}  // namespace

std::int64_t ModernPageWidth(const PageDocument& doc)
{
    std::int64_t width = doc.PageWidth;
    for (int i = 0; i < kSlotCount; ++i) {
        const TextItem& text = doc.TextItems[i];
        if (IsTextBox(text)) {
            width = std::max<std::int64_t>(width, std::int64_t(text.Left) + text.Width);
        }
        const ImageItem& image = doc.ImageItems[i];
        if (image.Placed) {
            width = std::max<std::int64_t>(width, std::int64_t(image.Left) + image.Width);
        }
    }
    return std::max<std::int64_t>(width, 1);
}

int PictureBehind(const PageDocument& doc, const TextItem& item)
{
    if (item.Transparent != kTrue) {
        return -1;
    }
    int behind = -1;
    std::int64_t most = 0;
    for (int i = 0; i < kSlotCount; ++i) {
        const ImageItem& image = doc.ImageItems[i];
        if (!image.Placed || image.Order >= item.Order) {
            continue;
        }
        const std::int64_t area = Overlap(item.Left, item.Width, image.Left, image.Width) *
                                  Overlap(item.Top, item.Height, image.Top, image.Height);
        if (area > most) {
            most = area;
            behind = i;
        }
    }
    return behind;
}

std::int64_t ScaleFor(std::int64_t screenWidth, std::int64_t pageWidth)
{
    const std::int64_t room = std::max<std::int64_t>(screenWidth - kScrollBarAllowance, 1);
    return std::min(room * kScaleUnit / pageWidth, kScaleUnit - 1);
}

QString BuildModernLayoutRules(const PageDocument& doc, const ModernLayoutOptions& options)
{
    TextBuilder out(4096);
    out.Add(u"/* The page on every screen: as laid out, scaled down to fit, or one column */"
            u"\r\n\r\n");
    const std::int64_t pageWidth = ModernPageWidth(doc);
    AddWidePage(out, doc, options, pageWidth);
    if (!options.BoxPreview) {
        AddScaledPage(out, pageWidth);
        AddColumn(out, doc, options);
    }
    return out.Take();
}

}  // namespace vellumo
