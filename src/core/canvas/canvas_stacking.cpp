/*
 * Gives every canvas item a 64-bit stacking key Z, with the model's TopZ and BottomZ marking the
 * ends of the one stack. Bringing an item forward or back hands it a new key past those ends, so
 * no other key changes. StackingOrder sorts all items by key for painting. HitTest scans only the
 * slot text and image boxes and keeps the highest key that contains the point.
 */
#include "canvas/canvas_stacking.h"

#include "canvas/canvas_items.h"

#include <algorithm>

namespace vellumo {
namespace {

bool Contains(const TwipRect& rect, CanvasPoint point)
{
    // Half-open: a point on the right or bottom edge lies outside.
    return point.X >= rect.Left && point.X < rect.Left + rect.Width && point.Y >= rect.Top &&
           point.Y < rect.Top + rect.Height;
}

// The pool is created with the grid lines at the bottom of the stack, then ShpBorder and
// ShpPadding. Bringing to the front hands out keys above every key there is, so the two keys
// right above the grid lines stay the display's own.
constexpr std::int64_t kBorderZ = kVertLineCount + kHorizLineCount + 1;
constexpr std::int64_t kPaddingZ = kBorderZ + 1;

void SetStackingKey(CanvasModel& model, CanvasItem& item, std::int64_t z)
{
    // Damage is marked only on a real change.
    if (item.Z != z) {
        item.Z = z;
        MarkItemDamaged(model, item);
    }
}

}  // namespace

void BringToFront(CanvasModel& model, CanvasItem& item)
{
    // An item already on top keeps its key; otherwise it takes a key above every other, and TopZ
    // only grows.
    if (item.Z != model.TopZ) {
        item.Z = ++model.TopZ;
        MarkItemDamaged(model, item);
    }
}

void SendToBack(CanvasModel& model, CanvasItem& item)
{
    // The mirror of BringToFront: BottomZ only shrinks.
    if (item.Z != model.BottomZ) {
        item.Z = --model.BottomZ;
        MarkItemDamaged(model, item);
    }
}

void PutFocusedDisplayOverGrid(CanvasModel& model)
{
    SetStackingKey(model, model.ShpBorder, kBorderZ);
    SetStackingKey(model, model.ShpPadding, kPaddingZ);
}

std::vector<ItemId> StackingOrder(const CanvasModel& model)
{
    std::vector<ItemId> ids = AllItemIds();
    // std::sort is not stable, so items with equal keys come out in no set order.
    std::sort(ids.begin(), ids.end(),
              [&model](ItemId a, ItemId b) { return ItemAt(model, a).Z < ItemAt(model, b).Z; });
    return ids;
}

CanvasTarget HitTest(const CanvasModel& model, CanvasPoint point)
{
    // bestZ is ignored until the first hit, because a Page best accepts any key.
    CanvasTarget best{TargetKind::Page, -1};
    std::int64_t bestZ = 0;
    const auto consider = [&](const CanvasItem& item, TargetKind kind, int slot) {
        if (item.Visible && !item.Parked && Contains(item.Rect, point) &&
            (best.Kind == TargetKind::Page || item.Z > bestZ)) {
            best = {kind, slot};
            bestZ = item.Z;
        }
    };
    for (int i = 0; i < kSlotCount; ++i) {
        consider(model.ImgText[i], TargetKind::TextBox, i);
        consider(model.ImgImage[i], TargetKind::ImageBox, i);
    }
    return best;
}

const CanvasItem* TargetItem(const CanvasModel& model, CanvasTarget target)
{
    // The Page target, slot -1, yields nullptr here.
    if (!IsSlotIndex(target.Slot)) {
        return nullptr;
    }
    if (target.Kind == TargetKind::TextBox) {
        return &model.ImgText[target.Slot];
    }
    if (target.Kind == TargetKind::ImageBox) {
        return &model.ImgImage[target.Slot];
    }
    return nullptr;
}

}  // namespace vellumo
