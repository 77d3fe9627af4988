// The mouse gestures that work on several boxes: Shift+press toggles a box in the selection,
// Shift+drag on the empty page draws a rubber band, a drag of a selected box moves the whole
// selection; and the smart guides of every drag.
#pragma once

#include "canvas/canvas_events.h"
#include "canvas/canvas_model.h"
#include "model/page_document.h"
#include "model/run_state.h"

namespace vellumo {

// Makes `box` the key box as a press selects it (dialog, focus marker, front), without a drag.
CanvasFollowUp MakeKeyBox(const PageDocument& doc, RunState& run, CanvasModel& model, BoxRef box);

// Shift+press on a box: it joins the selection and becomes the key box, or leaves it; when the
// key box leaves, the first remaining member takes its place.
CanvasFollowUp ToggleInSelection(const PageDocument& doc, RunState& run, CanvasModel& model,
                                 BoxRef box);

// The rubber band from the press point to the pointer. At the release the boxes it touches
// become the selection; the key box stays when it is one of them, else the first of them
// becomes the key box. A band that touches nothing leaves only the key box selected.
void StartRubberBand(CanvasModel& model, CanvasPoint point);
void DragRubberBand(CanvasModel& model, CanvasPoint point);
CanvasFollowUp FinishRubberBand(const PageDocument& doc, RunState& run, CanvasModel& model);

// A press on a member of a selection of several boxes (the key box now): every unlocked member
// moves with the pointer, the key box drawn by the smart guides unless `guidesOff`.
void StartGroupDrag(const PageDocument& doc, const RunState& run, CanvasModel& model,
                    CanvasPoint point);
void DragGroup(const PageDocument& doc, const RunState& run, CanvasModel& model, CanvasPoint point,
               bool guidesOff);
// The release: the key box snapped to the grid and every member shifted with it, the moved
// boxes kept inside the page together (each on its own when they can't be), then stored.
CanvasFollowUp FinishGroupDrag(PageDocument& doc, RunState& run, CanvasModel& model);

// After the described drag step of one box: the smart guides for its drag mode. With grid
// snapping on they only show; `guidesOff` (Alt held) hides them.
void GuideSingleDrag(const PageDocument& doc, const RunState& run, CanvasModel& model, BoxRef box,
                     bool guidesOff);

// Arrow keys without modifiers: every selected unlocked box but the key box moves one page pixel
// and stays inside the page (the key box follows the described key rules).
void NudgeSelection(PageDocument& doc, const RunState& run, CanvasModel& model, CanvasKey key);

}  // namespace vellumo
