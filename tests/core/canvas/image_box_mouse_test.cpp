/*
 * Exercises the image-box mouse handlers on a CanvasPage fixture and checks the stored item in
 * pixels and the canvas rects in twips, at 15 twips per pixel (the 80 × 60 px box is 1200 × 900
 * twips). The fixture puts image slot 4 at top 100, left 100 and names it. Drag presses inside
 * that box, moves in steps of at most one pixel, then releases and returns the release's follow-up
 * flags, so snapping, clamping and storing are checked after the release.
 */
#include "canvas/image_box_mouse.h"

#include "canvas/canvas_stacking.h"

#include "canvas_test_page.h"

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;
using namespace vellumo;
using vellumo::testing::CanvasPage;

namespace {

// A button mask for moves made while the left button is down; 0 is passed for a move with no
// button held.
constexpr MouseButtons kLeftHeld = ButtonMask(MouseButton::Left);

struct ImageBoxMouse : CanvasPage {
    void SetUp() override
    {
        CanvasPage::SetUp();
        AddImageBox(4, 100, 100, 80, 60);  // 1200 × 900 twips at (1500, 1500)
        doc.ImageItems[4].Name = u"logo"_s;
    }
    // A reference into the model, so reads after a handler call see what the handler changed.
    CanvasPicture& Box() { return model.ImgImage[4]; }

    // dx and dy are in twips. steps = max(|dx|, |dy|) / 15 + 1, so no step is longer than 15
    // twips: for (495, -300) that is 34 steps, and step 34 lands exactly on start + (495, -300). A
    // drag of (0, 0) makes one move, to the start point.
    CanvasFollowUp Drag(double dx, double dy, MouseButton button = MouseButton::Left)
    {
        const CanvasPoint start = Inside(Box(), 40, 40);
        PressImageBox(doc, run, model, 4, start, button);
        const int steps = static_cast<int>(std::max(std::abs(dx), std::abs(dy)) / 15) + 1;
        CanvasPoint at = start;
        for (int i = 1; i <= steps; ++i) {
            at = {start.X + dx * i / steps, start.Y + dy * i / steps};
            MoveOverImageBox(doc, run, model, 4, at, ButtonMask(button));
        }
        return ReleaseImageBox(doc, run, model, 4, at, button);
    }
};

TEST_F(ImageBoxMouse, PressSelectsWithTheBlueMarkerAndStartsAMove)
{
    // The press lands 10 twips short of the box's right and bottom edges, where a resize could be
    // expected.
    const CanvasFollowUp follow =
        PressImageBox(doc, run, model, 4, Inside(Box(), 1190, 890), MouseButton::Left);
    EXPECT_EQ(run.ImgIndex, 4);
    EXPECT_EQ(run.TextActive, kFalse);
    EXPECT_EQ(model.ShpFocus.Fill, kImageFocusColor);
    // 100 px × 15 = 1500 twips.
    EXPECT_EQ(model.ShpFocus.Rect.Left, 1500);
    EXPECT_EQ(model.ShpFocus.Z, model.TopZ);
    EXPECT_EQ(model.Drag.MouseState, kDragMove);  // never a resize, even in the corner
    EXPECT_TRUE(follow.OpenImageDialog && follow.LoadImageDialog && follow.CloseTextDialog);
}

// The item is stored in pixels: 33 px right and 20 px up from (100, 100). Width and height stay 80
// × 60, so a drag moves the box and never resizes it.
TEST_F(ImageBoxMouse, DragMovesAndTheReleaseSnapsBoundsAndStores)
{
    doc.SnapSize = 25;
    Drag(33 * 15, -20 * 15);
    EXPECT_EQ(doc.ImageItems[4].Left, 125);  // 133 snaps to 125
    EXPECT_EQ(doc.ImageItems[4].Top, 75);    // 80 snaps to 75
    EXPECT_EQ(doc.ImageItems[4].Width, 80);
    EXPECT_EQ(doc.ImageItems[4].Height, 60);
    // The focus marker follows the snapped, stored position: 125 × 15 = 1875.
    EXPECT_EQ(model.ShpFocus.Rect.Left, 125 * 15);
    // 400 px left from 125 would give -275; the stored left stops at the page edge, 0.
    Drag(-400 * 15, 0);
    EXPECT_EQ(doc.ImageItems[4].Left, 0);
}

TEST_F(ImageBoxMouse, RightReleaseAndLockedBoxesStayWhereTheyAre)
{
    doc.SnapSize = 50;
    // AddImageBox takes slot, top, left, width, height: this puts the box at top 103, left 107,
    // neither of them a multiple of the 50 px grid.
    AddImageBox(4, 103, 107, 80, 60);
    // With the right button the release shows the popup and stores nothing, so 107 is not snapped
    // to 100.
    CanvasFollowUp follow = Drag(0, 0, MouseButton::Right);
    EXPECT_TRUE(follow.ShowImagePopup);
    EXPECT_EQ(doc.ImageItems[4].Left, 107);

    doc.ImageItems[4].Locked = kTrue;
    // 300 twips is 20 px; a locked box neither moves nor snaps, and a left release shows no popup.
    follow = Drag(300, 300);
    EXPECT_FALSE(follow.ShowImagePopup);
    EXPECT_EQ(doc.ImageItems[4].Left, 107);
    EXPECT_EQ(doc.ImageItems[4].Top, 103);
}

TEST_F(ImageBoxMouse, MovingOverGivesTheSelectedBoxItsNameAsTip)
{
    // Marks slot 4 as the selected image; hovering with no button gives it its name as tip and the
    // move pointer.
    run.ImgIndex = 4;
    MoveOverImageBox(doc, run, model, 4, Inside(Box(), 5, 5), 0);
    EXPECT_EQ(Box().ToolTip, u"logo"_s);
    EXPECT_EQ(model.Pointer, PointerShape::Move);
    // Slot 5 is not selected: moving over it with the left button held gives the arrow and does
    // not move it, 400 px × 15 = 6000.
    AddImageBox(5, 400, 400, 20, 20);
    MoveOverImageBox(doc, run, model, 5, Inside(model.ImgImage[5], 5, 5), kLeftHeld);
    EXPECT_EQ(model.Pointer, PointerShape::Arrow);
    EXPECT_EQ(model.ImgImage[5].Rect.Left, 6000);
}

}  // namespace
