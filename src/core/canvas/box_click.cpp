#include "canvas/box_click.h"

#include "canvas/canvas_mouse.h"
#include "canvas/text_box_mouse.h"
#include "model/page_rules.h"

namespace vellumo {
namespace {

const CanvasItem* ClickedItem(const CanvasModel& model, CanvasTarget target)
{
    if (target.Slot < 0 || target.Slot >= kSlotCount) {
        return nullptr;
    }
    switch (target.Kind) {
    case TargetKind::TextBox:
        return &model.ImgText.at(target.Slot);
    case TargetKind::ImageBox:
        return &model.ImgImage.at(target.Slot);
    default:
        return nullptr;
    }
}

}  // namespace

CanvasTarget BoxNamed(const PageDocument& doc, QStringView name)
{
    if (name.isEmpty()) {
        return {};
    }
    for (int i = 0; i < kSlotCount; ++i) {
        const TextItem& text = doc.TextItems[i];
        if (text.Placed && !IsTextClass(text) && text.Name == name) {
            return {TargetKind::TextBox, i};
        }
        const ImageItem& image = doc.ImageItems[i];
        if (image.Placed && image.Name == name) {
            return {TargetKind::ImageBox, i};
        }
    }
    return {};
}

std::optional<CanvasPoint> BoxClickPoint(const CanvasModel& model, CanvasTarget target)
{
    const CanvasItem* item = ClickedItem(model, target);
    if (item == nullptr || item->Parked || !item->Visible) {
        return std::nullopt;
    }
    return CanvasPoint{item->Rect.Left + item->Rect.Width / 2,
                       item->Rect.Top + item->Rect.Height / 2};
}

std::pair<CanvasFollowUp, CanvasFollowUp> ClickOnBox(PageDocument& doc, RunState& run,
                                                     CanvasModel& model, CanvasTarget target)
{
    const std::optional<CanvasPoint> point = BoxClickPoint(model, target);
    if (!point) {
        return {};
    }
    // The box holds the mouse from the press on, as it does when the press lands on it.
    model.Drag.Capture = target;
    const CanvasFollowUp press = CanvasMousePress(doc, run, model, *point, MouseButton::Left);
    // Ask the release's click question of this box, not of whatever the canvas shows on top.
    model.Drag.Capture = target;
    const CanvasFollowUp release =
        CanvasMouseRelease(doc, run, model, *point, MouseButton::Left, 0);
    if (target.Kind == TargetKind::TextBox) {
        // A covered box misses the click that an uncovered one gets on release.
        ClickTextBox(doc, run, model);
    }
    return {press, release};
}

}  // namespace vellumo
