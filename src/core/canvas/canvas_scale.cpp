/*
 * Converts between the page pixels the document stores and the twips the canvas works in, using
 * RunState's twips-per-pixel as the scale. Conversions to page values round half to even and
 * saturate to the target field's range. Also yields the zoom caption suffix and the fixed new-box
 * size for each menu zoom.
 */
#include "canvas/canvas_scale.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

// Example: 2.5 rounds to 2 and 3.5 to 4; 1e12 for int16 gives 32767; NaN gives 0.
template <typename Int> Int RoundHalfEvenSaturated(double value)
{
    if (std::isnan(value)) {
        return 0;
    }
    // nearbyint rounds halves to even in the default rounding mode.
    const double rounded = std::nearbyint(value);
    // The int16 and int32 limits are exact in double, so these comparisons clamp without loss
    // before the cast.
    if (rounded <= static_cast<double>(std::numeric_limits<Int>::min())) {
        return std::numeric_limits<Int>::min();
    }
    if (rounded >= static_cast<double>(std::numeric_limits<Int>::max())) {
        return std::numeric_limits<Int>::max();
    }
    return static_cast<Int>(rounded);
}

// About 150 page pixels at each zoom of the menu.
constexpr std::array<std::pair<float, double>, 6> kNewBoxSizes{{
    {0.25F, 602.1429},
    {0.5F, 1196.8085},
    {0.75F, 1653.9215},
    {1.0F, 2250},
    {1.25F, 2850},
    {1.5F, 3308.8235},
}};

}  // namespace

float UsableZoom(float zoomFactor)
{
    // Checked first because every comparison with NaN is false, so NaN would pass the range checks
    // unchanged.
    if (std::isnan(zoomFactor)) {
        return 1.0F;
    }
    if (zoomFactor < kMinZoom) {
        return kMinZoom;
    }
    if (zoomFactor > kMaxZoom) {
        return kMaxZoom;
    }
    return zoomFactor;
}

int CanvasScale(const RunState& run)
{
    // Zero or a negative scale gives 1.
    return run.TwipsPerPixel > 0 ? run.TwipsPerPixel : 1;
}

double ToCanvas(double pageValue, int twipsPerPixel)
{
    return pageValue * twipsPerPixel;
}

std::int32_t PageValue32(double canvasValue, int twipsPerPixel)
{
    // Example: canvas 37.5 at scale 15 gives 2.5, stored as 2; a scale of 0 is treated as 1.
    return RoundHalfEvenSaturated<std::int32_t>(canvasValue / std::max(twipsPerPixel, 1));
}

std::int16_t PageValue16(double canvasValue, int twipsPerPixel)
{
    return RoundHalfEvenSaturated<std::int16_t>(canvasValue / std::max(twipsPerPixel, 1));
}

QString ZoomSuffixFor(float zoomFactor)
{
    // Seven significant digits give the float's own decimals and none for a whole percent.
    const float percent = zoomFactor * 100.0F;
    // Example: 1.25F gives 125, so the suffix is " - Zoom 125%".
    return u" - Zoom "_s + QString::number(static_cast<double>(percent), 'g', 7) + u'%';
}

std::optional<double> NewBoxSizeFor(float zoomFactor)
{
    for (const auto& [zoom, size] : kNewBoxSizes) {
        // Exact float equality: a zoom that differs from a table entry by any rounding gets no
        // size.
        if (zoomFactor == zoom) {
            return size;
        }
    }
    return std::nullopt;
}

}  // namespace vellumo
