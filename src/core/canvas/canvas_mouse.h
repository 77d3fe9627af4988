// The mouse on the page view: finds the box under the pointer, keeps the pressed box as the
// target of moves and the release (as the platform's mouse capture does), tells a click from a
// release elsewhere, and handles the empty page. Shift with the left button works on several
// boxes (see group_gestures.h); Alt held during a drag turns the smart guides off.
#pragma once

#include "canvas/canvas_events.h"
#include "canvas/canvas_model.h"
#include "model/page_document.h"
#include "model/run_state.h"

namespace vellumo {

CanvasFollowUp CanvasMousePress(PageDocument& doc, RunState& run, CanvasModel& model,
                                CanvasPoint point, MouseButton button, KeyModifiers modifiers = {});
CanvasFollowUp CanvasMouseMove(PageDocument& doc, RunState& run, CanvasModel& model,
                               CanvasPoint point, MouseButtons held, KeyModifiers modifiers = {});
// `stillHeld`: the buttons that remain down after this release. A release over the box that
// got the press is also a click.
CanvasFollowUp CanvasMouseRelease(PageDocument& doc, RunState& run, CanvasModel& model,
                                  CanvasPoint point, MouseButton button, MouseButtons stillHeld);
// A double click on a text box opens the text editor on its Content.
CanvasFollowUp CanvasMouseDoubleClick(const CanvasModel& model, CanvasPoint point);

// The empty page: a release records LastPagePoint with the scale in force; a click stacks the
// boxes in slot order (higher slots above lower ones, image box i above text box i) with the
// focus marker on top.
void ReleaseOnPage(RunState& run, CanvasModel& model, CanvasPoint point);
void ClickOnPage(CanvasModel& model);

}  // namespace vellumo
