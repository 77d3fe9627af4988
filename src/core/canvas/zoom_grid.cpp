/*
 * Sizes the page view, places the grid and the margin lines, and lays everything out again after a
 * zoom change, converting document twips through CanvasScale. GridShown reads the grid state from
 * where the first vertical line sits. ToggleGrid therefore depends on LayoutGrid parking the lines
 * whenever GridSize is 0 or less.
 */
#include "canvas/zoom_grid.h"

#include "canvas/canvas_items.h"
#include "canvas/canvas_layout.h"
#include "canvas/canvas_scale.h"
#include "canvas/canvas_stacking.h"
#include "model/page_rules.h"

namespace vellumo {
namespace {

constexpr double kViewTop = 60;
constexpr double kHorizontalLineEnd = 18000;

}  // namespace

void ApplyPageSize(const PageDocument& doc, const RunState& run, CanvasModel& model)
{
    const int scale = CanvasScale(run);
    const double width = ToCanvas(doc.PageWidth, scale);
    const double height = ToCanvas(static_cast<double>(doc.PageHeight), scale);
    const TwipRect before = model.View;
    if (CanvasAcceptsSize(width)) {
        model.View.Width = width;
    }
    if (CanvasAcceptsSize(height)) {
        model.View.Height = height;
    }
    // The right gap resets only when the view actually changed size; a size the canvas refuses
    // keeps the old dimension.
    if (model.View.Width != before.Width || model.View.Height != before.Height) {
        model.RightGap = kViewRightGap;
    }
    model.ViewBackColor = doc.PageBackColor;
    MarkAllDamaged(model);
}

void AnchorPageView(CanvasModel& model, double clientWidth)
{
    model.View.Top = kViewTop;
    // The view is anchored to the right: with a client width of 20000, a view width of 12000 and a
    // gap of 300, Left is 7700.
    model.View.Left = clientWidth - model.View.Width - model.RightGap;
}

void LayoutGrid(const PageDocument& doc, const RunState& run, CanvasModel& model)
{
    if (doc.GridSize <= 0) {
        for (CanvasItem& line : model.VertLine) {
            ParkItem(model, line);
        }
        for (CanvasItem& line : model.Horizline) {
            ParkItem(model, line);
        }
        return;
    }
    const double step = ToCanvas(doc.GridSize, CanvasScale(run));
    for (int i = 0; i < kVertLineCount; ++i) {
        // Line i sits at (i+1) steps, so the first line is one step from the page edge; a step of
        // 150 puts lines at 150, 300, 450.
        SetItemLeft(model, model.VertLine[i], (i + 1) * step);
    }
    for (int i = 0; i < kHorizLineCount; ++i) {
        CanvasItem& line = model.Horizline[i];
        SetItemTop(model, line, (i + 1) * step);
        // A line is a rectangle of no height; its right end is its width.
        SetItemWidth(model, line, kHorizontalLineEnd);
    }
}

bool GridShown(const CanvasModel& model)
{
    return model.VertLine[0].Rect.Left < kParkX;
}

void ToggleGrid(PageDocument& doc, RunState& run, CanvasModel& model)
{
    if (GridShown(model)) {
        // The size is kept in RunState so that turning the grid back on restores it; zeroing it
        // makes LayoutGrid park every line.
        run.SavedGridSize = doc.GridSize;
        doc.GridSize = 0;
    } else {
        doc.GridSize = run.SavedGridSize;
    }
    LayoutGrid(doc, run, model);
}

void PlaceMarginLines(const PageDocument& doc, const RunState& run, CanvasModel& model)
{
    if (doc.MarginsVisible == kTrue) {
        const int scale = CanvasScale(run);
        SetItemLeft(model, model.LineLeftMargin, ToCanvas(doc.MarginLeft, scale));
        SetItemTop(model, model.LineTopMargin, ToCanvas(doc.MarginTop, scale));
        BringToFront(model, model.LineLeftMargin);
        BringToFront(model, model.LineTopMargin);
    } else {
        ParkItem(model, model.LineLeftMargin);
        ParkItem(model, model.LineTopMargin);
    }
}

void ApplyZoom(PageDocument& doc, RunState& run, CanvasModel& model, const PictureProbe& probe)
{
    // The zoom is made usable first because the twips per pixel and the suffix are derived from
    // it, and every layout step below reads the new scale.
    run.ZoomFactor = UsableZoom(run.ZoomFactor);
    run.TwipsPerPixel = TwipsPerPixelFor(run.ZoomFactor);
    run.ZoomSuffix = ZoomSuffixFor(run.ZoomFactor);
    PlaceMarginLines(doc, run, model);
    RelayoutCanvas(doc, run, model, probe);
    LayoutGrid(doc, run, model);
}

}  // namespace vellumo
