#include "canvas/canvas_items.h"

#include <cmath>

namespace vellumo {
namespace {

// Beyond this many rectangles one full repaint is cheaper than tracking them.
constexpr std::size_t kDamageLimit = 256;

bool SetValue(CanvasModel& model, CanvasItem& item, double& field, double value, bool accepted)
{
    if (!accepted) {
        return false;
    }
    if (field != value) {
        MarkDamaged(model, item.Rect);
        field = value;
        MarkDamaged(model, item.Rect);
    }
    return true;
}

}  // namespace

bool CanvasAcceptsPosition(double twips)
{
    return std::isfinite(twips) && std::abs(twips) <= kCanvasLimit;
}

bool CanvasAcceptsSize(double twips)
{
    return std::isfinite(twips) && twips > 0 && twips <= kCanvasLimit;
}

bool SetItemLeft(CanvasModel& model, CanvasItem& item, double left)
{
    return SetValue(model, item, item.Rect.Left, left, CanvasAcceptsPosition(left));
}

bool SetItemTop(CanvasModel& model, CanvasItem& item, double top)
{
    return SetValue(model, item, item.Rect.Top, top, CanvasAcceptsPosition(top));
}

bool SetItemWidth(CanvasModel& model, CanvasItem& item, double width)
{
    return SetValue(model, item, item.Rect.Width, width, CanvasAcceptsSize(width));
}

bool SetItemHeight(CanvasModel& model, CanvasItem& item, double height)
{
    return SetValue(model, item, item.Rect.Height, height, CanvasAcceptsSize(height));
}

void SetItemRect(CanvasModel& model, CanvasItem& item, const TwipRect& rect)
{
    SetItemLeft(model, item, rect.Left);
    SetItemTop(model, item, rect.Top);
    SetItemWidth(model, item, rect.Width);
    SetItemHeight(model, item, rect.Height);
}

void MoveItem(CanvasModel& model, CanvasItem& item, double left, double top)
{
    SetItemLeft(model, item, left);
    SetItemTop(model, item, top);
}

void SetItemFill(CanvasModel& model, CanvasItem& item, RgbColor fill)
{
    if (!(item.Fill == fill)) {
        item.Fill = fill;
        MarkDamaged(model, item.Rect);
    }
}

void SetItemVisible(CanvasModel& model, CanvasItem& item, bool visible)
{
    if (item.Visible != visible) {
        item.Visible = visible;
        MarkDamaged(model, item.Rect);
    }
}

void SetItemOutlined(CanvasModel& model, CanvasItem& item, bool outlined)
{
    if (item.Outlined != outlined) {
        item.Outlined = outlined;
        MarkDamaged(model, item.Rect);
    }
}

void MarkItemDamaged(CanvasModel& model, const CanvasItem& item)
{
    MarkDamaged(model, item.Rect);
}

void ParkItem(CanvasModel& model, CanvasItem& item)
{
    SetItemLeft(model, item, kParkX);
}

void MarkDamaged(CanvasModel& model, const TwipRect& rect)
{
    DamageLog& damage = model.Damage;
    if (damage.All) {
        return;
    }
    // Parked items lie outside every page; moving among them needs no repaint.
    if (rect.Left >= kClassParkX || rect.Top >= kClassParkX) {
        return;
    }
    if (damage.Rects.size() >= kDamageLimit) {
        MarkAllDamaged(model);
        return;
    }
    damage.Rects.push_back(rect);
}

void MarkAllDamaged(CanvasModel& model)
{
    model.Damage.All = true;
    model.Damage.Rects.clear();
}

void ClearDamage(CanvasModel& model)
{
    model.Damage.All = false;
    model.Damage.Rects.clear();
}

CanvasPoint TopLeftOf(const CanvasItem& item)
{
    return {item.Rect.Left, item.Rect.Top};
}

}  // namespace vellumo
