// The mouse on a text box's hit frame: selecting, moving and resizing by dragging, snapping and
// holding the box inside the page at the release, the click and the double click. Points are
// canvas positions in twips; the functions work out where they lie inside the box.
#pragma once

#include "canvas/canvas_events.h"
#include "canvas/canvas_model.h"
#include "model/page_document.h"
#include "model/run_state.h"

namespace vellumo {

// Selects text slot `slot` and, for the left button on an unlocked box, starts a drag whose
// mode the press point chooses.
CanvasFollowUp PressTextBox(const PageDocument& doc, RunState& run, CanvasModel& model, int slot,
                            CanvasPoint point, MouseButton button);

// Sets the pointer and, while exactly the left button is held over the selected unlocked box,
// applies the drag mode. Sizes the canvas refuses are skipped; no snapping or bounds here.
CanvasFollowUp MoveOverTextBox(const PageDocument& doc, RunState& run, CanvasModel& model, int slot,
                               CanvasPoint point, MouseButtons held);

// Ends the gesture: for the left button on an unlocked box, snapping and the six bounds steps;
// then the geometry is stored, the focused display parked, and, for an AutoHeight box, the
// height estimated.
CanvasFollowUp ReleaseTextBox(PageDocument& doc, RunState& run, CanvasModel& model, int slot,
                              CanvasPoint point, MouseButton button);

// A press and release of either button on the box: the focused display, forced.
void ClickTextBox(const PageDocument& doc, const RunState& run, CanvasModel& model);

// Opens the text editor on the box's Content.
CanvasFollowUp DoubleClickTextBox();

// The label centred in its hit frame, as while the box is handled.
void CentreLabelInHitFrame(CanvasModel& model, int slot);

}  // namespace vellumo
