// The single stacking order of the canvas items, and which item the mouse lands on.
#pragma once

#include "canvas/canvas_model.h"

#include <vector>

namespace vellumo {

// Bringing an item to the front or sending it to the back moves it to the top or the bottom
// of the one stack; both take constant time.
void BringToFront(CanvasModel& model, CanvasItem& item);
void SendToBack(CanvasModel& model, CanvasItem& item);

// ShpBorder and, just above it, ShpPadding in their own layer: over every grid line and under
// every other item, so that a transparent box's padding rectangle hides the grid under it and
// the boxes show over the display.
void PutFocusedDisplayOverGrid(CanvasModel& model);

// Every item from the bottom of the stack to the top: the order to paint in.
std::vector<ItemId> StackingOrder(const CanvasModel& model);

// The box that takes the mouse at a canvas point: the topmost visible, unparked hit frame or
// image box containing it, else the empty page.
CanvasTarget HitTest(const CanvasModel& model, CanvasPoint point);

// The item of a target that takes the mouse: hit frame or image box; nullptr for the page.
const CanvasItem* TargetItem(const CanvasModel& model, CanvasTarget target);

}  // namespace vellumo
