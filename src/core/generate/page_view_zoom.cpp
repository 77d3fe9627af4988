/*
 * Gives the Page View scale, always clamped to 0.25 through 5.0.
 */
#include "generate/page_view_zoom.h"

#include <algorithm>

namespace vellumo {

double PageViewZoom(double canvasZoom, bool fitWidth, int viewWidth, int pageWidth)
{
    double zoom = canvasZoom;
    if (fitWidth && pageWidth > 0 && viewWidth > kPageViewScrollBarRoom) {
        // Example: an 820-wide view and an 800-wide page give (820 - 20) / 800 = 1.0.
        zoom = static_cast<double>(viewWidth - kPageViewScrollBarRoom) / pageWidth;
    }
    return std::clamp(zoom, kPageViewSmallestZoom, kPageViewLargestZoom);
}

}  // namespace vellumo
