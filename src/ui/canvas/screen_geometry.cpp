/*
 * Turns canvas twips into screen pixels at 15 twips each and colours into QColor. ScreenRect and
 * DamageRegion are built on ScreenPixel, and CanvasPointAt goes the other way, from pixels to
 * twips.
 */
#include "canvas/screen_geometry.h"

#include <algorithm>
#include <cmath>

namespace vellumo {
namespace {

// Far beyond any widget, yet small enough that sums of two such values stay within int.
constexpr double kPixelLimit = 1 << 28;

}  // namespace

int ScreenPixel(double twips)
{
    const double pixels = twips / kTwipsPerScreenPixel;
    // An infinite or NaN result maps to pixel 0, so it never reaches the int conversion.
    if (!std::isfinite(pixels)) {
        return 0;
    }
    return static_cast<int>(std::lround(std::clamp(pixels, -kPixelLimit, kPixelLimit)));
}

QRect ScreenRect(const TwipRect& rect)
{
    const int left = ScreenPixel(rect.Left);
    const int top = ScreenPixel(rect.Top);
    // Example: Left 30 and Width 0 give left 2 and right max(2, 3) = 3, so the line is one pixel
    // wide.
    const int right = std::max(ScreenPixel(rect.Left + rect.Width), left + 1);
    const int bottom = std::max(ScreenPixel(rect.Top + rect.Height), top + 1);
    return QRect(left, top, right - left, bottom - top);
}

QRegion DamageRegion(const DamageLog& damage, const QRect& view)
{
    if (damage.All) {
        return view;
    }
    QRegion region;
    for (const TwipRect& rect : damage.Rects) {
        region += ScreenRect(rect) & view;
    }
    return region;
}

QColor ScreenColour(RgbColor colour)
{
    const auto component = [](std::int16_t value) { return std::clamp<int>(value, 0, 255); };
    return QColor(component(colour.Red), component(colour.Green), component(colour.Blue));
}

CanvasPoint CanvasPointAt(QPointF widgetPosition)
{
    // Flooring first takes the pixel the pointer is in, so x = 10.7 becomes 150 twips.
    return {std::floor(widgetPosition.x()) * kTwipsPerScreenPixel,
            std::floor(widgetPosition.y()) * kTwipsPerScreenPixel};
}

}  // namespace vellumo
