// Several boxes selected at once. The focused box (TxtIndex or ImgIndex, as TextActive says)
// is the key box and keeps every rule of a single selection; the selection set names the other
// boxes selected with it. Selected boxes show a marker of their own colour at their top-left
// corner, under the focus marker of the key box.
#pragma once

#include "canvas/canvas_model.h"
#include "model/page_document.h"
#include "model/run_state.h"

#include <optional>
#include <vector>

namespace vellumo {

inline constexpr RgbColor kSelectionMarkerColor{0, 170, 0};

// The key box: the selected text box or image box; none for a text class or a free slot.
std::optional<BoxRef> KeyBox(const PageDocument& doc, const RunState& run);

bool IsPlacedBox(const PageDocument& doc, BoxRef box);
bool IsLockedBox(const PageDocument& doc, BoxRef box);

// The canvas item of a box: its hit frame or its image box.
CanvasItem& BoxItem(CanvasModel& model, BoxRef box);
const CanvasItem& BoxItem(const CanvasModel& model, BoxRef box);

// Every selected box that is placed: the key box first, then the other text boxes and then
// the other image boxes, each in slot order.
std::vector<BoxRef> SelectedBoxes(const PageDocument& doc, const RunState& run,
                                  const CanvasModel& model);
// More than one box selected.
bool HasGroupSelection(const PageDocument& doc, const RunState& run, const CanvasModel& model);

bool InSelectionSet(const CanvasModel& model, BoxRef box);
// These change the set and ask the view to repaint the markers concerned.
void SetInSelectionSet(CanvasModel& model, BoxRef box, bool selected);
void ClearSelection(CanvasModel& model);
void SelectBoxes(CanvasModel& model, const std::vector<BoxRef>& boxes);

// Where a selected box's marker lies: a square of the focus marker's size on its top-left
// corner.
TwipRect SelectionMarkerRect(const CanvasItem& item);
// Asks the view to repaint the markers of every member (before and after they move).
void MarkSelectionDamaged(CanvasModel& model);

// The placed boxes whose rectangle meets `band` (touching counts), text boxes first, each in
// slot order.
std::vector<BoxRef> BoxesTouching(const PageDocument& doc, const CanvasModel& model,
                                  const TwipRect& band);

}  // namespace vellumo
