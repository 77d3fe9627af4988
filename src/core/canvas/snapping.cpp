/*
 * Rounds box geometry to the snap step and clamps it to the page, all in canvas twips converted
 * through CanvasScale. Every change goes through the SetItem setters. When a setter refuses a
 * value, the previous value stays, so later steps see the geometry as it actually stands.
 */
#include "canvas/snapping.h"

#include "canvas/canvas_items.h"
#include "canvas/canvas_scale.h"

#include <algorithm>
#include <cmath>

namespace vellumo {

double SnapCanvasValue(double value, int snapSize, int twipsPerPixel)
{
    // A zero scale would divide by zero below, so both guards return the value untouched.
    if (snapSize <= 0 || twipsPerPixel <= 0) {
        return value;
    }
    const double step = static_cast<double>(snapSize) * twipsPerPixel;
    const double steps = value / twipsPerPixel / snapSize;
    const double below = std::floor(steps);
    // Worked example: value 1000, snap 10 and 15 twips per pixel give a step of 150 and 6.67
    // steps. 6.5 is not above 6.67, so the result is 7 steps, 1050. At exactly 6.5 steps the test
    // also fails and rounds up.
    return below + 0.5 > steps ? below * step : (below + 1) * step;
}

void SnapTextBox(const PageDocument& doc, const RunState& run, CanvasModel& model)
{
    if (!IsSlotIndex(run.TxtIndex)) {
        return;
    }
    const int snap = doc.SnapSize;
    const int scale = CanvasScale(run);
    CanvasHitFrame& frame = model.ImgText[run.TxtIndex];
    SetItemTop(model, frame, SnapCanvasValue(frame.Rect.Top, snap, scale));
    SetItemLeft(model, frame, SnapCanvasValue(frame.Rect.Left, snap, scale));
    // Any nonzero SnapTopLeftOnly stops after the position and leaves width and height as they
    // were dragged.
    if (doc.SnapTopLeftOnly != 0) {
        return;
    }
    SetItemWidth(model, frame, SnapCanvasValue(frame.Rect.Width, snap, scale));
    if (doc.TextItems[run.TxtIndex].AutoHeight == 0) {
        SetItemHeight(model, frame, SnapCanvasValue(frame.Rect.Height, snap, scale));
    }
}

void SnapImageBox(const PageDocument& doc, const RunState& run, CanvasModel& model)
{
    if (!IsSlotIndex(run.ImgIndex)) {
        return;
    }
    const int scale = CanvasScale(run);
    CanvasPicture& box = model.ImgImage[run.ImgIndex];
    SetItemTop(model, box, SnapCanvasValue(box.Rect.Top, doc.SnapSize, scale));
    SetItemLeft(model, box, SnapCanvasValue(box.Rect.Left, doc.SnapSize, scale));
}

PageBounds PageBoundsOf(const PageDocument& doc, const RunState& run)
{
    const int scale = CanvasScale(run);
    return {ToCanvas(doc.PageWidth, scale), ToCanvas(static_cast<double>(doc.PageHeight), scale),
            ToCanvas(doc.MarginLeft, scale), ToCanvas(doc.MarginTop, scale)};
}

void HoldInsidePage(CanvasModel& model, CanvasItem& item, const PageBounds& page)
{
    if (item.Rect.Width > page.Width - page.MarginLeft) {
        SetItemWidth(model, item, page.Width - page.MarginLeft);
    }
    if (item.Rect.Height > page.Height - page.MarginTop) {
        SetItemHeight(model, item, page.Height - page.MarginTop);
    }
    HoldPositionInsidePage(model, item, page);
}

void HoldPositionInsidePage(CanvasModel& model, CanvasItem& item, const PageBounds& page)
{
    if (item.Rect.Left < page.MarginLeft) {
        SetItemLeft(model, item, page.MarginLeft);
    }
    if (item.Rect.Top < page.MarginTop) {
        SetItemTop(model, item, page.MarginTop);
    }
    // A box larger than the page stops at its left or top edge, reaching past the other one.
    if (item.Rect.Left > page.Width - item.Rect.Width) {
        // Example: page width 12000 and box width 13000 give a limit of -1000, so the box gets
        // left 0, before the margin, and its right end passes the page.
        SetItemLeft(model, item, std::max(page.Width - item.Rect.Width, 0.0));
    }
    if (item.Rect.Top > page.Height - item.Rect.Height) {
        SetItemTop(model, item, std::max(page.Height - item.Rect.Height, 0.0));
    }
}

}  // namespace vellumo
