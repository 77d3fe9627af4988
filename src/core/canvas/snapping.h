// Snapping boxes to the page setup's snap step and holding them inside the page.
#pragma once

#include "canvas/canvas_model.h"
#include "model/page_document.h"
#include "model/run_state.h"

namespace vellumo {

// A canvas value snapped to the nearest multiple of `snapSize` page pixels; exactly half way
// goes up. A snap size of 0 or less leaves the value alone.
double SnapCanvasValue(double value, int snapSize, int twipsPerPixel);

// Hit frame TxtIndex: top and left; the width unless SnapTopLeftOnly; the height unless
// SnapTopLeftOnly or the box has AutoHeight.
void SnapTextBox(const PageDocument& doc, const RunState& run, CanvasModel& model);
// Image box ImgIndex: top and left only.
void SnapImageBox(const PageDocument& doc, const RunState& run, CanvasModel& model);

// The page and margins in twips.
struct PageBounds {
    double Width = 0;       // PW
    double Height = 0;      // PH
    double MarginLeft = 0;  // ML
    double MarginTop = 0;   // MT
};
PageBounds PageBoundsOf(const PageDocument& doc, const RunState& run);

// The six steps of a release, in order: width and height no larger than the page inside its
// margins, then left and top not before the margins, then right and bottom edges not beyond
// the page. A value the canvas refuses is skipped.
void HoldInsidePage(CanvasModel& model, CanvasItem& item, const PageBounds& page);
// The last four of them, for the keys: position only, sizes untouched.
void HoldPositionInsidePage(CanvasModel& model, CanvasItem& item, const PageBounds& page);

}  // namespace vellumo
