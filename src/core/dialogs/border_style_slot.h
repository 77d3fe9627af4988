// A border style chosen in the border style chooser, written into the text slot under edit.
#pragma once

#include "canvas/canvas_model.h"
#include "model/page_document.h"
#include "model/run_state.h"

#include <QString>

namespace vellumo {

// Text slot TxtIndex takes `style` as its BorderStyle and its focused display is drawn anew.
// Returns false, changing nothing, when TxtIndex holds no text box or class.
bool ChooseSlotBorderStyle(PageDocument& doc, const RunState& run, CanvasModel& model,
                           const QString& style);

}  // namespace vellumo
