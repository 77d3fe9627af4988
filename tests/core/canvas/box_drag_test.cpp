/*
 * Checks how a point inside a box picks a drag mode and a pointer shape. A band 100 twips deep
 * along the right and bottom edges resizes and the rest of the box moves. Points left of or above
 * the box are first clamped onto its edge.
 */
#include "canvas/box_drag.h"

#include <gtest/gtest.h>

using namespace vellumo;

namespace {

TEST(DragMode, EdgeBandsOf100TwipsChooseTheMode)
{
    // A box 1500 × 900 twips; the bands begin after 1400 and 800.
    const struct {
        // Position of the pointer relative to the box's top-left corner, in twips.
        CanvasPoint InBox;
        std::int16_t Mode;
        PointerShape Pointer;
    } cases[] = {
        {{10, 10}, kDragMove, PointerShape::Move},
        {{1400, 10}, kDragMove, PointerShape::Move},  // on the band's edge: still a move
        {{1401, 10}, kDragWidth, PointerShape::SizeHorizontal},
        {{10, 801}, kDragHeight, PointerShape::SizeVertical},  // bottom band, left side
        {{700, 899}, kDragHeight, PointerShape::SizeVertical},
        {{1401, 801}, kDragBoth, PointerShape::SizeDiagonal},
        {{1499, 800}, kDragWidth, PointerShape::SizeHorizontal},
    };
    // The point exactly 100 twips from an edge (1400 or 800) still counts as inside, so a band
    // starts only strictly past width − 100 or height − 100.
    for (const auto& c : cases) {
        // The streamed coordinates name the failing case.
        EXPECT_EQ(DragModeAt(c.InBox, 1500, 900), c.Mode) << c.InBox.X << ", " << c.InBox.Y;
        EXPECT_EQ(PointerAt(c.InBox, 1500, 900), c.Pointer) << c.InBox.X << ", " << c.InBox.Y;
    }
}

TEST(DragMode, BoxSmallerThanTheBandIsAllBand)
{
    // At 60 × 60 the bands begin at 60 − 100 = −40 on both axes, so even the corner at 0, 0 lies
    // in both bands.
    EXPECT_EQ(DragModeAt({0, 0}, 60, 60), kDragBoth);
}

TEST(DragMode, PointerLeftOrAboveTheBoxCountsAsOnItsEdge)
{
    // Only negative coordinates are raised to 0; a point already inside comes back unchanged.
    EXPECT_EQ(ClampedToBox({-40, 25}), (CanvasPoint{0, 25}));
    EXPECT_EQ(ClampedToBox({25, -1}), (CanvasPoint{25, 0}));
    EXPECT_EQ(ClampedToBox({3, 4}), (CanvasPoint{3, 4}));
}

}  // namespace
