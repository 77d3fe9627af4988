/*
 * Checks snapping to the page's grid and the bounds steps that follow it. SnapCanvasValue works in
 * twips, the pixel value times the scale, while SnapTextBox and SnapImageBox snap the box of the
 * slot chosen in run and write the result into the model's frames. HoldInsidePage and
 * HoldPositionInsidePage then clamp a frame to PageBoundsOf(doc, run). A snapped box can still sit
 * inside a margin, so the bounds step has to come after the snap.
 */
#include "canvas/snapping.h"

#include "canvas_test_page.h"

using namespace vellumo;
using vellumo::testing::CanvasPage;

namespace {

// With snap 10, 14 px goes down to 10, and 15 px, exactly half way, goes up to 20. With snap 25,
// 37 px is 12 past 25, under the half step of 12.5, so it goes to 25, while 38 px goes to 50.
// Negative values follow the same rule: -3 px goes to -5 and -2 px to 0. Snap 0 leaves the value
// as it is.
TEST(SnapValue, GoesToTheNearestStepAndHalfWayUp)
{
    const struct {
        double Pixels;
        int Snap;
        int Scale;
        double SnappedPixels;
    } cases[] = {
        {14, 10, 15, 10}, {15, 10, 15, 20}, {25, 10, 15, 30}, {12, 10, 15, 10},
        {14, 10, 22, 10}, {15, 10, 22, 20}, {37, 25, 4, 25},  {38, 25, 4, 50},
        {0, 5, 15, 0},    {-3, 5, 15, -5},  {-2, 5, 15, 0},   {14, 0, 15, 14},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(SnapCanvasValue(c.Pixels * c.Scale, c.Snap, c.Scale),
                         c.SnappedPixels * c.Scale)
            << c.Pixels << " px, snap " << c.Snap << ", scale " << c.Scale;
    }
}

// Sets a 10 px grid, text slot 0 at top 14, left 15, size 123 × 86 px, and image slot 0 at top 14,
// left 25. SnapTextBox and SnapImageBox take no slot argument, so the selected indices tell them
// which box to snap.
struct Snapping : CanvasPage {
    void SetUp() override
    {
        CanvasPage::SetUp();
        doc.SnapSize = 10;
        AddTextBox(0, 14, 15, 123, 86);
        AddImageBox(0, 14, 25, 33, 33);
        run.TxtIndex = 0;
        run.ImgIndex = 0;
    }
};

TEST_F(Snapping, TextBoxSnapsAllFourUnlessTopLeftOnlyOrAutoHeight)
{
    const struct {
        std::int16_t TopLeftOnly;
        std::int16_t AutoHeight;
        TwipRect Expected;  // pixels
    } cases[] = {
        {0, 0, {20, 10, 120, 90}},
        {1, 0, {20, 10, 123, 86}},
        {0, 1, {20, 10, 120, 86}},
    };
    for (const auto& c : cases) {
        // The box is added again each round, since the previous round's snap already moved it.
        AddTextBox(0, 14, 15, 123, 86);
        doc.SnapTopLeftOnly = c.TopLeftOnly;
        doc.TextItems[0].AutoHeight = c.AutoHeight;
        SnapTextBox(doc, run, model);
        // Top 14 goes to 10 and left 15 to 20. The size 123 × 86 becomes 120 × 90 only in the
        // first case. With top-left only it stays 123 × 86, and with auto height the width still
        // snaps to 120 but the height keeps 86.
        EXPECT_EQ(model.ImgText[0].Rect,
                  PixelRect(static_cast<int>(c.Expected.Top), static_cast<int>(c.Expected.Left),
                            static_cast<int>(c.Expected.Width),
                            static_cast<int>(c.Expected.Height)))
            << c.TopLeftOnly << c.AutoHeight;
    }
}

TEST_F(Snapping, ImageBoxSnapsTopAndLeftOnly)
{
    // Left 25 is half way between grid lines and goes up to 30, and the 33 px size is not snapped.
    SnapImageBox(doc, run, model);
    EXPECT_EQ(model.ImgImage[0].Rect, PixelRect(10, 30, 33, 33));
}

TEST_F(Snapping, MarginWinsOverTheSnapGrid)
{
    doc.MarginLeft = 17;
    AddTextBox(0, 40, 12, 100, 100);
    SnapTextBox(doc, run, model);
    // Left 12 px snaps down to 10, which is inside the 17 px margin; only the bounds step moves it
    // out to 17 × 15 = 255 twips.
    EXPECT_EQ(model.ImgText[0].Rect.Left, 10 * 15);
    HoldInsidePage(model, model.ImgText[0], PageBoundsOf(doc, run));
    EXPECT_EQ(model.ImgText[0].Rect.Left, 17 * 15);
}

TEST_F(CanvasPage, BoundsStepsHoldABoxInsideThePageAndItsMargins)
{
    doc.MarginLeft = 20;
    doc.MarginTop = 30;
    const struct {
        const char* What;
        TwipRect Box;       // pixels: left, top, width, height
        TwipRect Expected;  // pixels
    } cases[] = {
        {"inside stays", {100, 100, 50, 50}, {100, 100, 50, 50}},
        {"wider than the page inside its margin", {0, 100, 900, 50}, {20, 100, 680, 50}},
        {"taller than the page inside its margin", {100, 0, 50, 1500}, {100, 30, 50, 970}},
        {"left of the margin", {5, 100, 50, 50}, {20, 100, 50, 50}},
        {"above the margin", {100, 2, 50, 50}, {100, 30, 50, 50}},
        {"past the right edge", {680, 100, 50, 50}, {650, 100, 50, 50}},
        {"past the bottom edge", {100, 990, 50, 50}, {100, 950, 50, 50}},
    };
    CanvasItem& frame = model.ImgText[0];
    // The clamped cases show a 700 × 1000 px page. A box too wide becomes 700 − 20 = 680 px from
    // the margin, and one at 680 with width 50 ends at 650, so its right edge meets 700. Only the
    // left and top margins hold the box; the right and bottom stop at the page edge.
    for (const auto& c : cases) {
        frame.Rect = {c.Box.Left * 15, c.Box.Top * 15, c.Box.Width * 15, c.Box.Height * 15};
        HoldInsidePage(model, frame, PageBoundsOf(doc, run));
        EXPECT_EQ(frame.Rect, (TwipRect{c.Expected.Left * 15, c.Expected.Top * 15,
                                        c.Expected.Width * 15, c.Expected.Height * 15}))
            << c.What;
    }
}

TEST_F(CanvasPage, PositionStepsLeaveTheSizeAlone)
{
    CanvasItem& frame = model.ImgText[0];
    frame.Rect = {-100, -100, 800 * 15, 50 * 15};
    HoldPositionInsidePage(model, frame, PageBoundsOf(doc, run));
    // Too wide for the page: held at the page's left edge, reaching past the right one.
    EXPECT_EQ(frame.Rect, (TwipRect{0, 0, 800 * 15, 50 * 15}));
    // A box 1200 px tall is taller than the 1000 px page, so it is held at top 0 in the same way
    // and keeps its height.
    frame.Rect = {100 * 15, 100 * 15, 50 * 15, 1200 * 15};
    HoldPositionInsidePage(model, frame, PageBoundsOf(doc, run));
    EXPECT_EQ(frame.Rect, (TwipRect{100 * 15, 0, 50 * 15, 1200 * 15}));
}

TEST_F(CanvasPage, BoundsSkipASizeTheCanvasRefuses)
{
    doc.MarginLeft = 200;
    doc.PageWidth = 150;  // only a damaged file gives a margin beyond the page
    CanvasItem& frame = model.ImgText[0];
    frame.Rect = {3000, 1500, 750, 750};
    // A 200 px margin on a 150 px page leaves a width of −50 px, so the size step leaves the
    // 750-twip width alone.
    HoldInsidePage(model, frame, PageBoundsOf(doc, run));
    EXPECT_EQ(frame.Rect.Width, 750);
}

}  // namespace
