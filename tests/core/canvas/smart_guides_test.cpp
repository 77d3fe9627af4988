#include "canvas/smart_guides.h"

#include "canvas/canvas_mouse.h"
#include "canvas/selection.h"

#include "canvas_test_page.h"

using namespace vellumo;
using vellumo::testing::CanvasPage;

namespace {

constexpr MouseButtons kLeftHeld = ButtonMask(MouseButton::Left);

TEST(SmartGuides, NearestEdgeOrCentreWithinFiveScreenPixels)
{
    // Another box spans x 3000 … 4500 (centre 3750) and y 1500 … 3000 (middle 2250).
    const GuideTargets targets{{{3000, 1500, 3000}, {3750, 1500, 3000}, {4500, 1500, 3000}},
                               {{1500, 3000, 4500}, {2250, 3000, 4500}, {3000, 3000, 4500}}};
    // A vertical line from the other box's top to the bottom of a box dragged at y 9000.
    const auto down = [](double x) { return GuideLine{true, x, 1500, 9600}; };
    struct Case {
        const char* Name;
        TwipRect Dragged;
        GuideFeatures Features;
        double Dx;
        double Dy;
        std::vector<GuideLine> Lines;
    };
    const GuideFeatures move{};
    const GuideFeatures width{true, false, true};
    const Case cases[] = {
        {"left edge 75 twips short", {2925, 9000, 600, 600}, move, 75, 0, {down(3000)}},
        {"left edge 76 twips short", {2924, 9000, 600, 600}, move, 0, 0, {}},
        {"right edge on a left edge", {2340, 9000, 600, 600}, move, 60, 0, {down(3000)}},
        {"centre on a centre", {3420, 9000, 600, 600}, move, 30, 0, {down(3750)}},
        {"both axes",
         {2990, 1490, 600, 600},
         move,
         10,
         10,
         {{true, 3000, 1500, 3000}, {false, 1500, 3000, 4500}}},
        // The nearer of two meetings wins: the right edge 3 twips off, not the left edge 8.
        {"nearest wins", {3742, 9000, 755, 600}, move, 3, 0, {down(4500)}},
        // A width drag moves only the right edge: the left edge near a target draws nothing.
        {"width drag, left edge", {2990, 9000, 600, 600}, width, 0, 0, {}},
        {"width drag, right edge", {1000, 9000, 1970, 600}, width, 30, 0, {down(3000)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const GuideSnap snap = FindGuides(targets, c.Dragged, c.Features);
        EXPECT_EQ(snap.Dx, c.Dx);
        EXPECT_EQ(snap.Dy, c.Dy);
        EXPECT_EQ(snap.Lines, c.Lines);
    }
}

std::vector<double> Positions(const std::vector<GuideTarget>& targets)
{
    std::vector<double> positions;
    for (const GuideTarget& t : targets) {
        positions.push_back(t.Position);
    }
    return positions;
}

TEST_F(CanvasPage, GuidesComeFromOtherPlacedBoxesAndTheMargins)
{
    doc.MarginLeft = 17;
    doc.MarginTop = 20;
    AddTextBox(0, 100, 100, 100, 100);
    AddTextBox(1, 300, 300, 50, 50);
    AddImageBox(0, 600, 600, 20, 20);
    doc.TextItems[2].Kind = 1;  // a class waits off the page and draws no guide
    doc.TextItems[2].Placed = true;
    const GuideTargets targets = GuideTargetsFor(doc, run, model, {{false, 0}});
    EXPECT_EQ(Positions(targets.X), (std::vector<double>{4500, 4875, 5250, 9000, 9150, 9300, 255}));
    EXPECT_EQ(Positions(targets.Y), (std::vector<double>{4500, 4875, 5250, 9000, 9150, 9300, 300}));
    EXPECT_EQ(targets.X[1], (GuideTarget{4875, 4500, 5250}));  // along the box's height
    // A margin met draws the line over the dragged box alone.
    const GuideSnap snap = FindGuides(targets, {260, 6000, 300, 300}, GuideFeatures{});
    EXPECT_EQ(snap.Lines, (std::vector<GuideLine>{{true, 255, 6000, 6300}}));
}

// Box 0 at 100 px is dragged so that its left edge comes 3 px right of box 1's left edge at
// 300 px (4500 twips).
struct GuideDrag : CanvasPage {
    void SetUp() override
    {
        CanvasPage::SetUp();
        AddTextBox(0, 100, 100, 100, 100);
        AddTextBox(1, 400, 300, 70, 100);
        CanvasMousePress(doc, run, model, {1520, 1520}, MouseButton::Left);
    }
    void DragTo303(KeyModifiers modifiers = {})
    {
        CanvasMouseMove(doc, run, model, {4565, 1520}, kLeftHeld, modifiers);
    }
};

TEST_F(GuideDrag, DraggedBoxSnapsToTheGuideAndTheLineShows)
{
    DragTo303();
    EXPECT_EQ(model.ImgText[0].Rect.Left, 4500);
    EXPECT_EQ(model.ShpFocus.Rect.Left, 4500);  // the marker follows the snapped box
    // From the top of the dragged box to the bottom of the box below it.
    EXPECT_EQ(model.Guides, (std::vector<GuideLine>{{true, 4500, 1500, 7500}}));
    CanvasMouseRelease(doc, run, model, {4565, 1520}, MouseButton::Left, 0);
    EXPECT_EQ(doc.TextItems[0].Left, 300);
    EXPECT_TRUE(model.Guides.empty());
}

TEST_F(GuideDrag, AltTurnsTheGuidesOff)
{
    DragTo303({.Alt = true});
    EXPECT_EQ(model.ImgText[0].Rect.Left, 4545);
    EXPECT_TRUE(model.Guides.empty());
}

TEST_F(GuideDrag, WithGridSnappingTheGridWinsAndTheGuideOnlyShows)
{
    doc.SnapSize = 25;
    DragTo303();
    EXPECT_EQ(model.ImgText[0].Rect.Left, 4545);
    EXPECT_EQ(model.Guides, (std::vector<GuideLine>{{true, 4500, 1500, 7500}}));
    CanvasMouseRelease(doc, run, model, {4565, 1520}, MouseButton::Left, 0);
    EXPECT_EQ(doc.TextItems[0].Left, 300);  // 303 to the 25 px grid
}

TEST_F(CanvasPage, WidthDragSnapsTheRightEdge)
{
    AddTextBox(0, 100, 100, 100, 100);
    AddTextBox(1, 400, 300, 100, 100);
    // Press in the right band, then drag the right edge to 297 px.
    CanvasMousePress(doc, run, model, {2990, 1600}, MouseButton::Left);
    ASSERT_EQ(model.Drag.MouseState, kDragWidth);
    CanvasMouseMove(doc, run, model, {4445, 1600}, kLeftHeld);
    EXPECT_EQ(model.ImgText[0].Rect.Width, 3000);
    EXPECT_EQ(model.LblText[0].Rect.Width, 3000);
    CanvasMouseRelease(doc, run, model, {4445, 1600}, MouseButton::Left, 0);
    EXPECT_EQ(doc.TextItems[0].Width, 200);
}

}  // namespace
