/*
 * Routes the page view's mouse events to the box handlers and to the group gestures. A press
 * stores its target as both the capture and the pressed target and resets the gesture. TargetFor
 * then hands the capture to every later move and to the release, so a drag keeps reaching the box
 * that got the press. The gesture kind chosen at press (Single, Toggle, RubberBand, or Group
 * through StartGroupDrag) decides whether the band code, the group code or the box handlers get
 * each move and the release. A release resets capture and gesture only once no button stays down.
 */
#include "canvas/canvas_mouse.h"

#include "canvas/canvas_stacking.h"
#include "canvas/group_gestures.h"
#include "canvas/image_box_mouse.h"
#include "canvas/selection.h"
#include "canvas/smart_guides.h"
#include "canvas/text_box_mouse.h"

namespace vellumo {
namespace {

// While a button is held the box that got the press takes the mouse.
CanvasTarget TargetFor(const CanvasModel& model, CanvasPoint point)
{
    // A press on the empty page also captures its Page target, so a kind of None means no press is
    // in force.
    if (model.Drag.Capture.Kind != TargetKind::None) {
        return model.Drag.Capture;
    }
    return HitTest(model, point);
}

// Only text and image boxes count; the Page target is not a box.
bool IsBox(CanvasTarget target)
{
    return target.Kind == TargetKind::TextBox || target.Kind == TargetKind::ImageBox;
}

BoxRef BoxOf(CanvasTarget target)
{
    // An image target gives a reference with Image set; any other kind maps to a text reference,
    // so callers check IsBox first.
    return {target.Kind == TargetKind::ImageBox, target.Slot};
}

// Shift with the left button: a box joins or leaves the selection, the empty page starts a band.
CanvasFollowUp PressWithShift(const PageDocument& doc, RunState& run, CanvasModel& model,
                              CanvasTarget target, CanvasPoint point)
{
    // A box target whose slot is out of range falls through to a band, just as the empty page
    // does.
    if (IsBox(target) && IsSlotIndex(target.Slot)) {
        model.Gesture.Kind = GestureKind::Toggle;
        return ToggleInSelection(doc, run, model, BoxOf(target));
    }
    model.Gesture.Kind = GestureKind::RubberBand;
    model.Pointer = PointerShape::Arrow;
    StartRubberBand(model, point);
    return {};
}

CanvasFollowUp PressBox(PageDocument& doc, RunState& run, CanvasModel& model, CanvasTarget target,
                        CanvasPoint point, MouseButton button)
{
    const BoxRef box = BoxOf(target);
    // A box already in the set keeps the group only while a group selection exists; otherwise the
    // selection collapses before the box handler takes the press.
    const bool member = InSelectionSet(model, box) && HasGroupSelection(doc, run, model);
    if (!member) {
        ClearSelection(model);
    }
    const CanvasFollowUp follow = target.Kind == TargetKind::TextBox
                                      ? PressTextBox(doc, run, model, target.Slot, point, button)
                                      : PressImageBox(doc, run, model, target.Slot, point, button);
    // Only the left button drags, and a locked box or an out-of-range slot stays put; the box
    // handler above has the press in every case.
    const bool drag =
        button == MouseButton::Left && IsSlotIndex(target.Slot) && !IsLockedBox(doc, box);
    model.Gesture.Kind = GestureKind::Single;
    model.Gesture.Dragging = drag;
    // Pressing on a member turns the gesture into a Group drag of the selected boxes, replacing
    // the Single kind set just above.
    if (member && drag) {
        StartGroupDrag(doc, run, model, point);
    }
    return follow;
}

}  // namespace

CanvasFollowUp CanvasMousePress(PageDocument& doc, RunState& run, CanvasModel& model,
                                CanvasPoint point, MouseButton button, KeyModifiers modifiers)
{
    const CanvasTarget target = TargetFor(model, point);
    // Both are set even for the empty page, so the release can compare the press target with its
    // own to tell a click.
    model.Drag.Capture = target;
    model.Drag.Pressed = target;
    // Gesture state from an earlier press is dropped here, before either branch sets a new kind.
    model.Gesture = {};
    if (button == MouseButton::Left && modifiers.Shift) {
        return PressWithShift(doc, run, model, target, point);
    }
    if (IsBox(target)) {
        return PressBox(doc, run, model, target, point, button);
    }
    // Any other press on the empty page, or a right press there, only resets the pointer.
    model.Pointer = PointerShape::Arrow;
    return {};
}

CanvasFollowUp CanvasMouseMove(PageDocument& doc, RunState& run, CanvasModel& model,
                               CanvasPoint point, MouseButtons held, KeyModifiers modifiers)
{
    // With no button down nothing stays captured, so the hover below hit-tests afresh.
    if (held == 0) {
        model.Drag.Capture = {};
    }
    // True only for the left button alone; left plus another button counts as no drag.
    const bool leftDrag = held == ButtonMask(MouseButton::Left);
    switch (model.Gesture.Kind) {
    case GestureKind::RubberBand:
        if (leftDrag) {
            DragRubberBand(model, point);
        }
        return {};
    case GestureKind::Group:
        if (leftDrag) {
            DragGroup(doc, run, model, point, modifiers.Alt);
        }
        return {};
    case GestureKind::Toggle:
        // A toggle swallows moves while a button is down, so the toggled box is not dragged; with
        // none held the hover runs.
        if (held != 0) {
            return {};
        }
        break;
    default:
        break;
    }
    const CanvasTarget target = TargetFor(model, point);
    CanvasFollowUp follow;
    switch (target.Kind) {
    case TargetKind::TextBox:
        follow = MoveOverTextBox(doc, run, model, target.Slot, point, held);
        break;
    case TargetKind::ImageBox:
        follow = MoveOverImageBox(doc, run, model, target.Slot, point, held);
        break;
    default:
        model.Pointer = PointerShape::Arrow;
        return {};
    }
    // Guides follow only a Single drag of the pressed box while the left button alone is down.
    if (leftDrag && model.Gesture.Kind == GestureKind::Single && model.Gesture.Dragging &&
        target == model.Drag.Pressed) {
        GuideSingleDrag(doc, run, model, BoxOf(target), modifiers.Alt);
    }
    return follow;
}

CanvasFollowUp CanvasMouseRelease(PageDocument& doc, RunState& run, CanvasModel& model,
                                  CanvasPoint point, MouseButton button, MouseButtons stillHeld)
{
    const CanvasTarget target = TargetFor(model, point);
    // Example: a press on text box 3, a drag off it and a release over the page gives target 3 by
    // capture but a hit test of Page, so no click.
    const bool click = target == model.Drag.Pressed && HitTest(model, point) == target;
    // With another button still down, capture and pressed target stay, so that button's release
    // also reaches the pressed box.
    if (stillHeld == 0) {
        model.Drag.Capture = {};
        model.Drag.Pressed = {};
    }
    ShowGuides(model, {});
    // Read before the reset below, since the switch must act on the gesture that just ended.
    const GestureKind gesture = model.Gesture.Kind;
    if (stillHeld == 0) {
        model.Gesture.Kind = GestureKind::None;
    }
    switch (gesture) {
    case GestureKind::Toggle:
        model.Pointer = PointerShape::Arrow;
        return {};
    case GestureKind::RubberBand:
        model.Pointer = PointerShape::Arrow;
        return FinishRubberBand(doc, run, model);
    case GestureKind::Group:
        // Moved is set only by DragGroup once the pointer has moved, so an unmoved group press
        // ends as a click.
        if (model.Gesture.Moved) {
            return FinishGroupDrag(doc, run, model);
        }
        // A plain click on a member selects that box alone again.
        ClearSelection(model);
        break;
    default:
        break;
    }
    CanvasFollowUp follow;
    switch (target.Kind) {
    case TargetKind::TextBox:
        follow = ReleaseTextBox(doc, run, model, target.Slot, point, button);
        // ClickTextBox runs after ReleaseTextBox, only when the release lands on the box that got
        // the press.
        if (click) {
            ClickTextBox(doc, run, model);
        }
        break;
    case TargetKind::ImageBox:
        follow = ReleaseImageBox(doc, run, model, target.Slot, point, button);
        break;
    default:
        // Every release over the page records its point; only a click also clears the selection
        // and restacks the boxes.
        ReleaseOnPage(run, model, point);
        if (click) {
            ClearSelection(model);
            ClickOnPage(model);
        }
        break;
    }
    return follow;
}

CanvasFollowUp CanvasMouseDoubleClick(const CanvasModel& model, CanvasPoint point)
{
    // A fresh hit test rather than the capture, since a double click is not part of a drag.
    if (HitTest(model, point).Kind == TargetKind::TextBox) {
        return DoubleClickTextBox();
    }
    return {};
}

void ReleaseOnPage(RunState& run, CanvasModel& model, CanvasPoint point)
{
    model.Pointer = PointerShape::Arrow;
    // The point is stored together with the scale, so a later zoom change can convert it.
    run.LastPagePoint = {point, run.TwipsPerPixel};
}

void ClickOnPage(CanvasModel& model)
{
    // Each BringToFront takes a key above all others, so the order of these calls alone sets the
    // final stack.
    for (int i = 0; i < kSlotCount; ++i) {
        BringToFront(model, model.ImgText[i]);
        BringToFront(model, model.ImgImage[i]);
    }
    BringToFront(model, model.ShpFocus);
}

}  // namespace vellumo
