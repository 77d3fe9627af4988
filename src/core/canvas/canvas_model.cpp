/*
 * Builds the initial pool of canvas items and looks items up by ItemId. NewCanvasModel creates the
 * grid and margin lines, the three items of each slot and the markers at the parking place. It
 * then walks AllItemIds, giving each item a rising stacking key and marking it parked. The order
 * of AllItemIds is therefore the stacking order, bottom to top. ItemAt maps an ItemId to its
 * member, and the family arrays are range-checked by index.
 */
#include "canvas/canvas_model.h"

namespace vellumo {
namespace {

constexpr double kLongVerticalEnd = 75000;   // vertical lines 0..20 and the left margin line
constexpr double kShortVerticalEnd = 45000;  // vertical lines 21..23
constexpr double kHorizontalEnd = 18000;
constexpr double kFirstHorizontalEnd = 15000;  // lines 0..100 when the view is created
constexpr int kShortHorizontalLines = 101;
constexpr int kLongVerticalLines = 21;

// A line is an outlined rectangle of zero width or height, drawn in its outline colour, with no
// fill.
CanvasItem Line(TwipRect rect, RgbColor colour)
{
    CanvasItem item;
    item.Rect = rect;
    item.Outlined = true;
    item.Outline = colour;
    return item;
}

// The side is 150 page pixels. For example, at 15 twips per pixel the box is 2250 twips square,
// parked at x = kParkX.
TwipRect ParkedBox(int twipsPerPixel)
{
    const double side = 150.0 * twipsPerPixel;
    return {kParkX, 0, side, side};
}

// Vertical lines wait at x = kParkX and horizontal lines at y = kParkX, each already given its
// length.
void CreateLines(CanvasModel& model)
{
    for (int i = 0; i < kVertLineCount; ++i) {
        const double end = i < kLongVerticalLines ? kLongVerticalEnd : kShortVerticalEnd;
        model.VertLine[i] = Line({kParkX, 0, 0, end}, kGridColor);
    }
    for (int i = 0; i < kHorizLineCount; ++i) {
        // The first 101 horizontal lines get the shorter length of 15000 twips and the rest get
        // 18000.
        const double end = i < kShortHorizontalLines ? kFirstHorizontalEnd : kHorizontalEnd;
        model.Horizline[i] = Line({0, kParkX, end, 0}, kGridColor);
    }
    model.LineLeftMargin = Line({kParkX, 0, 0, kLongVerticalEnd}, kMarginColor);
    model.LineTopMargin = Line({0, kParkX, kHorizontalEnd, 0}, kMarginColor);
}

void CreateBoxes(CanvasModel& model, int twipsPerPixel)
{
    for (int i = 0; i < kSlotCount; ++i) {
        CanvasPicture& image = model.ImgImage[i];
        image.Rect = ParkedBox(twipsPerPixel);
        image.Outlined = true;
        image.Outline = kBlack;

        CanvasLabel& label = model.LblText[i];
        label.Rect = ParkedBox(twipsPerPixel);
        label.Filled = true;
        label.Fill = kWhite;

        CanvasHitFrame& frame = model.ImgText[i];
        frame.Rect = ParkedBox(twipsPerPixel);
        frame.Outlined = true;
        frame.Outline = kBlack;
    }
}

// The border and padding rectangles are 150 twips square at every scale, unlike the slot boxes.
// The focus marker starts hidden.
void CreateMarkers(CanvasModel& model)
{
    model.ShpBorder.Rect = {kParkX, 0, 150, 150};
    model.ShpBorder.Filled = true;
    model.ShpBorder.Fill = kBlack;
    model.ShpPadding.Rect = {kParkX, 0, 150, 150};
    model.ShpPadding.Filled = true;
    model.ShpPadding.Fill = kWhite;
    model.ShpFocus.Rect = {kParkX, 0, kFocusMarkerSize, kFocusMarkerSize};
    model.ShpFocus.Filled = true;
    model.ShpFocus.Fill = kTextFocusColor;
    model.ShpFocus.Visible = false;
}

}  // namespace

CanvasModel NewCanvasModel(int twipsPerPixel)
{
    CanvasModel model;
    // A scale of 0 or less falls back to 15 twips per pixel. The view is 700 × 1000 page pixels,
    // for example 10500 × 15000 twips at 15.
    const int scale = twipsPerPixel > 0 ? twipsPerPixel : 15;
    model.View = {kParkX, 0, 700.0 * scale, 1000.0 * scale};
    CreateLines(model);
    CreateBoxes(model, scale);
    CreateMarkers(model);
    // The keys start at 1, so the first id gets BottomZ = 1 and the last gets TopZ, which equals
    // the number of items.
    std::int64_t z = 0;
    for (const ItemId id : AllItemIds()) {
        CanvasItem& item = ItemAt(model, id);
        item.Z = ++z;
        item.Parked = true;
    }
    model.TopZ = z;
    model.BottomZ = 1;
    return model;
}

// Valid slots run from 0 to kSlotCount - 1; negative values are out of range.
bool IsSlotIndex(int slot)
{
    return slot >= 0 && slot < kSlotCount;
}

// An out-of-range Index makes .at throw std::out_of_range. ShpFocus, and any kind value not
// listed, returns the focus marker.
const CanvasItem& ItemAt(const CanvasModel& model, ItemId id)
{
    switch (id.Kind) {
    case ItemKind::VertLine:
        return model.VertLine.at(id.Index);
    case ItemKind::Horizline:
        return model.Horizline.at(id.Index);
    case ItemKind::ShpBorder:
        return model.ShpBorder;
    case ItemKind::ShpPadding:
        return model.ShpPadding;
    case ItemKind::LineLeftMargin:
        return model.LineLeftMargin;
    case ItemKind::LineTopMargin:
        return model.LineTopMargin;
    case ItemKind::ImgImage:
        return model.ImgImage.at(id.Index);
    case ItemKind::LblText:
        return model.LblText.at(id.Index);
    case ItemKind::ImgText:
        return model.ImgText.at(id.Index);
    case ItemKind::ShpFocus:
        break;
    }
    return model.ShpFocus;
}

CanvasItem& ItemAt(CanvasModel& model, ItemId id)
{
    // This reuses the const lookup; the model it casts back to was passed in as non-const.
    return const_cast<CanvasItem&>(ItemAt(static_cast<const CanvasModel&>(model), id));
}

// Its order sets the stacking: lines at the bottom, then border, padding, margin lines, pictures
// and labels, then the focus marker, with the hit frames above everything. The reserve counts the
// five single items.
std::vector<ItemId> AllItemIds()
{
    std::vector<ItemId> ids;
    ids.reserve(kVertLineCount + kHorizLineCount + 5 + 3 * kSlotCount);
    for (int i = 0; i < kVertLineCount; ++i) {
        ids.push_back({ItemKind::VertLine, i});
    }
    for (int i = 0; i < kHorizLineCount; ++i) {
        ids.push_back({ItemKind::Horizline, i});
    }
    // The border rectangle lies under the padding rectangle, as the focused display keeps it.
    ids.push_back({ItemKind::ShpBorder, 0});
    ids.push_back({ItemKind::ShpPadding, 0});
    ids.push_back({ItemKind::LineLeftMargin, 0});
    ids.push_back({ItemKind::LineTopMargin, 0});
    for (int i = 0; i < kSlotCount; ++i) {
        ids.push_back({ItemKind::ImgImage, i});
    }
    for (int i = 0; i < kSlotCount; ++i) {
        ids.push_back({ItemKind::LblText, i});
    }
    ids.push_back({ItemKind::ShpFocus, 0});
    for (int i = 0; i < kSlotCount; ++i) {
        ids.push_back({ItemKind::ImgText, i});
    }
    return ids;
}

}  // namespace vellumo
