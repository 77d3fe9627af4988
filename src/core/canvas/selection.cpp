/*
 * Keeps a selection of several boxes: a key box taken from RunState's focus fields, plus flags for
 * each slot in CanvasModel::Selection for text and image boxes. The queries combine the two and
 * drop slots that are not placed. The setters flip flags and queue a repaint, through MarkDamaged,
 * of the small marker square at each affected box's top-left corner. Clearing must queue that
 * damage before it resets the flags, because the rectangles to repaint are found from the current
 * members.
 */
#include "canvas/selection.h"

#include "canvas/canvas_items.h"
#include "model/page_rules.h"

#include <algorithm>

namespace vellumo {
namespace {

bool& Member(SelectionSet& set, BoxRef box)
{
    // Returns a writable reference into the flag array; at() throws for a slot outside the array.
    return box.Image ? set.Image.at(box.Slot) : set.Text.at(box.Slot);
}

bool Meets(const TwipRect& a, const TwipRect& b)
{
    // The comparisons are inclusive, so rectangles that share only an edge meet: a box ending at
    // 1000 meets a band starting at 1000.
    return a.Left <= b.Left + b.Width && b.Left <= a.Left + a.Width && a.Top <= b.Top + b.Height &&
           b.Top <= a.Top + a.Height;
}

}  // namespace

std::optional<BoxRef> KeyBox(const PageDocument& doc, const RunState& run)
{
    // TextActive picks which focus index counts; the other index is ignored even when it names a
    // placed box.
    const BoxRef key =
        run.TextActive == kTrue ? BoxRef{false, run.TxtIndex} : BoxRef{true, run.ImgIndex};
    if (!IsPlacedBox(doc, key)) {
        return std::nullopt;
    }
    return key;
}

bool IsPlacedBox(const PageDocument& doc, BoxRef box)
{
    if (!IsSlotIndex(box.Slot)) {
        return false;
    }
    return box.Image ? doc.ImageItems[box.Slot].Placed : IsTextBox(doc.TextItems[box.Slot]);
}

bool IsLockedBox(const PageDocument& doc, BoxRef box)
{
    return box.Image ? doc.ImageItems.at(box.Slot).Locked != kFalse
                     : doc.TextItems.at(box.Slot).Locked != kFalse;
}

const CanvasItem& BoxItem(const CanvasModel& model, BoxRef box)
{
    if (box.Image) {
        return model.ImgImage.at(box.Slot);
    }
    return model.ImgText.at(box.Slot);
}

CanvasItem& BoxItem(CanvasModel& model, BoxRef box)
{
    // The non-const overload calls the const one and casts the result back, so both resolve a slot
    // the same way.
    return const_cast<CanvasItem&>(BoxItem(static_cast<const CanvasModel&>(model), box));
}

std::vector<BoxRef> SelectedBoxes(const PageDocument& doc, const RunState& run,
                                  const CanvasModel& model)
{
    std::vector<BoxRef> boxes;
    const std::optional<BoxRef> key = KeyBox(doc, run);
    if (key) {
        boxes.push_back(*key);
    }
    for (const bool image : {false, true}) {
        const auto& members = image ? model.Selection.Image : model.Selection.Text;
        for (int i = 0; i < kSlotCount; ++i) {
            const BoxRef box{image, i};
            // Comparing against the optional skips the key box, so it is not listed twice; when
            // there is no key, no box is skipped.
            if (members[i] && box != key && IsPlacedBox(doc, box)) {
                boxes.push_back(box);
            }
        }
    }
    return boxes;
}

bool HasGroupSelection(const PageDocument& doc, const RunState& run, const CanvasModel& model)
{
    return SelectedBoxes(doc, run, model).size() > 1;
}

bool InSelectionSet(const CanvasModel& model, BoxRef box)
{
    if (!IsSlotIndex(box.Slot)) {
        return false;
    }
    return box.Image ? model.Selection.Image[box.Slot] : model.Selection.Text[box.Slot];
}

void SetInSelectionSet(CanvasModel& model, BoxRef box, bool selected)
{
    // Setting a flag to the value it already has does nothing and queues no repaint.
    if (!IsSlotIndex(box.Slot) || Member(model.Selection, box) == selected) {
        return;
    }
    Member(model.Selection, box) = selected;
    const CanvasItem& item = BoxItem(model, box);
    if (!item.Parked) {
        MarkDamaged(model, SelectionMarkerRect(item));
    }
}

void ClearSelection(CanvasModel& model)
{
    // The damage must be queued while the old members are still set; after the reset there would
    // be nothing left to repaint.
    MarkSelectionDamaged(model);
    model.Selection = {};
}

void SelectBoxes(CanvasModel& model, const std::vector<BoxRef>& boxes)
{
    ClearSelection(model);
    for (const BoxRef box : boxes) {
        SetInSelectionSet(model, box, true);
    }
}

TwipRect SelectionMarkerRect(const CanvasItem& item)
{
    return {item.Rect.Left, item.Rect.Top, kFocusMarkerSize, kFocusMarkerSize};
}

void MarkSelectionDamaged(CanvasModel& model)
{
    for (int i = 0; i < kSlotCount; ++i) {
        if (model.Selection.Text[i] && !model.ImgText[i].Parked) {
            MarkDamaged(model, SelectionMarkerRect(model.ImgText[i]));
        }
        if (model.Selection.Image[i] && !model.ImgImage[i].Parked) {
            MarkDamaged(model, SelectionMarkerRect(model.ImgImage[i]));
        }
    }
}

std::vector<BoxRef> BoxesTouching(const PageDocument& doc, const CanvasModel& model,
                                  const TwipRect& band)
{
    std::vector<BoxRef> boxes;
    for (const bool image : {false, true}) {
        for (int i = 0; i < kSlotCount; ++i) {
            const BoxRef box{image, i};
            const CanvasItem& item = BoxItem(model, box);
            // Parked or invisible items are left out, so a band never picks up a box that is not
            // shown.
            if (IsPlacedBox(doc, box) && !item.Parked && item.Visible && Meets(item.Rect, band)) {
                boxes.push_back(box);
            }
        }
    }
    return boxes;
}

}  // namespace vellumo
