/*
 * Computes snap shifts and guide lines for a dragged rectangle. GuideTargetsFor collects positions
 * from the visible, placed boxes that are not moving, plus the left and top margins. FindGuides
 * compares the dragged box's features with these positions on each enabled axis and keeps the
 * smallest shift within reach. It then rebuilds the features at the shifted position and records a
 * line wherever one lands within half a twip of a target. ShowGuides swaps the result into the
 * model and queues repaints of the old and the new lines.
 */
#include "canvas/smart_guides.h"

#include "canvas/canvas_items.h"
#include "canvas/selection.h"
#include "canvas/snapping.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace vellumo {
namespace {

// Two canvas values closer than this are the same place (a twip is far below a screen pixel).
constexpr double kSamePlace = 0.5;
// Serves as the empty extent of margin targets: Start is infinity and End is minus infinity, so
// the min and max in AddLines leave the dragged box's own extent unchanged.
constexpr double kNone = std::numeric_limits<double>::infinity();

// The shift that brings the nearest feature onto a target, if any lies within reach. The
// first of equally near meetings wins, so the result doesn't depend on rounding.
std::optional<double> NearestShift(const std::vector<double>& features,
                                   const std::vector<GuideTarget>& targets, double reach)
{
    std::optional<double> best;
    for (const double feature : features) {
        for (const GuideTarget& target : targets) {
            const double shift = target.Position - feature;
            // Strict less-than keeps the earlier pair on a tie. With features at 100 and 200,
            // targets at 90 and 210 and a reach of 75, the shifts -10 and 10 are equally near, and
            // -10 from the first feature wins.
            if (std::abs(shift) <= reach && (!best || std::abs(shift) < std::abs(*best))) {
                best = shift;
            }
        }
    }
    return best;
}

// A line at every target a feature meets, over the dragged box (`start` … `end` along the
// line) and the boxes met there.
void AddLines(const std::vector<double>& features, const std::vector<GuideTarget>& targets,
              bool vertical, double start, double end, std::vector<GuideLine>& lines)
{
    for (const double feature : features) {
        for (const GuideTarget& target : targets) {
            if (std::abs(feature - target.Position) >= kSamePlace) {
                continue;
            }
            const auto same = [&](const GuideLine& l) {
                return l.Vertical == vertical && l.Position == target.Position;
            };
            // Lines are merged by axis and position, so several targets at one place widen a
            // single line rather than adding duplicates.
            auto line = std::find_if(lines.begin(), lines.end(), same);
            if (line == lines.end()) {
                lines.push_back({vertical, target.Position, start, end});
                line = lines.end() - 1;
            }
            line->Start = std::min(line->Start, target.Start);
            line->End = std::max(line->End, target.End);
        }
    }
}

std::vector<double> FeaturesOf(double start, double size, bool edgesOnly)
{
    // A resize moves only the far edge, so the near edge and the centre are not offered for
    // matching.
    if (edgesOnly) {
        return {start + size};
    }
    return {start, start + size / 2, start + size};
}

void AddBoxTargets(const TwipRect& r, GuideTargets& targets)
{
    const double bottom = r.Top + r.Height;
    const double right = r.Left + r.Width;
    for (const double x : {r.Left, r.Left + r.Width / 2, right}) {
        targets.X.push_back({x, r.Top, bottom});
    }
    for (const double y : {r.Top, r.Top + r.Height / 2, bottom}) {
        targets.Y.push_back({y, r.Left, right});
    }
}

}  // namespace

GuideFeatures FeaturesForDragMode(std::int16_t mouseState)
{
    switch (mouseState) {
    case kDragWidth:
        return {true, false, true};
    case kDragHeight:
        return {false, true, true};
    case kDragBoth:
        return {true, true, true};
    default:
        return {};
    }
}

GuideTargets GuideTargetsFor(const PageDocument& doc, const RunState& run, const CanvasModel& model,
                             const std::vector<BoxRef>& moving)
{
    GuideTargets targets;
    // Each text and image slot gives three positions on each axis, and one more entry holds the
    // margin.
    targets.X.reserve(3 * 2 * kSlotCount + 1);
    targets.Y.reserve(3 * 2 * kSlotCount + 1);
    for (const bool image : {false, true}) {
        for (int i = 0; i < kSlotCount; ++i) {
            const BoxRef box{image, i};
            const CanvasItem& item = BoxItem(model, box);
            if (item.Parked || !item.Visible || !IsPlacedBox(doc, box) ||
                std::find(moving.begin(), moving.end(), box) != moving.end()) {
                continue;
            }
            AddBoxTargets(item.Rect, targets);
        }
    }
    const PageBounds page = PageBoundsOf(doc, run);
    targets.X.push_back({page.MarginLeft, kNone, -kNone});
    targets.Y.push_back({page.MarginTop, kNone, -kNone});
    return targets;
}

GuideSnap FindGuides(const GuideTargets& targets, const TwipRect& dragged, GuideFeatures features,
                     double reach)
{
    GuideSnap snap;
    const std::vector<double> xs = FeaturesOf(dragged.Left, dragged.Width, features.EdgesOnly);
    const std::vector<double> ys = FeaturesOf(dragged.Top, dragged.Height, features.EdgesOnly);
    if (features.Horizontal) {
        // When no target lies within reach, the shift stays at 0.
        snap.Dx = NearestShift(xs, targets.X, reach).value_or(0);
    }
    if (features.Vertical) {
        snap.Dy = NearestShift(ys, targets.Y, reach).value_or(0);
    }
    // Lines are sought from the shifted rectangle, so a snapped feature now sits exactly on its
    // target and draws a line.
    const TwipRect r{dragged.Left + snap.Dx, dragged.Top + snap.Dy, dragged.Width, dragged.Height};
    if (features.Horizontal) {
        AddLines(FeaturesOf(r.Left, r.Width, features.EdgesOnly), targets.X, true, r.Top,
                 r.Top + r.Height, snap.Lines);
    }
    if (features.Vertical) {
        AddLines(FeaturesOf(r.Top, r.Height, features.EdgesOnly), targets.Y, false, r.Left,
                 r.Left + r.Width, snap.Lines);
    }
    return snap;
}

TwipRect GuideRect(const GuideLine& line)
{
    if (line.Vertical) {
        // A vertical line is a rectangle of zero width at its x position, reaching from Start to
        // End.
        return {line.Position, line.Start, 0, line.End - line.Start};
    }
    return {line.Start, line.Position, line.End - line.Start, 0};
}

void ShowGuides(CanvasModel& model, std::vector<GuideLine> lines)
{
    // An unchanged set returns early, so a drag that stays on the same guides queues no repaints.
    if (lines == model.Guides) {
        return;
    }
    // The old lines are damaged before they are replaced, so their pixels are cleared; the new
    // ones are damaged after.
    for (const GuideLine& line : model.Guides) {
        MarkDamaged(model, GuideRect(line));
    }
    model.Guides = std::move(lines);
    for (const GuideLine& line : model.Guides) {
        MarkDamaged(model, GuideRect(line));
    }
}

}  // namespace vellumo
