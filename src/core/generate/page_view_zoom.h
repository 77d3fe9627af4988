// The scale of the Page View: the canvas zoom, or with "fit width" the scale at which the whole
// page width fits the view beside its vertical scroll bar, within what the engine can show.
#pragma once

namespace vellumo {

constexpr double kPageViewSmallestZoom = 0.25;
constexpr double kPageViewLargestZoom = 5.0;
// Room kept for the page's vertical scroll bar, so that a fitted page never scrolls sideways.
constexpr int kPageViewScrollBarRoom = 20;

double PageViewZoom(double canvasZoom, bool fitWidth, int viewWidth, int pageWidth);

}  // namespace vellumo
