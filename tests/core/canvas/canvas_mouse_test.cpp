/*
 * Feeds press, move, release and double-click events in canvas twips to the canvas mouse handlers.
 * It checks which box captures the mouse, how it follows the pointer and when a release counts as
 * a click, along with the follow-ups each event returns.
 */
#include "canvas/canvas_mouse.h"

#include "canvas_test_page.h"

using namespace vellumo;
using vellumo::testing::CanvasPage;

namespace {

// Buttons held during a move; a drag follows the pointer only while the left button is held.
constexpr MouseButtons kLeftHeld = ButtonMask(MouseButton::Left);

TEST_F(CanvasPage, PressedBoxKeepsTheMouseUntilTheRelease)
{
    AddTextBox(0, 100, 100, 100, 100);
    // The box spans 1500 to 3000 twips, so this press grabs it 20 twips in from its left edge.
    CanvasMousePress(doc, run, model, {1520, 1520}, MouseButton::Left);
    CanvasMouseMove(doc, run, model, {1535, 1535}, kLeftHeld);
    // The move to 1535 keeps that 20-twip offset: 1535 − 20 = 1515.
    EXPECT_EQ(model.ImgText[0].Rect.Left, 1515);
    // The pointer jumps beyond the box faster than the box follows; the box still takes it.
    CanvasMouseMove(doc, run, model, {4515, 1535}, kLeftHeld);
    EXPECT_EQ(model.ImgText[0].Rect.Left, 4495);
    const CanvasFollowUp follow =
        CanvasMouseRelease(doc, run, model, {4515, 1535}, MouseButton::Left, 0);
    EXPECT_TRUE(follow.LoadTextDialog);
    // On release, the frame's 4495 twips are stored as 4495 / 15 ≈ 299.67 pixels, rounded to 300.
    EXPECT_EQ(doc.TextItems[0].Left, 300);
    // Released over the pressed box: a click, which draws the focused display.
    EXPECT_EQ(model.ShpBorder.Rect.Left, 4500);
    EXPECT_EQ(model.Drag.Capture.Kind, TargetKind::None);
}

TEST_F(CanvasPage, ReleaseOnTheEmptyPageRecordsThePointWithTheScale)
{
    SetZoom(1.5F);
    // At 150 % the scale is 22; the click point is kept in twips together with that scale.
    CanvasMousePress(doc, run, model, {2200, 4400}, MouseButton::Left);
    CanvasMouseRelease(doc, run, model, {2200, 4400}, MouseButton::Left, 0);
    EXPECT_EQ(run.LastPagePoint.Point, (CanvasPoint{2200, 4400}));
    EXPECT_EQ(run.LastPagePoint.TwipsPerPixel, 22);
    EXPECT_EQ(model.ShpFocus.Z, model.TopZ);  // the click stacked the boxes
}

TEST_F(CanvasPage, ReleaseAwayFromThePressedBoxIsNoClick)
{
    AddTextBox(0, 100, 100, 100, 100);
    AddTextBox(1, 100, 300, 100, 100);
    run.TxtIndex = 1;
    // Box 1 covers 4500 to 6000 twips, so the release falls on a different box from the one
    // pressed.
    CanvasMousePress(doc, run, model, {1520, 1520}, MouseButton::Right);
    CanvasMouseRelease(doc, run, model, {4600, 1520}, MouseButton::Right, 0);
    // The press still selects the pressed box, slot 0.
    EXPECT_EQ(run.TxtIndex, 0);
    EXPECT_EQ(model.ShpBorder.Rect.Left, kParkX);  // no focused display drawn
}

TEST_F(CanvasPage, DoubleClickOnATextBoxOpensTheEditor)
{
    AddTextBox(0, 100, 100, 100, 100);
    AddImageBox(1, 300, 300, 100, 100);
    // 1520 lies in the text box, 4520 in the image box at 300 pixels, and 20 on the bare page.
    EXPECT_TRUE(CanvasMouseDoubleClick(model, {1520, 1520}).OpenTextEditor);
    EXPECT_FALSE(CanvasMouseDoubleClick(model, {4520, 4520}).OpenTextEditor);
    EXPECT_FALSE(CanvasMouseDoubleClick(model, {20, 20}).OpenTextEditor);
}

}  // namespace
