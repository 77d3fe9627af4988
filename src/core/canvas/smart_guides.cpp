#include "canvas/smart_guides.h"

#include "canvas/canvas_items.h"
#include "canvas/selection.h"
#include "canvas/snapping.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace vellumo {
namespace {

// Two canvas values closer than this are the same place (a twip is far below a screen pixel).
constexpr double kSamePlace = 0.5;

struct Axis {
    std::vector<double> Features;
    const std::vector<double>* Targets = nullptr;
};

// The shift that brings the nearest feature onto a target, if any lies within reach. The
// first of equally near meetings wins, so the result doesn't depend on rounding.
std::optional<double> NearestShift(const Axis& axis, double reach)
{
    std::optional<double> best;
    for (const double feature : axis.Features) {
        for (const double target : *axis.Targets) {
            const double shift = target - feature;
            if (std::abs(shift) <= reach && (!best || std::abs(shift) < std::abs(*best))) {
                best = shift;
            }
        }
    }
    return best;
}

void AddLines(const Axis& axis, double shift, bool vertical, std::vector<GuideLine>& lines)
{
    for (const double feature : axis.Features) {
        for (const double target : *axis.Targets) {
            const GuideLine line{vertical, target};
            if (std::abs(feature + shift - target) < kSamePlace &&
                std::find(lines.begin(), lines.end(), line) == lines.end()) {
                lines.push_back(line);
            }
        }
    }
}

std::vector<double> FeaturesOf(double start, double size, bool edgesOnly)
{
    if (edgesOnly) {
        return {start + size};
    }
    return {start, start + size / 2, start + size};
}

void AddBoxTargets(const TwipRect& rect, GuideTargets& targets)
{
    targets.X.insert(targets.X.end(),
                     {rect.Left, rect.Left + rect.Width / 2, rect.Left + rect.Width});
    targets.Y.insert(targets.Y.end(),
                     {rect.Top, rect.Top + rect.Height / 2, rect.Top + rect.Height});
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

GuideTargets GuideTargetsFor(const PageDocument& doc, const RunState& run,
                             const CanvasModel& model, const std::vector<BoxRef>& moving)
{
    GuideTargets targets;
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
    targets.X.push_back(page.MarginLeft);
    targets.Y.push_back(page.MarginTop);
    return targets;
}

GuideSnap FindGuides(const GuideTargets& targets, const TwipRect& dragged, GuideFeatures features,
                     double reach)
{
    GuideSnap snap;
    if (features.Horizontal) {
        const Axis x{FeaturesOf(dragged.Left, dragged.Width, features.EdgesOnly), &targets.X};
        if (const std::optional<double> shift = NearestShift(x, reach)) {
            snap.Dx = *shift;
            AddLines(x, snap.Dx, true, snap.Lines);
        }
    }
    if (features.Vertical) {
        const Axis y{FeaturesOf(dragged.Top, dragged.Height, features.EdgesOnly), &targets.Y};
        if (const std::optional<double> shift = NearestShift(y, reach)) {
            snap.Dy = *shift;
            AddLines(y, snap.Dy, false, snap.Lines);
        }
    }
    return snap;
}

TwipRect GuideRect(const CanvasModel& model, const GuideLine& line)
{
    if (line.Vertical) {
        return {line.Position, 0, 0, model.View.Height};
    }
    return {0, line.Position, model.View.Width, 0};
}

void ShowGuides(CanvasModel& model, std::vector<GuideLine> lines)
{
    if (lines == model.Guides) {
        return;
    }
    for (const GuideLine& line : model.Guides) {
        MarkDamaged(model, GuideRect(model, line));
    }
    model.Guides = std::move(lines);
    for (const GuideLine& line : model.Guides) {
        MarkDamaged(model, GuideRect(model, line));
    }
}

}  // namespace vellumo
