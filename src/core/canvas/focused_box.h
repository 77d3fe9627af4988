// The focused text box display: for the text slot under edit, two filled rectangles show its
// border and padding the way the style sheet draws them, and its label sits inside them.
#pragma once

#include "canvas/canvas_model.h"
#include "model/page_document.h"
#include "model/run_state.h"

namespace vellumo {

struct FocusedDisplay {
    TwipRect Border;   // the box rectangle
    TwipRect Padding;  // inside the border widths
    TwipRect Label;    // inside border and padding; its height leaves out PaddingBottom and
                       // takes one more pixel off
    RgbColor BorderFill;
    RgbColor PaddingFill;  // BackColor, or PageBackColor for a transparent box
};

// The display of text slot `slot` at the given scale. Sizes may come out negative; the canvas
// then refuses them one by one.
FocusedDisplay FocusedDisplayFor(const PageDocument& doc, int slot, int twipsPerPixel);

// Draws the display for TxtIndex unless no box or class exists, or TxtIndex was drawn last and
// model.ForcedRedraw is clear. The box drawn before gets its plain view back. Clears the
// forced flag and remembers TxtIndex as drawn last.
void DrawFocusedTextBox(const PageDocument& doc, const RunState& run, CanvasModel& model);
// The same after setting the forced flag.
void DrawFocusedTextBoxForced(const PageDocument& doc, const RunState& run, CanvasModel& model);
// The display for TxtIndex from its current geometry, without the early exits and without
// changing which slot was drawn last (the nudge keys).
void DrawFocusedTextBoxUnconditionally(const PageDocument& doc, const RunState& run,
                                       CanvasModel& model);

// Moves ShpBorder and ShpPadding off the page.
void ParkFocusedDisplay(CanvasModel& model);

}  // namespace vellumo
