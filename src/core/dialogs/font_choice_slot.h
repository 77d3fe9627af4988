// A face chosen in the font chooser's slot mode, written into the text slot under edit and
// shown on the canvas.
#pragma once

#include "canvas/canvas_model.h"
#include "model/page_document.h"
#include "model/run_state.h"

#include <QString>

namespace vellumo {

// Text slot TxtIndex takes `face` as its FontFace. Its canvas label takes the face; a text box
// whose height follows its text (AutoHeight 1) is measured again, and the focused display is
// drawn anew around it. Returns false, changing nothing, when TxtIndex holds no text box or
// class (the box was deleted while the chooser stayed open).
bool ChooseSlotFontFace(PageDocument& doc, const RunState& run, CanvasModel& model,
                        const QString& face);

}  // namespace vellumo
