// The drag rules shared by text and image boxes: the edge bands that choose the drag mode, the
// pointer shapes, and where a canvas point lies inside a box.
#pragma once

#include "canvas/canvas_model.h"

namespace vellumo {

// The edge band at the right and bottom of a box, in twips (about 7 screen pixels at every
// zoom), in which a press resizes instead of moving.
constexpr double kEdgeBand = 100;

// The drag mode for a press at `inBox` (twips from the box's top-left corner) in a box of the
// given size: move, width (right band), height (bottom band, also at the left) or both
// (bottom-right corner).
std::int16_t DragModeAt(CanvasPoint inBox, double width, double height);

PointerShape PointerForMode(std::int16_t mouseState);
// The pointer over a selected, unlocked text box: the shape of the mode a press there chooses.
PointerShape PointerAt(CanvasPoint inBox, double width, double height);

// A canvas point relative to an item's top-left corner.
CanvasPoint PointInItem(const CanvasItem& item, CanvasPoint canvasPoint);

// During a drag a pointer left of or above the box counts as on its edge.
CanvasPoint ClampedToBox(CanvasPoint inBox);

}  // namespace vellumo
