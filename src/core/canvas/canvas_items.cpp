/*
 * Sets the position, size, fill, visibility and outline of canvas items, and records which areas
 * need repainting. Positions and sizes pass through SetValue, which rejects non-finite or
 * out-of-range values. A changed value damages the item's old and new rectangles; an unchanged one
 * adds no damage. Parked items add no damage. MarkDamaged collects rectangles until kDamageLimit,
 * then switches the log to a whole repaint until ClearDamage resets it.
 */
#include "canvas/canvas_items.h"

#include <cmath>

namespace vellumo {
namespace {

// Beyond this many rectangles one full repaint is cheaper than tracking them.
constexpr std::size_t kDamageLimit = 256;

enum class Placing : std::uint8_t { No, Yes };

// A position places the item, a size doesn't: a parked box may be resized where it waits.
bool SetValue(CanvasModel& model, CanvasItem& item, double& field, double value, bool accepted,
              Placing placing)
{
    if (!accepted) {
        return false;
    }
    // Setting a position on a parked item unparks it even when the value is unchanged.
    const bool unparks = placing == Placing::Yes && item.Parked;
    if (field != value || unparks) {
        // The first mark covers the old area and the second the new one. For an item being
        // unparked the first mark adds nothing, because it is still parked.
        MarkItemDamaged(model, item);
        field = value;
        if (unparks) {
            item.Parked = false;
        }
        MarkItemDamaged(model, item);
    }
    // True means the value was accepted, not that it changed.
    return true;
}

bool IsHorizontalLine(const CanvasItem& item)
{
    // A horizontal line, with height 0 and positive width, is parked by its Top instead of its
    // Left.
    return item.Rect.Height == 0 && item.Rect.Width > 0;
}

}  // namespace

bool CanvasAcceptsPosition(double twips)
{
    // Positions may be negative down to -kCanvasLimit. Sizes must be above zero, so a width of 0
    // is refused.
    return std::isfinite(twips) && std::abs(twips) <= kCanvasLimit;
}

bool CanvasAcceptsSize(double twips)
{
    return std::isfinite(twips) && twips > 0 && twips <= kCanvasLimit;
}

bool SetItemLeft(CanvasModel& model, CanvasItem& item, double left)
{
    return SetValue(model, item, item.Rect.Left, left, CanvasAcceptsPosition(left), Placing::Yes);
}

bool SetItemTop(CanvasModel& model, CanvasItem& item, double top)
{
    return SetValue(model, item, item.Rect.Top, top, CanvasAcceptsPosition(top), Placing::Yes);
}

bool SetItemWidth(CanvasModel& model, CanvasItem& item, double width)
{
    return SetValue(model, item, item.Rect.Width, width, CanvasAcceptsSize(width), Placing::No);
}

bool SetItemHeight(CanvasModel& model, CanvasItem& item, double height)
{
    return SetValue(model, item, item.Rect.Height, height, CanvasAcceptsSize(height), Placing::No);
}

void SetItemRect(CanvasModel& model, CanvasItem& item, const TwipRect& rect)
{
    // Each part is checked on its own. A refused width leaves the old width, while the other three
    // values are still applied.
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
    // Only equality is compared, so the change test negates ==.
    if (!(item.Fill == fill)) {
        item.Fill = fill;
        MarkItemDamaged(model, item);
    }
}

void SetItemVisible(CanvasModel& model, CanvasItem& item, bool visible)
{
    if (item.Visible != visible) {
        item.Visible = visible;
        MarkItemDamaged(model, item);
    }
}

void SetItemOutlined(CanvasModel& model, CanvasItem& item, bool outlined)
{
    if (item.Outlined != outlined) {
        item.Outlined = outlined;
        MarkItemDamaged(model, item);
    }
}

void MarkItemDamaged(CanvasModel& model, const CanvasItem& item)
{
    if (!item.Parked) {
        MarkDamaged(model, item.Rect);
    }
}

void ParkItem(CanvasModel& model, CanvasItem& item)
{
    if (IsHorizontalLine(item)) {
        MarkItemDamaged(model, item);
        item.Rect.Top = kParkX;
        item.Parked = true;
    } else {
        ParkItemAt(model, item, kParkX);
    }
}

void ParkItemAt(CanvasModel& model, CanvasItem& item, double left)
{
    MarkItemDamaged(model, item);
    // An unacceptable left leaves Left where it is, but the item is still marked parked.
    if (CanvasAcceptsPosition(left)) {
        item.Rect.Left = left;
    }
    item.Parked = true;
}

void MarkDamaged(CanvasModel& model, const TwipRect& rect)
{
    DamageLog& damage = model.Damage;
    // Once a whole repaint is pending, further rectangles are ignored.
    if (damage.All) {
        return;
    }
    // With 256 rectangles already logged, the next one switches to a whole repaint and empties the
    // list.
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
