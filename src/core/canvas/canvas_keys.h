// The keys of the page view: Tab steps through the boxes, the arrow keys nudge the selected box
// by one page pixel (with Ctrl they resize a text box), F9 toggles the grid, and F1, F12 and
// Ctrl+S are passed on as follow-ups.
#pragma once

#include "canvas/canvas_events.h"
#include "canvas/canvas_model.h"
#include "model/page_document.h"
#include "model/run_state.h"

namespace vellumo {

// Handles one key, in order: Tab; F9, F12, Ctrl+S; the text box keys; the image box keys; F1.
CanvasFollowUp HandleCanvasKey(PageDocument& doc, RunState& run, CanvasModel& model, CanvasKey key,
                               KeyModifiers modifiers);

// Tab: the next slot of the selected kind (text while TextActive is -1, image while it is 0).
// A free slot ends the walk (the position becomes -1, so the next Tab looks at slot 0) and
// selects nothing; slot 49 also wraps. A selected box comes to the front with the focus
// marker over it, and the view is asked to show it. Returns whether a box was selected.
bool StepTab(const PageDocument& doc, RunState& run, CanvasModel& model);

// The Tab walk starts again from the first slot, as after a deletion.
void RestartTabWalk(CanvasModel& model);

}  // namespace vellumo
