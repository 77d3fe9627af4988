// Paints what the canvas shows over its items while several boxes are worked on: the markers
// of the selected boxes, the smart guide lines of a drag and the rubber band.
#pragma once

#include "canvas/canvas_model.h"

class QPainter;
class QRegion;

namespace vellumo {

// Returns whether a selection marker was painted (the focus marker then goes over it again).
bool PaintSelectionOverlay(QPainter& painter, const CanvasModel& model, const QRegion& region);

}  // namespace vellumo
