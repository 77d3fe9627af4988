// The canvas scale: page pixels to twips and back, the zoom caption suffix and the size of a
// new box at each zoom.
#pragma once

#include "model/run_state.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace vellumo {

// Zooms the Zoom menu offers; a zoom restored from the settings lies between the two ends.
constexpr float kMinZoom = 0.25F;
constexpr float kMaxZoom = 1.5F;

// A zoom the canvas can use: values outside 25 % .. 150 % are brought to the nearer end, and
// a value that is not a number gives 100 %.
float UsableZoom(float zoomFactor);

// Twips per page pixel in force, never below 1 so that no conversion divides by zero.
int CanvasScale(const RunState& run);

// A page value placed on the canvas (exact).
double ToCanvas(double pageValue, int twipsPerPixel);

// A canvas value stored as page pixels: divided by the scale, rounded to the nearest whole
// number with halves to even. Values beyond the field's range are held at its ends and a
// value that is not a number gives 0, so that absurd geometry never overflows.
std::int32_t PageValue32(double canvasValue, int twipsPerPixel);
std::int16_t PageValue16(double canvasValue, int twipsPerPixel);

// " - Zoom " followed by the zoom in percent, without decimals when whole, and "%".
QString ZoomSuffixFor(float zoomFactor);

// Width and height in twips of a new box at the six zooms of the Zoom menu; none at any other
// zoom, where a new box keeps the size it had while parked.
std::optional<double> NewBoxSizeFor(float zoomFactor);

}  // namespace vellumo
