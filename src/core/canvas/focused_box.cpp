#include "canvas/focused_box.h"

#include "canvas/canvas_items.h"
#include "canvas/canvas_layout.h"
#include "canvas/canvas_scale.h"
#include "canvas/canvas_stacking.h"
#include "model/page_rules.h"

namespace vellumo {
namespace {

TwipRect Scaled(double left, double top, double width, double height, int scale)
{
    return {ToCanvas(left, scale), ToCanvas(top, scale), ToCanvas(width, scale),
            ToCanvas(height, scale)};
}

// Step by step, each value on its own: a refused value leaves only itself unchanged.
void DrawDisplay(const PageDocument& doc, const RunState& run, CanvasModel& model, int slot)
{
    const TextItem& item = doc.TextItems[slot];
    if (!IsTextBox(item)) {
        // A deleted slot has nothing to show; its default geometry would put a stray display
        // on the page. A text class has no place on the page; its items stay parked.
        ParkFocusedDisplay(model);
        return;
    }
    const FocusedDisplay display = FocusedDisplayFor(doc, slot, CanvasScale(run));
    CanvasLabel& label = model.LblText[slot];
    SetItemWidth(model, label, display.Label.Width);
    SetItemHeight(model, label, display.Label.Height);
    SetItemLeft(model, label, display.Label.Left);
    SetItemTop(model, label, display.Label.Top);
    SetItemRect(model, model.ShpBorder, display.Border);
    SetItemRect(model, model.ShpPadding, display.Padding);
    SetItemFill(model, model.ShpPadding, display.PaddingFill);
    SetItemFill(model, model.ShpBorder, display.BorderFill);
    BringToFront(model, model.ImgText[slot]);
    PutFocusedDisplayOverGrid(model);
}

// The slot drawn last gets its plain view back: hit frame on its stored rectangle, label on the
// hit frame. Only a text box has one; a class or a since-deleted slot stays parked.
void RestoreLastFocused(const PageDocument& doc, const RunState& run, CanvasModel& model)
{
    const int last = model.LastFocusedText;
    if (!IsSlotIndex(last) || !IsTextBox(doc.TextItems[last])) {
        return;
    }
    PlaceTextSlotItems(doc, run, model, last);
}

}  // namespace

FocusedDisplay FocusedDisplayFor(const PageDocument& doc, int slot, int twipsPerPixel)
{
    const TextItem& t = doc.TextItems[slot];
    // Sums in double: int16 sides over an int32 top can't overflow here.
    const double left = t.Left;
    const double top = t.Top;
    const double width = t.Width;
    const double height = t.Height;
    FocusedDisplay display;
    display.Border = Scaled(left, top, width, height, twipsPerPixel);
    display.Padding =
        Scaled(left + t.BorderLeft, top + t.BorderTop, width - t.BorderLeft - t.BorderRight,
               height - t.BorderTop - t.BorderBottom, twipsPerPixel);
    display.Label =
        Scaled(left + t.PaddingLeft + t.BorderLeft, top + t.PaddingTop + t.BorderTop,
               width - t.PaddingLeft - t.PaddingRight - t.BorderLeft - t.BorderRight,
               height - t.PaddingTop - t.BorderTop - t.BorderBottom - 1.0, twipsPerPixel);
    display.BorderFill = t.BorderColor;
    display.PaddingFill = t.Transparent == kTrue ? doc.PageBackColor : t.BackColor;
    return display;
}

void DrawFocusedTextBox(const PageDocument& doc, const RunState& run, CanvasModel& model)
{
    if (!PageHasItems(doc) || !IsSlotIndex(run.TxtIndex)) {
        return;
    }
    if (run.TxtIndex == model.LastFocusedText && !model.ForcedRedraw) {
        return;
    }
    RestoreLastFocused(doc, run, model);
    DrawDisplay(doc, run, model, run.TxtIndex);
    model.LastFocusedText = run.TxtIndex;
    model.ForcedRedraw = false;
}

void DrawFocusedTextBoxForced(const PageDocument& doc, const RunState& run, CanvasModel& model)
{
    model.ForcedRedraw = true;
    DrawFocusedTextBox(doc, run, model);
}

void DrawFocusedTextBoxUnconditionally(const PageDocument& doc, const RunState& run,
                                       CanvasModel& model)
{
    if (IsSlotIndex(run.TxtIndex)) {
        DrawDisplay(doc, run, model, run.TxtIndex);
    }
}

void ParkFocusedDisplay(CanvasModel& model)
{
    ParkItem(model, model.ShpBorder);
    ParkItem(model, model.ShpPadding);
}

}  // namespace vellumo
