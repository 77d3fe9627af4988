// Changing canvas items: the one rule for values the canvas refuses, the geometry setters that
// apply it and tell the painter what to repaint, and parking.
//
// Change item geometry, fills and stacking only through these functions (and those of
// canvas_stacking.h), so that the damage log stays complete. A full repaint is always correct.
#pragma once

#include "canvas/canvas_model.h"

namespace vellumo {

// The largest distance from the origin, in twips, that the view can draw: the largest widget
// size of the toolkit (16777215 screen pixels) at 15 twips per pixel.
constexpr double kCanvasLimit = 16777215.0 * 15.0;

// The canvas refuses what a widget can't draw: a position that is not a finite number within
// ±kCanvasLimit, and a size that is not a finite number greater than 0 and at most
// kCanvasLimit. A refused value leaves the item's old value in place.
bool CanvasAcceptsPosition(double twips);
bool CanvasAcceptsSize(double twips);

// Each setter changes one value, or nothing when the canvas refuses it; it returns whether the
// value was taken. Setting the left or top of a parked item places it again.
bool SetItemLeft(CanvasModel& model, CanvasItem& item, double left);
bool SetItemTop(CanvasModel& model, CanvasItem& item, double top);
bool SetItemWidth(CanvasModel& model, CanvasItem& item, double width);
bool SetItemHeight(CanvasModel& model, CanvasItem& item, double height);

// Sets the four values one by one; a refused value doesn't stop the others.
void SetItemRect(CanvasModel& model, CanvasItem& item, const TwipRect& rect);
void MoveItem(CanvasModel& model, CanvasItem& item, double left, double top);

void SetItemFill(CanvasModel& model, CanvasItem& item, RgbColor fill);
void SetItemVisible(CanvasModel& model, CanvasItem& item, bool visible);
void SetItemOutlined(CanvasModel& model, CanvasItem& item, bool outlined);
// For changes the setters don't cover (label text and style, pictures). A parked item needs
// no repaint.
void MarkItemDamaged(CanvasModel& model, const CanvasItem& item);

// Moves the item off the page, where it waits parked: a horizontal line down to y = 240000
// twips, any other item right to x = 240000 twips.
void ParkItem(CanvasModel& model, CanvasItem& item);
// Parks the item at x = `left`: a text class's items wait at their own place.
void ParkItemAt(CanvasModel& model, CanvasItem& item, double left);

void MarkDamaged(CanvasModel& model, const TwipRect& rect);
void MarkAllDamaged(CanvasModel& model);
void ClearDamage(CanvasModel& model);

// The top-left corner of an item.
CanvasPoint TopLeftOf(const CanvasItem& item);

}  // namespace vellumo
