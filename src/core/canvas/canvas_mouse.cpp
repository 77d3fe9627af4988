#include "canvas/canvas_mouse.h"

#include "canvas/canvas_stacking.h"
#include "canvas/image_box_mouse.h"
#include "canvas/text_box_mouse.h"

namespace vellumo {
namespace {

// While a button is held the box that got the press takes the mouse.
CanvasTarget TargetFor(const CanvasModel& model, CanvasPoint point)
{
    if (model.Drag.Capture.Kind != TargetKind::None) {
        return model.Drag.Capture;
    }
    return HitTest(model, point);
}

}  // namespace

CanvasFollowUp CanvasMousePress(PageDocument& doc, RunState& run, CanvasModel& model,
                                CanvasPoint point, MouseButton button)
{
    const CanvasTarget target = TargetFor(model, point);
    model.Drag.Capture = target;
    model.Drag.Pressed = target;
    switch (target.Kind) {
    case TargetKind::TextBox:
        return PressTextBox(doc, run, model, target.Slot, point, button);
    case TargetKind::ImageBox:
        return PressImageBox(doc, run, model, target.Slot, point, button);
    default:
        model.Pointer = PointerShape::Arrow;
        return {};
    }
}

CanvasFollowUp CanvasMouseMove(PageDocument& doc, RunState& run, CanvasModel& model,
                               CanvasPoint point, MouseButtons held)
{
    if (held == 0) {
        model.Drag.Capture = {};
    }
    const CanvasTarget target = TargetFor(model, point);
    switch (target.Kind) {
    case TargetKind::TextBox:
        return MoveOverTextBox(doc, run, model, target.Slot, point, held);
    case TargetKind::ImageBox:
        return MoveOverImageBox(doc, run, model, target.Slot, point, held);
    default:
        model.Pointer = PointerShape::Arrow;
        return {};
    }
}

CanvasFollowUp CanvasMouseRelease(PageDocument& doc, RunState& run, CanvasModel& model,
                                  CanvasPoint point, MouseButton button, MouseButtons stillHeld)
{
    const CanvasTarget target = TargetFor(model, point);
    const bool click = target == model.Drag.Pressed && HitTest(model, point) == target;
    if (stillHeld == 0) {
        model.Drag.Capture = {};
        model.Drag.Pressed = {};
    }
    CanvasFollowUp follow;
    switch (target.Kind) {
    case TargetKind::TextBox:
        follow = ReleaseTextBox(doc, run, model, target.Slot, point, button);
        if (click) {
            ClickTextBox(doc, run, model);
        }
        break;
    case TargetKind::ImageBox:
        follow = ReleaseImageBox(doc, run, model, target.Slot, point, button);
        break;
    default:
        ReleaseOnPage(run, model, point);
        if (click) {
            ClickOnPage(model);
        }
        break;
    }
    return follow;
}

CanvasFollowUp CanvasMouseDoubleClick(const CanvasModel& model, CanvasPoint point)
{
    if (HitTest(model, point).Kind == TargetKind::TextBox) {
        return DoubleClickTextBox();
    }
    return {};
}

void ReleaseOnPage(RunState& run, CanvasModel& model, CanvasPoint point)
{
    model.Pointer = PointerShape::Arrow;
    run.LastPagePoint = {point, run.TwipsPerPixel};
}

void ClickOnPage(CanvasModel& model)
{
    for (int i = 0; i < kSlotCount; ++i) {
        BringToFront(model, model.ImgText[i]);
        BringToFront(model, model.ImgImage[i]);
    }
    BringToFront(model, model.ShpFocus);
}

}  // namespace vellumo
