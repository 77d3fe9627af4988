/*
 * Handles press, move and release on a text box's hit frame (ImgText) and keeps its label
 * (LblText) following it. A press records the grab point and the original size in model.Drag and
 * picks a drag mode from where the point lies in the box. Each move applies that mode relative to
 * the recorded start. The release snaps the frame, holds it inside the page and stores it back
 * into the TextItem. What dialogs and popups should do is returned as CanvasFollowUp flags, not
 * carried out here.
 */
#include "canvas/text_box_mouse.h"

#include "canvas/auto_height.h"
#include "canvas/box_drag.h"
#include "canvas/canvas_items.h"
#include "canvas/canvas_layout.h"
#include "canvas/canvas_scale.h"
#include "canvas/canvas_stacking.h"
#include "canvas/focused_box.h"
#include "canvas/snapping.h"

namespace vellumo {
namespace {

bool IsLocked(const TextItem& item)
{
    return item.Locked != kFalse;
}

void StartDrag(CanvasModel& model, int slot, CanvasPoint inBox)
{
    DragState& drag = model.Drag;
    const TwipRect& frame = model.ImgText[slot].Rect;
    drag.Xstart = inBox.X;
    drag.Ystart = inBox.Y;
    CentreLabelInHitFrame(model, slot);
    drag.MouseState = DragModeAt(inBox, frame.Width, frame.Height);
    // The original size is stored only for modes that resize on that axis, because the drag
    // computes sizes from it and not from the current size.
    if (drag.MouseState == kDragWidth || drag.MouseState == kDragBoth) {
        drag.ImageWidthX = frame.Width;
    }
    if (drag.MouseState == kDragHeight || drag.MouseState == kDragBoth) {
        drag.ImageHeightX = frame.Height;
    }
    model.Pointer = PointerForMode(drag.MouseState);
}

void DragWidth(CanvasModel& model, int slot, double x)
{
    // The width is the size at the press plus the pointer's travel: pressed at x 1400 on a frame
    // 1500 wide, moving to 1600 asks for 1700. The label follows only when the frame accepts the
    // width.
    if (SetItemWidth(model, model.ImgText[slot],
                     model.Drag.ImageWidthX + (x - model.Drag.Xstart))) {
        SetItemWidth(model, model.LblText[slot], model.ImgText[slot].Rect.Width);
    }
}

void DragHeight(CanvasModel& model, int slot, double y)
{
    if (SetItemHeight(model, model.ImgText[slot],
                      model.Drag.ImageHeightX + (y - model.Drag.Ystart))) {
        SetItemHeight(model, model.LblText[slot], model.ImgText[slot].Rect.Height);
    }
}

void ApplyDragMode(CanvasModel& model, int slot, CanvasPoint inBox)
{
    CanvasHitFrame& frame = model.ImgText[slot];
    switch (model.Drag.MouseState) {
    case kDragMove:
        // The point is relative to the box, so adding its offset from the press point keeps the
        // grabbed spot under the pointer as the box moves.
        MoveItem(model, frame, frame.Rect.Left + (inBox.X - model.Drag.Xstart),
                 frame.Rect.Top + (inBox.Y - model.Drag.Ystart));
        break;
    case kDragWidth:
        DragWidth(model, slot, inBox.X);
        break;
    case kDragHeight:
        DragHeight(model, slot, inBox.Y);
        break;
    case kDragBoth:
        DragWidth(model, slot, inBox.X);
        DragHeight(model, slot, inBox.Y);
        break;
    default:
        break;
    }
}

}  // namespace

void CentreLabelInHitFrame(CanvasModel& model, int slot)
{
    const TwipRect& frame = model.ImgText[slot].Rect;
    CanvasLabel& label = model.LblText[slot];
    MoveItem(model, label, frame.Left + (frame.Width - label.Rect.Width) / 2,
             frame.Top + (frame.Height - label.Rect.Height) / 2);
}

CanvasFollowUp PressTextBox(const PageDocument& doc, RunState& run, CanvasModel& model, int slot,
                            CanvasPoint point, MouseButton button)
{
    CanvasFollowUp follow;
    if (!IsSlotIndex(slot)) {
        return follow;
    }
    follow.CloseImageDialog = true;
    follow.CloseColourMixer = true;
    run.TextActive = kTrue;
    // Setting TextActive and TxtIndex makes this box the key box for the selection code.
    run.TxtIndex = static_cast<std::int16_t>(slot);
    ParkFocusedDisplay(model);
    follow.OpenTextDialog = true;
    CanvasHitFrame& frame = model.ImgText[slot];
    SelectWithFocusMarker(model, frame);
    BringToFront(model, frame);
    // Locked boxes and right-button presses still select the box but start no drag.
    if (!IsLocked(doc.TextItems[slot]) && button == MouseButton::Left) {
        StartDrag(model, slot, PointInItem(frame, point));
    }
    follow.LoadTextDialog = true;
    return follow;
}

CanvasFollowUp MoveOverTextBox(const PageDocument& doc, RunState& run, CanvasModel& model, int slot,
                               CanvasPoint point, MouseButtons held)
{
    if (IsSlotIndex(run.TxtIndex)) {
        // The tooltip is refreshed on the selected box, whichever box the pointer is over.
        model.ImgText[run.TxtIndex].ToolTip = doc.TextItems[run.TxtIndex].Name;
    }
    if (slot != run.TxtIndex || !IsSlotIndex(slot)) {
        model.Pointer = PointerShape::Arrow;
        return {};
    }
    if (IsLocked(doc.TextItems[slot])) {
        return {};
    }
    CanvasHitFrame& frame = model.ImgText[slot];
    const CanvasPoint raw = PointInItem(frame, point);
    model.Pointer = PointerAt(raw, frame.Rect.Width, frame.Rect.Height);
    // The check compares against the whole mask, so the left button held together with another
    // button does not drag.
    if (held != ButtonMask(MouseButton::Left)) {
        return {};
    }
    PlaceFocusMarker(model, frame);
    BringToFront(model, model.ShpFocus);
    CentreLabelInHitFrame(model, slot);
    ApplyDragMode(model, slot, ClampedToBox(raw));
    return {};
}

CanvasFollowUp ReleaseTextBox(PageDocument& doc, RunState& run, CanvasModel& model, int slot,
                              CanvasPoint point, MouseButton button)
{
    CanvasFollowUp follow;
    if (!IsSlotIndex(slot)) {
        return follow;
    }
    CanvasHitFrame& frame = model.ImgText[slot];
    const CanvasPoint inBox = PointInItem(frame, point);
    run.PopupOffset = inBox;
    run.TextActive = kTrue;
    run.TxtIndex = static_cast<std::int16_t>(slot);
    model.Pointer = PointerShape::Arrow;
    follow.CloseBorderStyleChooser = true;
    follow.CloseTextPopup = true;
    follow.SyncFontChooser = true;
    TextItem& item = doc.TextItems[slot];
    if (!IsLocked(item) && button == MouseButton::Left) {
        // Snapping runs before the page bounds, so when the two disagree the bounds win.
        if (doc.SnapSize > 0) {
            SnapTextBox(doc, run, model);
        }
        HoldInsidePage(model, frame, PageBoundsOf(doc, run));
    }
    PlaceFocusMarker(model, frame);
    LabelToHitFrame(model, slot);
    // The geometry is written back only after snapping and bounds, so the TextItem keeps the final
    // held position.
    StoreTextItemFrom(item, frame, CanvasScale(run));
    SetItemOutlined(model, frame, true);
    ParkFocusedDisplay(model);
    follow.LoadTextDialog = true;
    follow.PlaceTextDialog = true;
    follow.ShowTextPopup = button == MouseButton::Right;
    // Only the value 1 triggers the estimate here.
    if (item.AutoHeight == 1) {
        EstimateAutoHeight(doc, run, model);
    }
    follow.RefreshBoxPreview = run.BoxPreviewMode == kTrue;
    return follow;
}

void ClickTextBox(const PageDocument& doc, const RunState& run, CanvasModel& model)
{
    DrawFocusedTextBoxForced(doc, run, model);
}

CanvasFollowUp DoubleClickTextBox()
{
    CanvasFollowUp follow;
    follow.OpenTextEditor = true;
    return follow;
}

}  // namespace vellumo
