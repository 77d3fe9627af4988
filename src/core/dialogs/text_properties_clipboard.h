// The property clipboard of text boxes: Copy Properties keeps a box's styles, position and size
// in slot 50; Paste Properties gives them to another box, shown a little below and right of
// where they were copied, so that the pasted box is not hidden under the original.
#pragma once

#include "canvas/canvas_model.h"
#include "model/page_document.h"
#include "model/run_state.h"

namespace vellumo {

// How far the canvas shows a pasted box from its stored position, in twips on both axes.
constexpr double kPasteOffsetTwips = 300;
// How far a pasted box that would reach past the page's bottom or right edge is put inside it.
constexpr int kPasteEdgeGap = 33;

// Copies the fields the clipboard carries: styles, position and size, but neither Name, Kind,
// AutoHeight, Locked, the story nor the letter-spacing texts.
void CopyClipboardFields(const TextItem& from, TextItem& to);

// Whether slot 50 holds copied properties (PasteAvailable and a face).
bool ClipboardHoldsProperties(const PageDocument& doc, const RunState& run);

// Whether Paste Properties is offered for this box: copied properties wait and it is unlocked.
bool PasteOffered(const PageDocument& doc, const RunState& run, const TextItem& item);

// Copy Properties from text box TxtIndex into slot 50; PasteAvailable says whether something
// pasteable (a face) arrived. Nothing happens for a slot that is not a text box.
void CopyPropertiesToClipboard(PageDocument& doc, RunState& run);

// The document part of Paste Properties into TxtIndex: the fields, the letter-spacing texts
// derived again, a zero width or height made 150, and a box reaching past the page's bottom or
// right edge moved to 33 pixels inside it. Returns false, changing nothing, for a locked box,
// a slot that is not a text box, or an empty clipboard.
bool PasteClipboardFields(PageDocument& doc, const RunState& run);

// Where the canvas shows a pasted box: its stored rectangle moved 300 twips right and down.
TwipRect PastedHitFrameRect(const TextItem& item, int twipsPerPixel);

// The whole of Paste Properties except the dialog: the document part, then the label's look,
// the hit frame, label and focus marker at the pasted place, the hit frame in front, and the
// focused display drawn, forced. Returns whether anything was pasted.
bool PastePropertiesFromClipboard(PageDocument& doc, const RunState& run, CanvasModel& model);

}  // namespace vellumo
