#include "canvas/box_drag.h"

namespace vellumo {

std::int16_t DragModeAt(CanvasPoint inBox, double width, double height)
{
    // The later test wins: the bottom band gives a height drag even at the left of the box,
    // and the bottom-right corner gives both.
    const bool rightBand = inBox.X > width - kEdgeBand;
    const bool bottomBand = inBox.Y > height - kEdgeBand;
    if (rightBand && bottomBand) {
        return kDragBoth;
    }
    if (bottomBand) {
        return kDragHeight;
    }
    return rightBand ? kDragWidth : kDragMove;
}

PointerShape PointerForMode(std::int16_t mouseState)
{
    switch (mouseState) {
    case kDragMove:
        return PointerShape::Move;
    case kDragWidth:
        return PointerShape::SizeHorizontal;
    case kDragHeight:
        return PointerShape::SizeVertical;
    case kDragBoth:
        return PointerShape::SizeDiagonal;
    default:
        return PointerShape::Arrow;
    }
}

PointerShape PointerAt(CanvasPoint inBox, double width, double height)
{
    return PointerForMode(DragModeAt(inBox, width, height));
}

CanvasPoint PointInItem(const CanvasItem& item, CanvasPoint canvasPoint)
{
    return {canvasPoint.X - item.Rect.Left, canvasPoint.Y - item.Rect.Top};
}

CanvasPoint ClampedToBox(CanvasPoint inBox)
{
    return {inBox.X < 0 ? 0 : inBox.X, inBox.Y < 0 ? 0 : inBox.Y};
}

}  // namespace vellumo
