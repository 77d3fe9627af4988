// The page view's size, the zoom, the layout grid and the margin lines.
#pragma once

#include "canvas/canvas_model.h"
#include "canvas/canvas_pictures.h"
#include "model/page_document.h"
#include "model/run_state.h"

namespace vellumo {

// View width = PageWidth × TwipsPerPixel, height = PageHeight × TwipsPerPixel, filled with
// PageBackColor. When the size changes, the view is to be anchored 60 twips from the right;
// the caller re-anchors it (AnchorPageView).
void ApplyPageSize(const PageDocument& doc, const RunState& run, CanvasModel& model);

// The view 60 twips below the top of the main window's client area and model.RightGap twips
// left of its right edge.
void AnchorPageView(CanvasModel& model, double clientWidth);

// Places the grid lines every GridSize page pixels, or parks them when GridSize is 0.
void LayoutGrid(const PageDocument& doc, const RunState& run, CanvasModel& model);

// The grid counts as shown exactly when the first vertical line lies left of the parking place.
bool GridShown(const CanvasModel& model);

// F9: hides a shown grid, remembering its size in SavedGridSize, or brings the remembered size
// back. GridSize is a page setting, so a grid hidden this way is saved as hidden.
void ToggleGrid(PageDocument& doc, RunState& run, CanvasModel& model);

// Shows the margin lines at the margins and brings them to the front when MarginsVisible is
// -1; parks them otherwise.
void PlaceMarginLines(const PageDocument& doc, const RunState& run, CanvasModel& model);

// Applies run.ZoomFactor: the scale, the caption suffix, the margin lines, the relayout of every
// box and the grid. A zoom outside 25 % .. 150 % is brought into that range first. The caller
// shows run.MainCaption() and closes the image box dialog and the text editor.
void ApplyZoom(PageDocument& doc, RunState& run, CanvasModel& model, const PictureProbe& probe);

}  // namespace vellumo
