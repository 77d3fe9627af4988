/*
 * Lays out a text box as a browser's CSS box model would. BorderOf and PaddingOf give clamped
 * widths for each side. RenderedGeometryOf combines them with the laid-out size, and in standards
 * mode takes off the raw stored padding and border. The remaining functions turn the item's font
 * size, line spacing, letter spacing, font element sizes and heading levels into points, pixels or
 * em.
 */
#include "canvas/rendered_box.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vellumo {
namespace {

constexpr double kDefaultFontPoints = 12;

// A negative width or padding is not valid CSS; the browser drops it and uses 0.
int Valid(std::int16_t value)
{
    // -3 gives 0, 5 stays 5.
    return std::max<int>(value, 0);
}

BoxSides PaddingOf(const TextItem& item)
{
    // With sides not set apart, the single Padding value applies to all four.
    if (item.PaddingSidesApart == kFalse) {
        const int all = Valid(item.Padding);
        return {all, all, all, all};
    }
    // The raw sum decides: top 4 and left -5 sum to -1, so every side is 0 even though top is
    // positive.
    if (item.PaddingTop + item.PaddingLeft + item.PaddingRight + item.PaddingBottom < 1) {
        return {};
    }
    return {Valid(item.PaddingTop), Valid(item.PaddingLeft), Valid(item.PaddingRight),
            Valid(item.PaddingBottom)};
}

BoxSides BorderOf(const TextItem& item)
{
    // An empty, "none" or unknown style gives zero widths, whatever widths are stored.
    if (BorderLineFor(item.BorderStyle) == BorderLine::None) {
        return {};
    }
    if (item.BorderSidesApart == kFalse) {
        const int all = Valid(item.BorderWidth);
        return {all, all, all, all};
    }
    // The same sum rule as padding: a sum below 1 draws no border on any side.
    if (item.BorderTop + item.BorderLeft + item.BorderRight + item.BorderBottom < 1) {
        return {};
    }
    return {Valid(item.BorderTop), Valid(item.BorderLeft), Valid(item.BorderRight),
            Valid(item.BorderBottom)};
}

// What the style sheet takes off the laid-out size in standards mode: the stored numbers,
// whatever the border style draws.
std::int64_t SubtractedAcross(const TextItem& item)
{
    // Unlike BorderOf and PaddingOf, this takes raw numbers: negatives stay negative and a border
    // whose style draws nothing is still subtracted. Shared padding 5 and border 2 take 14 off the
    // width.
    const std::int64_t padding = item.PaddingSidesApart == kFalse
                                     ? 2 * std::int64_t(item.Padding)
                                     : std::int64_t(item.PaddingLeft) + item.PaddingRight;
    const std::int64_t border = item.BorderSidesApart == kFalse
                                    ? 2 * std::int64_t(item.BorderWidth)
                                    : std::int64_t(item.BorderLeft) + item.BorderRight;
    return padding + border;
}

std::int64_t SubtractedDown(const TextItem& item)
{
    const std::int64_t padding = item.PaddingSidesApart == kFalse
                                     ? 2 * std::int64_t(item.Padding)
                                     : std::int64_t(item.PaddingTop) + item.PaddingBottom;
    const std::int64_t border = item.BorderSidesApart == kFalse
                                    ? 2 * std::int64_t(item.BorderWidth)
                                    : std::int64_t(item.BorderTop) + item.BorderBottom;
    return padding + border;
}

int ClampedSize(std::int64_t size)
{
    // Holds the content size between 0 and 2^24; a width of 10 less 14 gives 0, not -4.
    return int(std::clamp<std::int64_t>(size, 0, 1 << 24));
}

}  // namespace

BorderLine BorderLineFor(QStringView borderStyle)
{
    // Outer whitespace is dropped and case ignored, so " Dashed " is dashed.
    const QStringView style = borderStyle.trimmed();
    struct Name {
        QStringView Text;
        BorderLine Line;
    };
    // Groove, ridge, inset and outset are shades of a solid line.
    static constexpr std::array<Name, 8> kNames = {{
        {u"solid", BorderLine::Solid},
        {u"dashed", BorderLine::Dashed},
        {u"dotted", BorderLine::Dotted},
        {u"double", BorderLine::Double},
        {u"groove", BorderLine::Solid},
        {u"ridge", BorderLine::Solid},
        {u"inset", BorderLine::Solid},
        {u"outset", BorderLine::Solid},
    }};
    for (const Name& name : kNames) {
        if (style.compare(name.Text, Qt::CaseInsensitive) == 0) {
            return name.Line;
        }
    }
    // Every name not in the table, "none" and "hidden" included, draws nothing.
    return BorderLine::None;
}

RenderedGeometry RenderedGeometryOf(const TextItem& item, int width, int height, bool standardsMode)
{
    RenderedGeometry geometry;
    geometry.Border = BorderOf(item);
    geometry.Padding = PaddingOf(item);
    // Only exactly 1 turns automatic height on.
    geometry.AutoHeight = item.AutoHeight == 1;
    std::int64_t contentWidth = width;
    std::int64_t contentHeight = height;
    // Outside standards mode the content keeps the whole size, and OuterWidth and OuterHeight grow
    // by border and padding.
    if (standardsMode) {
        contentWidth -= SubtractedAcross(item);
        contentHeight -= SubtractedDown(item);
    }
    geometry.ContentWidth = ClampedSize(contentWidth);
    geometry.ContentHeight = ClampedSize(contentHeight);
    return geometry;
}

double BoxFontPoints(const TextItem& item)
{
    // Every FontSize of 1 or less counts as unset and gives 12 points.
    return item.FontSize == 1 || item.FontSize < 1 ? kDefaultFontPoints : double(item.FontSize);
}

double BoxLineHeightPixels(const TextItem& item)
{
    if (item.LineSpacing <= 0) {
        return 0;
    }
    // LineSpacing 150 at 12 points gives 1.5 × 12 × 4/3 = 24 pixels.
    return item.LineSpacing / 100.0 * BoxFontPoints(item) * kPixelsPerPoint;
}

double BoxLetterSpacingPixels(const TextItem& item)
{
    bool ok = false;
    // "0.1" at 12 points gives 1.6 pixels; text with a unit, such as "0.1em", does not parse and
    // gives 0.
    const double em = item.LetterSpacingCss.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(em)) {
        return 0;
    }
    return em * BoxFontPoints(item) * kPixelsPerPoint;
}

double FontSizeAttributePoints(int size)
{
    static constexpr std::array<double, 7> kPixels = {10, 13, 16, 18, 24, 32, 48};
    // 0 or less is held at 1 and 8 or more at 7; size 3 gives 16 px, which is 12 points.
    const auto index = std::size_t(std::clamp(size, 1, 7) - 1);
    return kPixels[index] / kPixelsPerPoint;
}

double HeadingMarginEm(int level)
{
    static constexpr std::array<double, 6> kFontEm = {2, 1.5, 1.17, 1, 0.83, 0.67};
    static constexpr std::array<double, 6> kMarginEm = {0.67, 0.83, 1, 1.33, 1.67, 2.33};
    if (level < 1 || level > 6) {
        return 0;
    }
    const auto index = std::size_t(level - 1);
    // Margin in em of the box's font: level 1 is 2 × 0.67 = 1.34.
    return kFontEm[index] * kMarginEm[index];
}

}  // namespace vellumo
