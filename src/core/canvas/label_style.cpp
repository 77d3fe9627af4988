/*
 * Turns a text item's stored style into its canvas label. StyleLabel combines LabelAlignFor and
 * LabelPointSize, and sends the size through SetLabelPointSize's range check. Each change marks
 * the label damaged so it repaints.
 */
#include "canvas/label_style.h"

#include "canvas/canvas_items.h"

#include <cmath>

namespace vellumo {
namespace {

constexpr double kUnsetFontPoints = 11;
constexpr double kLargestPointSize = 100000;

}  // namespace

double LabelPointSize(std::int16_t fontSize, float zoomFactor)
{
    // FontSize 14 at zoom 1.5 gives 21 points and FontSize 1 gives 16.5; 0 and negatives are
    // multiplied as they are.
    const double points = fontSize == 1 ? kUnsetFontPoints : static_cast<double>(fontSize);
    return points * static_cast<double>(zoomFactor);
}

LabelAlign LabelAlignFor(std::int16_t textAlign)
{
    switch (textAlign) {
    case 1:
        return LabelAlign::Centre;
    case 2:
        return LabelAlign::Right;
    // Every other value, justify (3) included, aligns left.
    default:
        return LabelAlign::Left;
    }
}

void SetLabelPointSize(CanvasModel& model, CanvasLabel& label, double pointSize)
{
    // NaN, infinities, 0, negatives and sizes above 100000 are dropped: the old size stays and
    // nothing is marked.
    if (std::isfinite(pointSize) && pointSize > 0 && pointSize <= kLargestPointSize) {
        label.PointSize = pointSize;
        MarkItemDamaged(model, label);
    }
}

void StyleLabel(CanvasModel& model, CanvasLabel& label, const TextItem& item, float zoomFactor)
{
    label.Align = LabelAlignFor(item.TextAlign);
    label.FontFace = item.FontFace;
    label.Bold = item.Bold != kFalse;
    label.Italic = item.Italic != kFalse;
    SetLabelPointSize(model, label, LabelPointSize(item.FontSize, zoomFactor));
    label.ForeColor = item.FontColor;
    label.Filled = item.Transparent == kFalse;
    // A transparent item turns Filled off but leaves the old Fill colour in the label.
    if (label.Filled) {
        label.Fill = item.BackColor;
    }
    // Marked here in every case, because a rejected size leaves the other changed fields unmarked.
    MarkItemDamaged(model, label);
}

}  // namespace vellumo
