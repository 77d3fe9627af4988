// How a text slot's label looks on the canvas: alignment, font, colours and back.
#pragma once

#include "canvas/canvas_model.h"

namespace vellumo {

// The label's point size: FontSize × zoom, or 11 × zoom when FontSize is 1 (no size set).
double LabelPointSize(std::int16_t fontSize, float zoomFactor);

// Left for left (0) and justify (3), centred for 1, right-aligned for 2.
LabelAlign LabelAlignFor(std::int16_t textAlign);

// Gives the label the alignment, font, colours and back of the slot. A point size the view
// can't use (0 or less) leaves the old size.
void StyleLabel(CanvasModel& model, CanvasLabel& label, const TextItem& item, float zoomFactor);

// Sets the label's point size unless the view can't use it.
void SetLabelPointSize(CanvasModel& model, CanvasLabel& label, double pointSize);

}  // namespace vellumo
