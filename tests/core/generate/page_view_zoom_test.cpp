#include "generate/page_view_zoom.h"

#include <gtest/gtest.h>

namespace vellumo {
namespace {

TEST(PageViewZoom, FollowsTheCanvasOrFitsThePageWidth)
{
    const struct {
        double CanvasZoom;
        bool FitWidth;
        int ViewWidth;
        int PageWidth;
        double Zoom;
    } cases[] = {
        {1.0, false, 500, 800, 1.0},     // the canvas zoom, whatever the view's width
        {1.5, false, 500, 800, 1.5},
        {0.25, false, 500, 800, 0.25},
        {1.0, true, 820, 800, 1.0},      // 800 px of page beside 20 px of scroll bar
        {1.0, true, 420, 800, 0.5},
        {0.5, true, 1620, 800, 2.0},
        {1.0, true, 100000, 800, 5.0},   // the engine's largest scale
        {1.0, true, 30, 800, 0.25},      // and its smallest
        {1.25, true, 10, 800, 1.25},     // a view too narrow to fit anything keeps the zoom
        {1.25, true, 600, 0, 1.25},      // a page without width too
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(PageViewZoom(c.CanvasZoom, c.FitWidth, c.ViewWidth, c.PageWidth), c.Zoom)
            << c.ViewWidth << " " << c.PageWidth;
    }
}

}  // namespace
}  // namespace vellumo
