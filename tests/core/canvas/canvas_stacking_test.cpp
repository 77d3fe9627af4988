/*
 * Checks the pool of canvas items: its stacking layers after NewCanvasModel, moving items to the
 * front or back of one shared stack, and hit testing. It also checks the order a click on the page
 * restores and the damage rectangles that moves log. The last test covers which position and size
 * values the canvas accepts.
 */
#include "canvas/canvas_stacking.h"

#include "canvas/canvas_items.h"
#include "canvas/canvas_mouse.h"
#include "canvas/zoom_grid.h"

#include "canvas_test_page.h"

#include <algorithm>

using namespace vellumo;
using vellumo::testing::CanvasPage;

namespace {

// Index of id in the stacking order, or order.size() if it isn't there.
int PositionOf(const std::vector<ItemId>& order, ItemId id)
{
    return static_cast<int>(std::find(order.begin(), order.end(), id) - order.begin());
}

TEST(CanvasPool, StartsInItsLayersWithEverythingParked)
{
    const CanvasModel model = NewCanvasModel(15);
    const std::vector<ItemId> order = StackingOrder(model);
    // 24 vertical and 120 horizontal grid lines, ShpBorder, ShpPadding and the two margin lines,
    // image, label and hit frame per slot, and ShpFocus.
    ASSERT_EQ(order.size(), 24u + 120u + 4u + 3u * 50u + 1u);
    const ItemKind layers[] = {ItemKind::VertLine,       ItemKind::Horizline,
                               ItemKind::ShpBorder,      ItemKind::ShpPadding,
                               ItemKind::LineLeftMargin, ItemKind::LineTopMargin,
                               ItemKind::ImgImage,       ItemKind::LblText,
                               ItemKind::ShpFocus,       ItemKind::ImgText};
    int layer = 0;
    for (const ItemId id : order) {
        // The layer index only moves forward, so an item whose kind belongs to an earlier layer
        // runs the index past the end and fails.
        while (layers[layer] != id.Kind) {
            ++layer;
            ASSERT_LT(layer, 10) << "item out of its layer";
        }
    }
    for (int i = 0; i < kSlotCount; ++i) {
        // A parked hit frame sits at kParkX with the default 150-pixel box size at scale 15.
        EXPECT_EQ(model.ImgText[i].Rect, (TwipRect{kParkX, 0, 2250, 2250}));
        EXPECT_TRUE(model.ImgText[i].Outlined);
        EXPECT_TRUE(model.LblText[i].Filled);
        EXPECT_EQ(model.LblText[i].Fill, kWhite);
        EXPECT_EQ(model.ImgImage[i].Rect.Left, kParkX);
    }
    EXPECT_EQ(model.Horizline[100].Rect.Width, 15000);
    EXPECT_EQ(model.ShpFocus.Rect, (TwipRect{kParkX, 0, 180, 180}));
    EXPECT_FALSE(model.ShpFocus.Visible);
}

TEST(CanvasPool, FrontAndBackMoveAnItemToTheEndsOfTheOneStack)
{
    CanvasModel model = NewCanvasModel(15);
    // Front and back move across kinds: a grid line can end up above every slot item.
    BringToFront(model, model.VertLine[3]);
    SendToBack(model, model.ImgText[7]);
    BringToFront(model, model.ImgImage[0]);
    const std::vector<ItemId> order = StackingOrder(model);
    EXPECT_EQ(order.front(), (ItemId{ItemKind::ImgText, 7}));
    EXPECT_EQ(order.back(), (ItemId{ItemKind::ImgImage, 0}));
    // The line brought forward before the image ends up just under it.
    EXPECT_EQ(order[order.size() - 2], (ItemId{ItemKind::VertLine, 3}));
}

TEST_F(CanvasPage, HitTestFindsTheTopmostBoxOrThePage)
{
    AddTextBox(0, 10, 10, 100, 100);
    AddImageBox(1, 50, 50, 100, 100);
    // 60 pixels on each axis falls inside both boxes at scale 15; whichever box was brought to the
    // front last wins.
    const CanvasPoint overlap{60 * 15.0, 60 * 15.0};
    BringToFront(model, model.ImgImage[1]);
    EXPECT_EQ(HitTest(model, overlap), (CanvasTarget{TargetKind::ImageBox, 1}));
    BringToFront(model, model.ImgText[0]);
    EXPECT_EQ(HitTest(model, overlap), (CanvasTarget{TargetKind::TextBox, 0}));
    EXPECT_EQ(HitTest(model, {5 * 15.0, 5 * 15.0}).Kind, TargetKind::Page);
    // The far edge belongs to the next pixel, not to the box.
    EXPECT_EQ(HitTest(model, {110 * 15.0, 20 * 15.0}).Kind, TargetKind::Page);
}

TEST_F(CanvasPage, ClickOnTheEmptyPageStacksBoxesInSlotOrder)
{
    // Stacks slots in reverse, slot 0 ending on top, so the click has an order to undo.
    for (int i = 0; i < kSlotCount; ++i) {
        BringToFront(model, model.ImgImage[kSlotCount - 1 - i]);
        BringToFront(model, model.ImgText[kSlotCount - 1 - i]);
    }
    ClickOnPage(model);
    const std::vector<ItemId> order = StackingOrder(model);
    EXPECT_EQ(order.back(), (ItemId{ItemKind::ShpFocus, 0}));
    for (int i = 0; i < kSlotCount; ++i) {
        // After the click, each slot's hit frame lies below its image, and the image of the slot
        // before lies below both.
        EXPECT_LT(PositionOf(order, {ItemKind::ImgText, i}),
                  PositionOf(order, {ItemKind::ImgImage, i}));
        if (i > 0) {
            EXPECT_LT(PositionOf(order, {ItemKind::ImgImage, i - 1}),
                      PositionOf(order, {ItemKind::ImgText, i}));
        }
    }
}

TEST_F(CanvasPage, DamageLogNamesOldAndNewPlaceButNotTheParkingPlace)
{
    AddTextBox(0, 10, 10, 100, 100);
    ClearDamage(model);
    MoveItem(model, model.ImgText[0], 300, 300);
    // Setting left then top logs the rectangle before and after each change: 150, 150 is 10 pixels
    // × 15 before, 300, 300 after.
    ASSERT_EQ(model.Damage.Rects.size(), 4u);  // left, then top: before and after each
    EXPECT_EQ(model.Damage.Rects.front(), (TwipRect{150, 150, 1500, 1500}));
    EXPECT_EQ(model.Damage.Rects.back(), (TwipRect{300, 300, 1500, 1500}));

    ClearDamage(model);
    // Parking logs only where the item was, at left 300.
    ParkItem(model, model.ImgText[0]);
    ASSERT_EQ(model.Damage.Rects.size(), 1u);
    EXPECT_EQ(model.Damage.Rects.front().Left, 300);

    ClearDamage(model);
    // Enough moves make the log give up its list and mark the whole canvas damaged.
    for (int i = 0; i < 200; ++i) {
        MoveItem(model, model.LblText[1], i, i);
    }
    EXPECT_TRUE(model.Damage.All);
    EXPECT_TRUE(model.Damage.Rects.empty());
}

// A page may be 32767 pixels tall: at 150 % its lower part lies far below the place where
// hidden horizontal lines wait. Parked items are told apart by being parked, not by position.
TEST_F(CanvasPage, DamageLogNamesBoxesFarDownATallPageButNoParkedItem)
{
    doc.PageHeight = 32767;
    SetZoom(1.5F);
    // At scale 22 a box 20000 pixels down sits at 440000 twips, well below where hidden lines
    // wait.
    AddTextBox(0, 20000, 100, 100, 100);
    AddImageBox(1, 30000, 100, 100, 100);
    ClearDamage(model);
    for (CanvasItem* box : {static_cast<CanvasItem*>(&model.ImgText[0]),
                            static_cast<CanvasItem*>(&model.ImgImage[1])}) {
        const TwipRect before = box->Rect;
        // A move of 22 twips is one page pixel at this scale.
        MoveItem(model, *box, before.Left + 22, before.Top + 22);
        ASSERT_FALSE(model.Damage.All);
        ASSERT_EQ(model.Damage.Rects.size(), 4u);
        EXPECT_EQ(model.Damage.Rects.front(), before);
        EXPECT_EQ(model.Damage.Rects.back(), box->Rect);
        ClearDamage(model);
    }

    // Hiding the grid repaints where the lines were; where they wait, on this page, it doesn't.
    doc.GridSize = 10000;  // horizontal lines every 220000 twips
    LayoutGrid(doc, run, model);
    ClearDamage(model);
    ToggleGrid(doc, run, model);
    ASSERT_FALSE(model.Damage.All);
    // One rectangle per grid line, where it was on the page; none names the parking place.
    EXPECT_EQ(model.Damage.Rects.size(), 24u + 120u);
    for (const TwipRect& rect : model.Damage.Rects) {
        EXPECT_NE(rect.Left, kParkX);
        EXPECT_NE(rect.Top, kParkX);
    }
    // Nothing parked can be hit.
    EXPECT_EQ(HitTest(model, {kParkX + 10, 10}).Kind, TargetKind::Page);
}

TEST(CanvasRefusal, TakesDrawableValuesOnly)
{
    const struct {
        double Value;
        bool Position;
        bool Size;
    } cases[] = {
        {0, true, false},
        {1, true, true},
        {-1, true, false},
        {kCanvasLimit, true, true},
        {kCanvasLimit * 2, false, false},
        {-kCanvasLimit * 2, false, false},
        {std::nan(""), false, false},
        {HUGE_VAL, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CanvasAcceptsPosition(c.Value), c.Position) << c.Value;
        EXPECT_EQ(CanvasAcceptsSize(c.Value), c.Size) << c.Value;
    }
    CanvasModel model = NewCanvasModel(15);
    // The refusal returns false and leaves the old width of 150 twips.
    EXPECT_FALSE(SetItemWidth(model, model.ShpBorder, -30));
    EXPECT_EQ(model.ShpBorder.Rect.Width, 150);
}

}  // namespace
