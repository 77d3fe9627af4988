/*
 * Drives a text box through PressTextBox, MoveOverTextBox and ReleaseTextBox, each given the slot
 * number and working on the same doc, run and model. A press selects the box and picks a drag mode
 * from where it was hit. Moves change the frame in twips while exactly the left button is held. A
 * release snaps the result, holds it inside the page and stores it in pixels in doc.TextItems.
 * Press and release return a CanvasFollowUp naming the dialogs and popups the caller should open,
 * load or close.
 */
#include "canvas/text_box_mouse.h"

#include "canvas/focused_box.h"

#include "canvas_test_page.h"

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;
using namespace vellumo;
using vellumo::testing::CanvasPage;

namespace {

constexpr MouseButtons kLeftHeld = ButtonMask(MouseButton::Left);

struct TextBoxMouse : CanvasPage {
    void SetUp() override
    {
        CanvasPage::SetUp();
        AddTextBox(2, 100, 100, 200, 100);  // 3000 × 1500 twips at (1500, 1500)
        doc.TextItems[2].Name = u"intro"_s;
    }
    // Slot 2's hit frame, in twips; Inside takes offsets in twips from its top-left corner.
    CanvasHitFrame& Frame() { return model.ImgText[2]; }

    // Press at a point inside the box, move the pointer by (dx, dy) in steps of a screen
    // pixel, as a real pointer moves, and release there.
    CanvasFollowUp Drag(CanvasPoint inBox, double dx, double dy,
                        MouseButton button = MouseButton::Left)
    {
        const CanvasPoint start = Inside(Frame(), inBox.X, inBox.Y);
        PressTextBox(doc, run, model, 2, start, button);
        // One screen pixel is 15 twips at the default zoom, so dx 300 and dy 150 give 300 / 15 + 1
        // = 21 steps. A zero drag still makes one move, onto the press point.
        const int steps = static_cast<int>(std::max(std::abs(dx), std::abs(dy)) / 15) + 1;
        CanvasPoint at = start;
        for (int i = 1; i <= steps; ++i) {
            // Each step is a share of the whole offset, so the last step lands exactly on start
            // plus (dx, dy).
            at = {start.X + dx * i / steps, start.Y + dy * i / steps};
            MoveOverTextBox(doc, run, model, 2, at, ButtonMask(button));
        }
        return ReleaseTextBox(doc, run, model, 2, at, button);
    }
};

TEST_F(TextBoxMouse, PressSelectsTheBoxWithTheRedMarker)
{
    model.ShpBorder.Rect.Left = 500;
    const CanvasFollowUp follow =
        PressTextBox(doc, run, model, 2, Inside(Frame(), 30, 30), MouseButton::Left);
    EXPECT_EQ(run.TxtIndex, 2);
    EXPECT_EQ(run.TextActive, kTrue);
    // A press parks the border shape at kParkX and shows the focus marker at the frame's left
    // edge, 1500 twips. It also raises the frame to the top of the stacking order.
    EXPECT_EQ(model.ShpBorder.Rect.Left, kParkX);
    EXPECT_EQ(model.ShpFocus.Fill, kTextFocusColor);
    EXPECT_EQ(model.ShpFocus.Rect.Left, 1500);
    EXPECT_TRUE(model.ShpFocus.Visible);
    EXPECT_EQ(Frame().Z, model.TopZ);
    EXPECT_EQ(model.Drag.MouseState, kDragMove);
    EXPECT_EQ(model.Pointer, PointerShape::Move);
    EXPECT_TRUE(follow.OpenTextDialog && follow.LoadTextDialog && follow.CloseImageDialog &&
                follow.CloseColourMixer);
}

TEST_F(TextBoxMouse, DragModesMoveOrResizeAndStoreThePixels)
{
    const struct {
        const char* What;
        CanvasPoint InBox;
        double Dx, Dy;
        std::int32_t Top;
        std::int16_t Left;
        std::int16_t Width;
        std::int32_t Height;
    } cases[] = {
        {"move", {30, 30}, 300, 150, 110, 120, 200, 100},
        {"right band widens", {2950, 30}, 300, 150, 100, 100, 220, 100},
        {"bottom band at the left gives height", {30, 1450}, 300, 150, 100, 100, 200, 110},
        {"corner gives both", {2950, 1450}, -300, 150, 100, 100, 180, 110},
    };
    // A move of 300 × 150 twips is 20 × 10 px, so the move case goes from left 100, top 100 to
    // left 120, top 110. The right band turns only dx into width (200 + 20), and the bottom band
    // only dy into height (100 + 10). The corner also turns dx −300 into width 180.
    for (const auto& c : cases) {
        AddTextBox(2, 100, 100, 200, 100);
        Drag(c.InBox, c.Dx, c.Dy);
        const TextItem& item = doc.TextItems[2];
        EXPECT_EQ(item.Top, c.Top) << c.What;
        EXPECT_EQ(item.Left, c.Left) << c.What;
        EXPECT_EQ(item.Width, c.Width) << c.What;
        EXPECT_EQ(item.Height, c.Height) << c.What;
        // The label and the focus marker follow the frame after the release.
        EXPECT_EQ(model.LblText[2].Rect, Frame().Rect) << c.What;
        EXPECT_EQ(model.ShpFocus.Rect.Left, Frame().Rect.Left) << c.What;
    }
}

TEST_F(TextBoxMouse, MovesFollowThePointerOnlyWithExactlyTheLeftButton)
{
    const CanvasPoint start = Inside(Frame(), 30, 30);
    PressTextBox(doc, run, model, 2, start, MouseButton::Left);
    // With both left and right held the frame stays at 1500. Only the left button alone moves it
    // by the 100 twips.
    MoveOverTextBox(doc, run, model, 2, {start.X + 100, start.Y},
                    ButtonMask(MouseButton::Left) | ButtonMask(MouseButton::Right));
    EXPECT_EQ(Frame().Rect.Left, 1500);
    MoveOverTextBox(doc, run, model, 2, {start.X + 100, start.Y}, kLeftHeld);
    EXPECT_EQ(Frame().Rect.Left, 1600);
    // Another box under the pointer only shows the arrow.
    AddTextBox(3, 400, 400, 50, 50);
    // Moving over slot 3 with the button held shows only the arrow, and slot 2 keeps its name as
    // its tooltip.
    MoveOverTextBox(doc, run, model, 3, Inside(model.ImgText[3], 5, 5), kLeftHeld);
    EXPECT_EQ(model.Pointer, PointerShape::Arrow);
    EXPECT_EQ(model.ImgText[2].ToolTip, u"intro"_s);
}

TEST_F(TextBoxMouse, PointerLeftOfTheBoxCountsAsItsLeftEdge)
{
    // A width drag can't reach nothing: the pointer left of the box counts as on its edge.
    const CanvasPoint start = Inside(Frame(), 2950, 30);
    PressTextBox(doc, run, model, 2, start, MouseButton::Left);
    // The press was 50 twips in from the right edge of the 3000-wide box. The width is the
    // pointer's distance from the left edge at 1500, plus those 50. A pointer 5000 twips left,
    // past the box, counts as on the left edge and gives 50. One 1000 twips left, at 3450, gives
    // 3450 − 1500 + 50 = 2000.
    MoveOverTextBox(doc, run, model, 2, {start.X - 5000, start.Y}, kLeftHeld);
    EXPECT_EQ(Frame().Rect.Width, 50);
    MoveOverTextBox(doc, run, model, 2, {start.X - 1000, start.Y}, kLeftHeld);
    EXPECT_EQ(Frame().Rect.Width, 2000);
    // A move jumps by no more than the press point's distance from the left edge per step.
    AddTextBox(2, 100, 100, 200, 100);
    PressTextBox(doc, run, model, 2, Inside(Frame(), 30, 30), MouseButton::Left);
    // The press was 30 twips inside the box, so the jump to (0, 0) stops at 1500 − 30 = 1470 on
    // both axes.
    MoveOverTextBox(doc, run, model, 2, {0, 0}, kLeftHeld);
    EXPECT_EQ(Frame().Rect.Left, 1470);
    EXPECT_EQ(Frame().Rect.Top, 1470);
}

TEST_F(TextBoxMouse, ReleaseSnapsThenHoldsInsideThePage)
{
    doc.SnapSize = 10;
    doc.MarginLeft = 17;
    Drag({30, 30}, -88 * 15, 0);  // left 12 px: snaps to 10, the margin pushes it to 17
    EXPECT_EQ(doc.TextItems[2].Left, 17);
    Drag({30, 30}, 700 * 15, 0);  // past the right edge: ends on it
    // 500 px is the 700 px page width less the box's 200 px.
    EXPECT_EQ(doc.TextItems[2].Left, 500);
}

TEST_F(TextBoxMouse, RightReleaseOpensThePopupWithoutSnappingOrBounds)
{
    doc.SnapSize = 50;
    AddTextBox(2, 103, 107, 200, 100);
    // The box sits off the 50 px grid, at left 107, top 103. A right-button release leaves it
    // there and keeps the press point's offset in the frame, {30, 40}, for the popup.
    const CanvasFollowUp follow = Drag({30, 40}, 0, 0, MouseButton::Right);
    EXPECT_TRUE(follow.ShowTextPopup);
    EXPECT_EQ(doc.TextItems[2].Left, 107);
    EXPECT_EQ(doc.TextItems[2].Top, 103);
    EXPECT_EQ(run.PopupOffset, (CanvasPoint{30, 40}));
}

TEST_F(TextBoxMouse, LockedBoxIsSelectedButNotDragged)
{
    doc.TextItems[2].Locked = kTrue;
    doc.SnapSize = 50;
    AddTextBox(2, 103, 107, 200, 100);
    // Neither the 500-twip drag nor the 50 px grid moves a locked box, but the press still selects
    // it and loads its dialog.
    const CanvasFollowUp follow = Drag({30, 30}, 500, 500);
    EXPECT_EQ(run.TxtIndex, 2);
    EXPECT_EQ(model.ShpFocus.Fill, kTextFocusColor);
    EXPECT_TRUE(follow.LoadTextDialog);
    EXPECT_EQ(doc.TextItems[2].Left, 107);
    EXPECT_EQ(doc.TextItems[2].Top, 103);
}

TEST_F(TextBoxMouse, ReleaseEstimatesAutoHeightAndParksTheDisplay)
{
    doc.TextItems[2].AutoHeight = 1;
    model.LblText[2].Text = QString(100, u'x');
    AddTextBox(2, 100, 100, 150, 300);
    DrawFocusedTextBoxForced(doc, run, model);
    // On release, a 150 px wide box holding 100 characters gets an estimated height of 71 px, not
    // its stored 300.
    Drag({30, 30}, 0, 0);
    EXPECT_EQ(doc.TextItems[2].Height, 71);
    EXPECT_EQ(model.ShpBorder.Rect.Left, kParkX);
    // ClickTextBox brings the parked border back to the frame's left edge.
    ClickTextBox(doc, run, model);
    EXPECT_EQ(model.ShpBorder.Rect.Left, 1500);
}

TEST_F(TextBoxMouse, PressCentresTheInsetLabelInTheFrame)
{
    doc.TextItems[2].PaddingTop = 10;
    run.TxtIndex = 2;
    DrawFocusedTextBoxForced(doc, run, model);
    // The label's height is read after drawing with a top padding of 10. The expected top centres
    // that height in the 1500-twip frame.
    const double labelHeight = model.LblText[2].Rect.Height;
    PressTextBox(doc, run, model, 2, Inside(Frame(), 30, 30), MouseButton::Left);
    EXPECT_EQ(model.LblText[2].Rect.Top, 1500 + (1500 - labelHeight) / 2);
}

}  // namespace
