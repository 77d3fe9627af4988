// The canvas side of creating and deleting boxes and classes, and of the new-page reset: where
// and how big a new box is placed, and how the items of a freed slot are parked.
#pragma once

#include "canvas/canvas_model.h"
#include "model/page_document.h"
#include "model/run_state.h"

namespace vellumo {

// Where a new box in slot `slot` goes: the point of the last release on the empty page, scaled
// from the scale of that moment to the current one; otherwise 150 twips per slot number (plus
// one) inside the margins.
CanvasPoint NewBoxPosition(const PageDocument& doc, const RunState& run, int slot);

// Puts a new text box into free slot `slot`: placed at NewBoxPosition (LastPagePoint is then
// used up), sized for the zoom, moved left and up until it lies inside the page, selected with
// the red marker in front, and snapped when SnapSize is set. Sets Kind 0, Placed, TxtIndex,
// TextActive and TextBoxesExist and stores Top and Left (or, after snapping, all four values).
// The view is asked to show the box. The caller fills the text dialog.
void PlaceNewTextBox(PageDocument& doc, RunState& run, CanvasModel& model, int slot);

// Puts a new text class into free slot `slot`: its items and the focus marker go to the class
// parking place, the border and padding display is parked, Left becomes 13333. Sets Kind 1,
// Placed, TxtIndex, TextActive and TextClassesExist.
void PlaceNewTextClass(PageDocument& doc, RunState& run, CanvasModel& model, int slot);

// Puts a new image box into free slot `slot` as a text box is placed, except that
// LastPagePoint stays, so further image boxes go to the same point. Selected with the blue
// marker and shown by the view; Top and Left stored, Height and Width 150. Sets Placed,
// ImgIndex, TextActive and ImageBoxesExist.
void PlaceNewImageBox(PageDocument& doc, RunState& run, CanvasModel& model, int slot);

// After a text slot is deleted: its label emptied, made white and parked, its hit frame and the
// focus marker parked, the Tab walk restarted. The border and padding display goes too when it
// showed this slot.
void ParkDeletedTextSlot(CanvasModel& model, int slot);
// After an image slot is deleted: its box parked and its picture cleared, the focus marker
// parked, the Tab walk restarted.
void ParkDeletedImageSlot(CanvasModel& model, int slot);

// The canvas side of a new page (run after ResetPage): every slot's items parked and sized
// 150 page pixels at the current scale, labels emptied and opaque white, pictures cleared, the
// border, padding and focus markers parked, no last focused slot, the view white and sized to
// the page.
void ResetCanvas(const PageDocument& doc, const RunState& run, CanvasModel& model);

}  // namespace vellumo
