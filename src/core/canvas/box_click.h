// A click that lands on one named box wherever it lies on the canvas. The Page View shows the
// page as the browser stacks it, which may put a box on top that the canvas covers; a click on
// it there must select that box, exactly as a click on an uncovered box of the canvas does.
#pragma once

#include "canvas/canvas_events.h"
#include "canvas/canvas_model.h"
#include "model/page_document.h"
#include "model/run_state.h"

#include <QStringView>

#include <optional>
#include <utility>

namespace vellumo {

// The box a page element of class `name` stands for: the placed text box (not a text class)
// or image box of that name; none otherwise.
CanvasTarget BoxNamed(const PageDocument& doc, QStringView name);

// The middle of the box's hit frame (a text box) or picture (an image box); none for a free
// slot, a text class or a box that is not on the page.
std::optional<CanvasPoint> BoxClickPoint(const CanvasModel& model, CanvasTarget target);

// A left-button press and release in the middle of `target`, taken by that box even where
// another one covers it. The follow-ups of the press and of the release, in that order; both
// empty when the box cannot be clicked.
std::pair<CanvasFollowUp, CanvasFollowUp> ClickOnBox(PageDocument& doc, RunState& run,
                                                     CanvasModel& model, CanvasTarget target);

}  // namespace vellumo
