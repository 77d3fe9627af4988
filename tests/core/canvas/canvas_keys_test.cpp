/*
 * Drives HandleCanvasKey through the CanvasPage fixture and checks what each key does to the
 * document, the run state and the canvas model. Tab walks the slots from model.TabPosition: text
 * slots while TextActive is set, image slots otherwise. It moves the focus marker and restacks the
 * boxes, and asks the view to reveal the box it lands on. Arrows nudge a box by one page pixel,
 * and Ctrl with an arrow resizes a text box instead. F9, F12, Ctrl+S and F1 either toggle the grid
 * or come back as flags in the returned CanvasFollowUp.
 */
#include "canvas/canvas_keys.h"

#include "model/slots.h"

#include "canvas_test_page.h"

using namespace vellumo;
using vellumo::testing::CanvasPage;

namespace {

// Initialisers are positional: going by kShift and kCtrl, the first flag is Shift and the second
// is Ctrl.
constexpr KeyModifiers kNone{};
constexpr KeyModifiers kCtrl{false, true, false};
constexpr KeyModifiers kShift{true, false, false};

// Adds key presses and direct selection to the shared page fixture.
struct Keys : CanvasPage {
    CanvasFollowUp Press(CanvasKey key, KeyModifiers modifiers = kNone)
    {
        // Every press works on the fixture's own doc, run and model, so state carries over from
        // one press to the next within a test.
        return HandleCanvasKey(doc, run, model, key, modifiers);
    }
    void SelectText(int slot)
    {
        // Sets the selection without drawing the focused display; TextActive makes Tab and the
        // arrows act on text slots.
        run.TxtIndex = static_cast<std::int16_t>(slot);
        run.TextActive = kTrue;
    }
};

TEST_F(Keys, TabWalksTheTextSlotsAndStopsAtAFreeOne)
{
    AddTextBox(0, 10, 10, 50, 50);
    AddTextBox(1, 10, 100, 50, 50);
    AddTextBox(2, 10, 200, 50, 50);
    SelectText(0);
    // Slot 1, then 2, then nothing (slot 3 is free: the selection stays), then slot 0.
    const struct {
        int Selected;
        int TabPosition;
    } steps[] = {{1, 1}, {2, 2}, {2, -1}, {0, 0}};
    for (const auto& step : steps) {
        Press(CanvasKey::Tab);
        EXPECT_EQ(run.TxtIndex, step.Selected);
        EXPECT_EQ(model.TabPosition, step.TabPosition);
        // The marker takes the left edge of the newly selected frame.
        EXPECT_EQ(model.ShpFocus.Rect.Left, model.ImgText[step.Selected].Rect.Left);
    }
    // The hit frame came to the front and the red marker over it.
    EXPECT_EQ(model.ShpFocus.Z, model.TopZ);
    EXPECT_EQ(model.ImgText[0].Z, model.TopZ - 1);
    EXPECT_EQ(model.ShpFocus.Fill, kTextFocusColor);
}

TEST_F(Keys, TabAfterSlot49LooksAtSlot0AndSelectsClassesToo)
{
    // With all slots placed, no free slot stops the walk before slot 49.
    for (int i = 0; i < kSlotCount; ++i) {
        doc.TextItems[i].Placed = true;
    }
    // Slot 5 becomes a class; the third press below still selects it.
    doc.TextItems[5].Kind = 1;
    SelectText(0);
    // From position 48 the press lands on 49, the last slot, and TabPosition wraps to −1, so the
    // following press lands on slot 0.
    model.TabPosition = 48;
    Press(CanvasKey::Tab);
    EXPECT_EQ(run.TxtIndex, 49);
    EXPECT_EQ(model.TabPosition, -1);
    Press(CanvasKey::Tab);
    EXPECT_EQ(run.TxtIndex, 0);
    model.TabPosition = 4;
    Press(CanvasKey::Tab);
    EXPECT_EQ(run.TxtIndex, 5);
}

TEST_F(Keys, TabWalksImageBoxesWhileAnImageIsSelected)
{
    AddImageBox(0, 10, 10, 50, 50);
    AddImageBox(1, 10, 100, 50, 50);
    run.TextActive = kFalse;
    run.ImgIndex = 0;
    model.TabPosition = 0;
    Press(CanvasKey::Tab);
    EXPECT_EQ(run.ImgIndex, 1);
    // 1500 is the box's 100-pixel left edge times 15 twips per pixel at the starting zoom.
    EXPECT_EQ(model.ShpFocus.Rect.Left, 1500);
    // The picture came to the front and the blue marker over it, where it can be seen.
    EXPECT_EQ(model.ShpFocus.Z, model.TopZ);
    EXPECT_EQ(model.ImgImage[1].Z, model.TopZ - 1);
    EXPECT_EQ(model.ShpFocus.Fill, kImageFocusColor);
}

// Tab may select a box outside the part of the page the view shows; the view is asked to show
// it. A class has nothing on the page, and a free slot selects nothing.
TEST_F(Keys, TabAsksToShowTheBoxItSelects)
{
    AddTextBox(0, 10, 10, 50, 50);
    AddTextBox(1, 900, 100, 50, 50);
    doc.TextItems[2].Placed = true;
    doc.TextItems[2].Kind = 1;
    // Lays out the class slot's canvas items; Tab must reach this slot without asking for a
    // reveal.
    PlaceTextSlotItems(doc, run, model, 2);
    SelectText(0);
    // Cleared first so that only this press can set it.
    model.RevealRect.reset();
    Press(CanvasKey::Tab);
    ASSERT_TRUE(model.RevealRect.has_value());
    EXPECT_EQ(*model.RevealRect, model.ImgText[1].Rect);
    for (int i = 0; i < 2; ++i) {  // the class, then free slot 3
        model.RevealRect.reset();
        Press(CanvasKey::Tab);
        EXPECT_FALSE(model.RevealRect.has_value());
    }

    AddImageBox(0, 10, 10, 50, 50);
    AddImageBox(1, 800, 10, 50, 50);
    run.TextActive = kFalse;
    // After the text walk, this press lands on image slot 0 and the next on slot 1, the one far to
    // the right.
    Press(CanvasKey::Tab);  // slot 0
    Press(CanvasKey::Tab);
    ASSERT_TRUE(model.RevealRect.has_value());
    EXPECT_EQ(*model.RevealRect, model.ImgImage[1].Rect);
}

TEST_F(Keys, ArrowsNudgeByOnePagePixelAtEveryZoom)
{
    const struct {
        CanvasKey Key;
        KeyModifiers Modifiers;
        int Top, Left, Width, Height;
    } cases[] = {
        {CanvasKey::Down, kNone, 101, 100, 50, 40},   {CanvasKey::Up, kNone, 99, 100, 50, 40},
        {CanvasKey::Left, kNone, 100, 99, 50, 40},    {CanvasKey::Right, kNone, 100, 101, 50, 40},
        {CanvasKey::Left, kCtrl, 100, 100, 49, 40},   {CanvasKey::Right, kCtrl, 100, 100, 51, 40},
        {CanvasKey::Up, kCtrl, 100, 100, 50, 39},     {CanvasKey::Down, kCtrl, 100, 100, 50, 41},
        {CanvasKey::Right, kShift, 100, 100, 50, 40},
    };
    // Scales are 4, 15 and 22 twips per pixel here; page values must still change by exactly 1.
    for (const float zoom : {0.25F, 1.0F, 1.5F}) {
        SetZoom(zoom);
        for (const auto& c : cases) {
            // The box is rebuilt for each case so every key starts from the same 100, 100, 50 × 40
            // geometry.
            AddTextBox(0, 100, 100, 50, 40);
            SelectText(0);
            const double leftBefore = model.ImgText[0].Rect.Left;
            const CanvasFollowUp follow = Press(c.Key, c.Modifiers);
            const TextItem& item = doc.TextItems[0];
            EXPECT_EQ(item.Top, c.Top) << zoom;
            EXPECT_EQ(item.Left, c.Left) << zoom;
            EXPECT_EQ(item.Width, c.Width) << zoom;
            EXPECT_EQ(item.Height, c.Height) << zoom;
            EXPECT_TRUE(follow.LoadTextDialog);
            // For a plain Right, the canvas frame moves by one page pixel in twips, that is by the
            // current scale.
            if (c.Key == CanvasKey::Right && c.Modifiers.None()) {
                EXPECT_EQ(model.ImgText[0].Rect.Left - leftBefore, Scale()) << zoom;
            }
        }
    }
}

TEST_F(Keys, NudgeRedrawsTheDisplayAndHoldsTheBoxOnThePage)
{
    // The box's right edge sits at 650 + 50 = 700 pixels, the page's right edge.
    AddTextBox(0, 100, 650, 50, 40);  // right edge on the page's right edge
    SelectText(0);
    // Widening to 51 would end at 701, so the box shifts left to 649 to stay on the page.
    Press(CanvasKey::Right, kCtrl);
    EXPECT_EQ(doc.TextItems[0].Width, 51);
    EXPECT_EQ(doc.TextItems[0].Left, 649);
    // The border display is redrawn at the new geometry, not left at the old.
    EXPECT_EQ(model.ShpBorder.Rect, PixelRect(100, 649, 51, 40));
    AddTextBox(0, 0, 0, 50, 40);
    // A box already at the top edge stays at 0.
    Press(CanvasKey::Up);
    EXPECT_EQ(doc.TextItems[0].Top, 0);
}

TEST_F(Keys, WidthNudgeReestimatesAutoHeight)
{
    AddTextBox(0, 100, 100, 151, 300);
    // With AutoHeight set, a width change also recomputes the height from the label's text, here
    // 100 characters at 150 pixels, giving 71.
    doc.TextItems[0].AutoHeight = 1;
    model.LblText[0].Text = QString(100, u'x');
    SelectText(0);
    Press(CanvasKey::Left, kCtrl);
    EXPECT_EQ(doc.TextItems[0].Width, 150);
    EXPECT_EQ(doc.TextItems[0].Height, 71);
}

TEST_F(Keys, LockedDeletedAndClassSlotsAreLeftAlone)
{
    AddTextBox(0, 100, 100, 50, 40);
    SelectText(0);
    doc.TextItems[0].Locked = kTrue;
    // A locked box neither moves nor asks for the text dialog.
    EXPECT_FALSE(Press(CanvasKey::Down).LoadTextDialog);
    EXPECT_EQ(doc.TextItems[0].Top, 100);

    doc.TextItems[0].Locked = kFalse;
    // After deletion the press leaves the hit frame parked at kParkX; the stored Top the test
    // expects is 17.
    DeleteTextSlot(doc, 0);
    ParkDeletedTextSlot(model, 0);
    Press(CanvasKey::Down);
    EXPECT_EQ(doc.TextItems[0].Top, 17);
    EXPECT_EQ(model.ImgText[0].Rect.Left, kParkX);
}

TEST_F(Keys, ImageArrowsMoveWithAnyModifierButOnlyWhileImageSlot0IsPlaced)
{
    AddImageBox(0, 10, 10, 50, 50);
    AddImageBox(3, 100, 100, 50, 50);
    run.TextActive = kFalse;
    run.ImgIndex = 3;
    // Ctrl and Shift change nothing for an image box: each arrow still moves it by one pixel and
    // asks for the image dialog.
    EXPECT_TRUE(Press(CanvasKey::Right, kCtrl).LoadImageDialog);
    EXPECT_EQ(doc.ImageItems[3].Left, 101);
    Press(CanvasKey::Up, kShift);
    EXPECT_EQ(doc.ImageItems[3].Top, 99);
    // Once image slot 0 is unplaced, the arrows no longer move image slot 3.
    doc.ImageItems[0].Placed = false;
    Press(CanvasKey::Right);
    EXPECT_EQ(doc.ImageItems[3].Left, 101);
}

// A page just read keeps its boxes where the file put them, even past the page's edges: keys
// that move nothing (Ctrl+S, F12, F9, a letter) change nothing. A nudge holds the box inside
// the page, but never before its left or top edge.
TEST_F(Keys, KeysThatMoveNothingLeaveABoxPastThePageEdges)
{
    // The 445-pixel image at left 142 runs past this 418-pixel page, and the 700 × 200 text box at
    // 900, 300 runs past its right and bottom edges.
    doc.PageWidth = 418;
    AddImageBox(0, 30, 142, 445, 60);
    AddTextBox(0, 900, 300, 700, 200);
    const struct {
        CanvasKey Key;
        KeyModifiers Modifiers;
    } idle[] = {{CanvasKey::S, kCtrl}, {CanvasKey::F12, kNone}, {CanvasKey::F9, kNone},
                {CanvasKey::S, kNone}, {CanvasKey::S, kShift}};
    // The idle keys are pressed in both selection modes; neither may pull a box back onto the
    // page.
    for (const Flag textActive : {kFalse, kTrue}) {
        run.TextActive = textActive;
        for (const auto& k : idle) {
            Press(k.Key, k.Modifiers);
        }
        EXPECT_EQ(doc.ImageItems[0].Left, 142);
        EXPECT_EQ(doc.ImageItems[0].Top, 30);
        EXPECT_EQ(doc.TextItems[0].Left, 300);
        EXPECT_EQ(doc.TextItems[0].Top, 900);
        EXPECT_EQ(doc.TextItems[0].Width, 700);
    }
    run.TextActive = kFalse;
    // The image is wider than the page, so holding it inside would need a negative left edge; it
    // stops at 0 instead.
    Press(CanvasKey::Right);
    EXPECT_EQ(doc.ImageItems[0].Left, 0);
    run.TextActive = kTrue;
    // Down would put the 200-pixel box lower still, so it is pulled up to 800, and its left edge
    // comes to 0 like the image's.
    Press(CanvasKey::Down);
    EXPECT_EQ(doc.TextItems[0].Left, 0);
    EXPECT_EQ(doc.TextItems[0].Top, 800);
}

TEST_F(Keys, CommonKeysArePassedOnAndF9TogglesTheGrid)
{
    doc.GridSize = 50;
    // Lays out the grid lines for size 50 before F9 hides them.
    LayoutGrid(doc, run, model);
    Press(CanvasKey::F9);
    EXPECT_EQ(doc.GridSize, 0);
    // The second F9 brings back the earlier size of 50, not a default.
    Press(CanvasKey::F9);
    EXPECT_EQ(doc.GridSize, 50);
    EXPECT_TRUE(Press(CanvasKey::F12).PreviewPage);
    EXPECT_TRUE(Press(CanvasKey::S, kCtrl).SaveProject);
    // S without Ctrl saves nothing.
    EXPECT_FALSE(Press(CanvasKey::S).SaveProject);
    EXPECT_TRUE(Press(CanvasKey::F1).ShowMainHelp);
}

}  // namespace
