// Smart guides: while a box or a selection is dragged, the edges and centre of the dragged box
// are drawn to the edges and centres of the other boxes and to the margins when they come
// within a few screen pixels, and a guide line shows where they meet, over the dragged box and
// the boxes it meets. A snapping source beside the grid: with grid snapping on, the grid decides
// and the guides only show.
#pragma once

#include "canvas/canvas_model.h"
#include "model/page_document.h"
#include "model/run_state.h"

#include <vector>

namespace vellumo {

inline constexpr RgbColor kGuideColor{255, 0, 255};

// How near, in twips, an edge or centre must come to be drawn: 5 screen pixels at every zoom.
constexpr double kGuideReach = 75;

// Which features of the dragged box look for guides: all of them for a move, the right edge
// for a width drag, the bottom edge for a height drag.
struct GuideFeatures {
    bool Horizontal = true;  // left, centre and right (or only the right edge)
    bool Vertical = true;    // top, middle and bottom (or only the bottom edge)
    bool EdgesOnly = false;  // only the right and bottom edges (a resize)
};
GuideFeatures FeaturesForDragMode(std::int16_t mouseState);

// A position the dragged box can meet, with the extent of its box along a guide line there (an
// empty extent for a margin).
struct GuideTarget {
    double Position = 0;
    double Start = 0;
    double End = 0;
    friend bool operator==(const GuideTarget&, const GuideTarget&) = default;
};

// The edges and centres of every placed box that is not among `moving` (x: vertical lines, y:
// horizontal ones), and the left and top margins.
struct GuideTargets {
    std::vector<GuideTarget> X;
    std::vector<GuideTarget> Y;
};
GuideTargets GuideTargetsFor(const PageDocument& doc, const RunState& run, const CanvasModel& model,
                             const std::vector<BoxRef>& moving);

// The nearest meeting within `reach` on each axis: the shift that makes it exact, and the guide
// lines where features meet targets once shifted. No meeting: no shift and no line.
struct GuideSnap {
    double Dx = 0;
    double Dy = 0;
    std::vector<GuideLine> Lines;
};
GuideSnap FindGuides(const GuideTargets& targets, const TwipRect& dragged, GuideFeatures features,
                     double reach = kGuideReach);

// Shows `lines` instead of the guides shown so far, asking the view to repaint both.
void ShowGuides(CanvasModel& model, std::vector<GuideLine> lines);

// Where a guide line is drawn.
TwipRect GuideRect(const GuideLine& line);

}  // namespace vellumo
