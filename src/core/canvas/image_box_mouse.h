// The mouse on an image box: selecting it and moving it by dragging. Image boxes are only
// moved with the mouse, never resized. Points are canvas positions in twips.
#pragma once

#include "canvas/canvas_events.h"
#include "canvas/canvas_model.h"
#include "model/page_document.h"
#include "model/run_state.h"

namespace vellumo {

CanvasFollowUp PressImageBox(const PageDocument& doc, RunState& run, CanvasModel& model, int slot,
                             CanvasPoint point, MouseButton button);

CanvasFollowUp MoveOverImageBox(const PageDocument& doc, RunState& run, CanvasModel& model,
                                int slot, CanvasPoint point, MouseButtons held);

// For the left button on an unlocked box: snapping and the six bounds steps; then the box's
// geometry is stored.
CanvasFollowUp ReleaseImageBox(PageDocument& doc, RunState& run, CanvasModel& model, int slot,
                               CanvasPoint point, MouseButton button);

}  // namespace vellumo
