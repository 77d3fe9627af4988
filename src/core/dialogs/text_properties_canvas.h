// What the text properties dialog changes on the canvas label of text slot TxtIndex when it
// changes a style: each function sets one aspect of the label from the slot and marks it for
// repainting. The caller refreshes the view.
#pragma once

#include "canvas/canvas_model.h"
#include "model/page_document.h"
#include "model/run_state.h"

#include <cstdint>

namespace vellumo {

// The label's point size as the dialog sets it: FontSize × zoom, or 12 × zoom when no size is
// set.
double DialogLabelPointSize(std::int16_t fontSize, float zoomFactor);

void ShowLabelFontSize(const PageDocument& doc, const RunState& run, CanvasModel& model);
void ShowLabelFontStyle(const PageDocument& doc, const RunState& run, CanvasModel& model);
void ShowLabelFace(const PageDocument& doc, const RunState& run, CanvasModel& model);
void ShowLabelAlignment(const PageDocument& doc, const RunState& run, CanvasModel& model);
void ShowLabelForeColor(const PageDocument& doc, const RunState& run, CanvasModel& model);
// BackColor as an opaque background, or none for a transparent box.
void ShowLabelBackground(const PageDocument& doc, const RunState& run, CanvasModel& model);

// All of the above, as Paste Properties gives them to the label.
void ShowLabelStyle(const PageDocument& doc, const RunState& run, CanvasModel& model);

}  // namespace vellumo
