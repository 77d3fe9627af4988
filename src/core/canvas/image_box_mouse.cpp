/*
 * Handles the mouse on an image box using two pieces of shared state: run.ImgIndex holds the
 * selected slot and model.Drag holds the drag start. A left press on an unlocked box records where
 * in the box the pointer went down. Each move with only the left button held then shifts the box
 * by the pointer's travel from that point. The release snaps the box, keeps it inside the page and
 * writes its geometry back to the document item. Each handler returns a CanvasFollowUp naming the
 * dialogs the caller opens, loads or closes.
 */
#include "canvas/image_box_mouse.h"

#include "canvas/box_drag.h"
#include "canvas/canvas_items.h"
#include "canvas/canvas_layout.h"
#include "canvas/canvas_scale.h"
#include "canvas/canvas_stacking.h"
#include "canvas/snapping.h"

namespace vellumo {
namespace {

// Any value but kFalse locks, not only kTrue.
bool IsLocked(const ImageItem& item)
{
    return item.Locked != kFalse;
}

}  // namespace

CanvasFollowUp PressImageBox(const PageDocument& doc, RunState& run, CanvasModel& model, int slot,
                             CanvasPoint point, MouseButton button)
{
    CanvasFollowUp follow;
    // An out-of-range slot returns an empty follow-up before any state changes.
    if (!IsSlotIndex(slot)) {
        return follow;
    }
    follow.CloseTextDialog = true;
    follow.CloseColourMixer = true;
    run.TextActive = kFalse;
    run.ImgIndex = static_cast<std::int16_t>(slot);
    SetItemFill(model, model.ShpFocus, kImageFocusColor);
    follow.OpenImageDialog = true;
    CanvasPicture& box = model.ImgImage[slot];
    if (!IsLocked(doc.ImageItems[slot]) && button == MouseButton::Left) {
        const CanvasPoint inBox = PointInItem(box, point);
        // The start is kept relative to the box, so a move's new corner is the old corner plus the
        // pointer's travel inside the box: press at 30,40 in the box, move to 50,45 in it, and the
        // box shifts by 20,5.
        model.Drag.Xstart = inBox.X;
        model.Drag.Ystart = inBox.Y;
        model.Pointer = PointerShape::Move;
        model.Drag.MouseState = kDragMove;
    }
    SelectWithFocusMarker(model, box);
    follow.LoadImageDialog = true;
    return follow;
}

CanvasFollowUp MoveOverImageBox(const PageDocument& doc, RunState& run, CanvasModel& model,
                                int slot, CanvasPoint point, MouseButtons held)
{
    if (IsSlotIndex(run.ImgIndex)) {
        model.ImgImage[run.ImgIndex].ToolTip = doc.ImageItems[run.ImgIndex].Name;
    }
    // Only the selected box reacts; over any other slot, or with no valid selection, the pointer
    // turns back to an arrow.
    if (slot != run.ImgIndex || !IsSlotIndex(slot)) {
        model.Pointer = PointerShape::Arrow;
        return {};
    }
    if (IsLocked(doc.ImageItems[slot])) {
        return {};
    }
    CanvasPicture& box = model.ImgImage[slot];
    model.Pointer = PointerShape::Move;
    const CanvasPoint inBox = ClampedToBox(PointInItem(box, point));
    // An exact mask: the left button together with another one does not drag.
    if (held != ButtonMask(MouseButton::Left)) {
        return {};
    }
    PlaceFocusMarker(model, box);
    BringToFront(model, model.ShpFocus);
    MoveItem(model, box, box.Rect.Left + (inBox.X - model.Drag.Xstart),
             box.Rect.Top + (inBox.Y - model.Drag.Ystart));
    return {};
}

CanvasFollowUp ReleaseImageBox(PageDocument& doc, RunState& run, CanvasModel& model, int slot,
                               CanvasPoint point, MouseButton button)
{
    CanvasFollowUp follow;
    if (!IsSlotIndex(slot)) {
        return follow;
    }
    CanvasPicture& box = model.ImgImage[slot];
    // Kept for every button, so a right-click popup can open at the release point.
    run.PopupOffset = PointInItem(box, point);
    run.TextActive = kFalse;
    run.ImgIndex = static_cast<std::int16_t>(slot);
    ImageItem& item = doc.ImageItems[slot];
    if (!IsLocked(item) && button == MouseButton::Left) {
        if (doc.SnapSize > 0) {
            SnapImageBox(doc, run, model);
        }
        // Runs after snapping, so a snap can't leave the box outside the page.
        HoldInsidePage(model, box, PageBoundsOf(doc, run));
    }
    model.Pointer = PointerShape::Arrow;
    PlaceFocusMarker(model, box);
    // Stored on every release, locked or not, converted back at the current scale.
    StoreImageItemFrom(item, box, CanvasScale(run));
    follow.LoadImageDialog = true;
    follow.PlaceImageDialog = true;
    follow.ShowImagePopup = button == MouseButton::Right;
    follow.RefreshBoxPreview = run.BoxPreviewMode == kTrue;
    return follow;
}

}  // namespace vellumo
