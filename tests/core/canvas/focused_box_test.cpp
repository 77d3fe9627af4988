/*
 * Checks how the focused text box display is drawn: the border and padding shapes, the inset
 * label, their colours and stacking, and when a draw is skipped. It also checks how the box shown
 * before gets its plain view back. The plain variant of the draw skips the slot it drew last
 * unless the draw is forced. The unconditional variant draws without recording the slot.
 */
#include "canvas/focused_box.h"

#include "canvas/canvas_stacking.h"
#include "model/slots.h"

#include "canvas_test_page.h"

#include <algorithm>

using namespace vellumo;
using vellumo::testing::CanvasPage;

namespace {

// Slot 0 gets a different border and padding on every side, so each inset can be traced to one
// value.
struct FocusedBox : CanvasPage {
    void SetUp() override
    {
        CanvasPage::SetUp();
        AddTextBox(0, 100, 50, 200, 120);
        TextItem& item = doc.TextItems[0];
        item.BorderTop = 1;
        item.BorderLeft = 2;
        item.BorderRight = 3;
        item.BorderBottom = 4;
        item.PaddingTop = 5;
        item.PaddingLeft = 6;
        item.PaddingRight = 7;
        item.PaddingBottom = 8;
        item.BorderColor = {10, 20, 30};
        item.BackColor = {40, 50, 60};
        run.TxtIndex = 0;
        run.TextActive = kTrue;
    }
};

TEST_F(FocusedBox, ShowsTheCssBoxModelOfTheSlot)
{
    SetZoom(1.5F);
    const double t = 22;
    // Border: the box 50, 100, 200 × 120. Padding: 50 + 2, 100 + 1, 200 − 2 − 3 = 195 by 120 − 1 −
    // 4 = 115. Label: 52 + 6, 101 + 5, 195 − 6 − 7 = 182 by 115 − 5 − 1 = 109, all times 22 twips.
    DrawFocusedTextBoxForced(doc, run, model);
    EXPECT_EQ(model.ShpBorder.Rect, (TwipRect{50 * t, 100 * t, 200 * t, 120 * t}));
    EXPECT_EQ(model.ShpPadding.Rect, (TwipRect{52 * t, 101 * t, 195 * t, 115 * t}));
    // The label leaves out PaddingBottom and takes one pixel more off its height.
    EXPECT_EQ(model.LblText[0].Rect, (TwipRect{58 * t, 106 * t, 182 * t, 109 * t}));
    EXPECT_EQ(model.ShpBorder.Fill, (RgbColor{10, 20, 30}));
    EXPECT_EQ(model.ShpPadding.Fill, (RgbColor{40, 50, 60}));
    EXPECT_EQ(model.LastFocusedText, 0);
    // A drawn display clears the forced-redraw flag.
    EXPECT_FALSE(model.ForcedRedraw);
    EXPECT_EQ(model.ImgText[0].Z, model.TopZ);
}

// The display lies over the grid (a transparent box's padding hides the lines under it) and
// under every box, the border under the padding; this holds however often it is drawn.
TEST_F(FocusedBox, DisplayLiesOverTheGridAndUnderTheBoxes)
{
    doc.GridSize = 20;
    LayoutGrid(doc, run, model);
    AddTextBox(1, 300, 300, 100, 100);
    // Slot 0 is drawn twice with slot 1 between, so a repeated draw must not shift the layers.
    for (const int slot : {0, 1, 0}) {
        run.TxtIndex = static_cast<std::int16_t>(slot);
        DrawFocusedTextBoxForced(doc, run, model);
        const std::vector<ItemId> order = StackingOrder(model);
        const auto at = [&order](ItemKind kind, int index) {
            return std::find(order.begin(), order.end(), ItemId{kind, index}) - order.begin();
        };
        const auto border = at(ItemKind::ShpBorder, 0);
        EXPECT_EQ(at(ItemKind::ShpPadding, 0), border + 1);
        for (std::ptrdiff_t i = 0; i < std::ssize(order); ++i) {
            const ItemKind kind = order[i].Kind;
            const bool grid = kind == ItemKind::VertLine || kind == ItemKind::Horizline;
            if (kind != ItemKind::ShpBorder && kind != ItemKind::ShpPadding) {
                // Every item stacked below the border is a grid line, and nothing above it is.
                EXPECT_EQ(i < border, grid) << "item " << i << " after drawing slot " << slot;
            }
        }
    }
}

TEST_F(FocusedBox, TransparentBoxFillsThePaddingWithThePageColour)
{
    doc.TextItems[0].Transparent = kTrue;
    doc.PageBackColor = {200, 201, 202};
    DrawFocusedTextBoxForced(doc, run, model);
    // A transparent box fills its padding with the page colour instead of its own BackColor.
    EXPECT_EQ(model.ShpPadding.Fill, (RgbColor{200, 201, 202}));
}

TEST_F(FocusedBox, RefusedSizesKeepTheirOldValueAndTheRestIsDrawn)
{
    DrawFocusedTextBoxForced(doc, run, model);
    // 10 pixels wide with 12 pixels of side borders and paddings.
    TextItem& item = doc.TextItems[0];
    // Width 10 less the 12 pixels of side borders and paddings would give the label −2 pixels.
    item.Width = 10;
    item.BorderLeft = 3;
    item.BorderRight = 3;
    item.PaddingLeft = 3;
    item.PaddingRight = 3;
    DrawFocusedTextBoxForced(doc, run, model);
    // The label keeps the width of its plain view, which the redraw gave back first.
    EXPECT_EQ(model.LblText[0].Rect.Width, 150);
    EXPECT_EQ(model.LblText[0].Rect.Left, (50 + 3 + 3) * 15);
    EXPECT_EQ(model.ShpBorder.Rect, (TwipRect{750, 1500, 150, 1800}));
    // The padding is 10 − 3 − 3 = 4 pixels wide, so it is still drawn.
    EXPECT_EQ(model.ShpPadding.Rect.Width, 4 * 15);
}

TEST_F(FocusedBox, StopsEarlyWithoutBoxesOrForTheSameSlotUnlessForced)
{
    doc.TextItems[0].Placed = false;  // nothing on the page
    // With no box placed, nothing is drawn and no slot is recorded.
    DrawFocusedTextBoxForced(doc, run, model);
    EXPECT_EQ(model.ShpBorder.Rect.Left, kParkX);
    EXPECT_EQ(model.LastFocusedText, -1);

    doc.TextItems[0].Placed = true;
    DrawFocusedTextBox(doc, run, model);
    // 50 pixels × 15.
    EXPECT_EQ(model.ShpBorder.Rect.Left, 750);
    doc.TextItems[0].Left = 60;
    DrawFocusedTextBox(doc, run, model);
    EXPECT_EQ(model.ShpBorder.Rect.Left, 750);  // same slot, not forced
    DrawFocusedTextBoxForced(doc, run, model);
    // The forced draw picks up the new left edge: 60 × 15 = 900.
    EXPECT_EQ(model.ShpBorder.Rect.Left, 900);
}

TEST_F(FocusedBox, TheBoxDrawnBeforeGetsItsPlainViewBack)
{
    AddTextBox(1, 300, 300, 100, 100);
    DrawFocusedTextBoxForced(doc, run, model);
    ASSERT_NE(model.LblText[0].Rect, model.ImgText[0].Rect);
    run.TxtIndex = 1;
    DrawFocusedTextBox(doc, run, model);
    // Slot 0 returns to its own geometry, and its label to the hit frame's rectangle.
    EXPECT_EQ(model.ImgText[0].Rect, PixelRect(100, 50, 200, 120));
    EXPECT_EQ(model.LblText[0].Rect, model.ImgText[0].Rect);
    EXPECT_EQ(model.ShpBorder.Rect, PixelRect(300, 300, 100, 100));
    EXPECT_EQ(model.LastFocusedText, 1);
}

TEST_F(FocusedBox, UnconditionalVariantKeepsTheLastFocusedSlot)
{
    AddTextBox(1, 300, 300, 100, 100);
    DrawFocusedTextBoxForced(doc, run, model);
    run.TxtIndex = 1;
    // Draws slot 1 yet leaves LastFocusedText at 0.
    DrawFocusedTextBoxUnconditionally(doc, run, model);
    EXPECT_EQ(model.ShpBorder.Rect, PixelRect(300, 300, 100, 100));
    EXPECT_EQ(model.LastFocusedText, 0);
}

TEST_F(FocusedBox, DeletedSlotLeavesNoDisplayAndStaysParked)
{
    AddTextBox(1, 300, 300, 100, 100);
    DrawFocusedTextBoxForced(doc, run, model);
    DeleteTextSlot(doc, 0);
    // Parking the deleted slot also parks the border and padding shapes.
    ParkDeletedTextSlot(model, 0);
    EXPECT_EQ(model.ShpBorder.Rect.Left, kParkX);
    EXPECT_EQ(model.ShpPadding.Rect.Left, kParkX);

    // The deleted slot stays selected; a forced redraw shows nothing for it.
    DrawFocusedTextBoxForced(doc, run, model);
    EXPECT_EQ(model.ShpBorder.Rect.Left, kParkX);
    // Selecting another box doesn't bring the freed slot's hit frame back onto the page.
    run.TxtIndex = 1;
    DrawFocusedTextBoxForced(doc, run, model);
    // Drawing slot 1 leaves slot 0's hit frame and label parked.
    EXPECT_EQ(model.ImgText[0].Rect.Left, kParkX);
    EXPECT_EQ(model.LblText[0].Rect.Left, kParkX);
}

}  // namespace
