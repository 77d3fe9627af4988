/*
 * Creates text boxes, text classes and image boxes on the canvas and in the page document, parks
 * the items of freed slots, and resets the canvas for a new page. NewBoxPosition picks the spot.
 * PlaceNewBox moves the box there, sizes it for the zoom and pulls it back onto the page. The
 * Place functions then set the run flags and slot index, bring the box to the front, select it and
 * store its page values, snapping first when SnapSize is set. The Park functions and ResetCanvas
 * move items to the parking place and restart the focus and Tab state.
 */
#include "canvas/box_creation.h"

#include "canvas/canvas_items.h"
#include "canvas/canvas_layout.h"
#include "canvas/canvas_pictures.h"
#include "canvas/canvas_scale.h"
#include "canvas/canvas_stacking.h"
#include "canvas/focused_box.h"
#include "canvas/label_style.h"
#include "canvas/selection.h"
#include "canvas/snapping.h"
#include "canvas/zoom_grid.h"

#include <algorithm>

namespace vellumo {
namespace {

// Staggers default positions so boxes without a page point don't stack exactly. Slot 0 lands 150
// twips in from the margins, slot 2 lands 450.
constexpr double kSlotOffset = 150;  // twips per slot number

bool HasPagePoint(const RunState& run)
{
    // A recorded point of exactly (0,0) counts as no point.
    return run.LastPagePoint.Point.X != 0 || run.LastPagePoint.Point.Y != 0;
}

// Sized for the zoom (other zooms keep the parked size), then moved left and up until the right
// and bottom edges lie on the page.
void PlaceNewBox(const PageDocument& doc, const RunState& run, CanvasModel& model, CanvasItem& box,
                 CanvasPoint position)
{
    MoveItem(model, box, position.X, position.Y);
    // When NewBoxSizeFor gives no size for this zoom, the box keeps the size it had while parked.
    if (const auto side = NewBoxSizeFor(run.ZoomFactor)) {
        SetItemWidth(model, box, *side);
        SetItemHeight(model, box, *side);
    }
    const PageBounds page = PageBoundsOf(doc, run);
    if (box.Rect.Left + box.Rect.Width > page.Width) {
        // Clamping at 0 puts a box wider than the page at the left edge rather than a negative
        // left. For example, with page width 9000, a box at left 8500 with width 1000 moves to
        // 8000.
        SetItemLeft(model, box, std::max(page.Width - box.Rect.Width, 0.0));
    }
    if (box.Rect.Top + box.Rect.Height > page.Height) {
        SetItemTop(model, box, std::max(page.Height - box.Rect.Height, 0.0));
    }
}

void ParkSlotItems(CanvasModel& model, int slot, int twipsPerPixel)
{
    // Parked items get a side of 150 page pixels converted at the current scale.
    const double side = ToCanvas(150, twipsPerPixel);
    CanvasHitFrame& frame = model.ImgText[slot];
    CanvasLabel& label = model.LblText[slot];
    CanvasPicture& image = model.ImgImage[slot];
    for (CanvasItem* item : {static_cast<CanvasItem*>(&frame), static_cast<CanvasItem*>(&label),
                             static_cast<CanvasItem*>(&image)}) {
        ParkItem(model, *item);
        SetItemWidth(model, *item, side);
        SetItemHeight(model, *item, side);
    }
    label.Text.clear();
    label.Filled = true;
    label.Fill = kWhite;
    frame.Outlined = true;
    ClearPicture(model, image);
}

}  // namespace

CanvasPoint NewBoxPosition(const PageDocument& doc, const RunState& run, int slot)
{
    const int scale = CanvasScale(run);
    if (HasPagePoint(run)) {
        // A point stored without a scale is taken at the current scale, so it is not rescaled.
        // Otherwise X 3000 stored at 15 becomes 3000·30/15 = 6000 at scale 30.
        const int then =
            run.LastPagePoint.TwipsPerPixel > 0 ? run.LastPagePoint.TwipsPerPixel : scale;
        return {run.LastPagePoint.Point.X * scale / then, run.LastPagePoint.Point.Y * scale / then};
    }
    // The offset is added in twips after the margins are converted to canvas units.
    const double offset = kSlotOffset * (slot + 1);
    return {ToCanvas(doc.MarginLeft, scale) + offset, ToCanvas(doc.MarginTop, scale) + offset};
}

void PlaceNewTextBox(PageDocument& doc, RunState& run, CanvasModel& model, int slot)
{
    // The selection is cleared even when the slot is invalid and nothing is placed.
    ClearSelection(model);  // the new box (or page) is selected alone
    if (!IsSlotIndex(slot)) {
        return;
    }
    run.TextBoxesExist = kTrue;
    CanvasHitFrame& frame = model.ImgText[slot];
    PlaceNewBox(doc, run, model, frame, NewBoxPosition(doc, run, slot));
    // The point is used up only for text boxes. Image boxes keep it.
    run.LastPagePoint = {};
    // The label shows the box as the hit frame outlines it.
    LabelToHitFrame(model, slot);
    TextItem& item = doc.TextItems[slot];
    run.TxtIndex = static_cast<std::int16_t>(slot);
    item.Kind = 0;
    item.Placed = true;
    run.TextActive = kTrue;
    StyleLabel(model, model.LblText[slot], item, run.ZoomFactor);
    BringToFront(model, frame);
    SelectWithFocusMarker(model, frame);
    // Top and Left are read from the hit frame after the page clamp. When snapping runs,
    // StoreTextBoxGeometry then stores all four values from the snapped frame.
    item.Top = PageValue32(frame.Rect.Top, CanvasScale(run));
    item.Left = PageValue16(frame.Rect.Left, CanvasScale(run));
    if (doc.SnapSize != 0) {
        SnapTextBox(doc, run, model);
        StoreTextBoxGeometry(doc, run, model);
    }
    RevealBox(model, frame);
}

void PlaceNewTextClass(PageDocument& doc, RunState& run, CanvasModel& model, int slot)
{
    ClearSelection(model);  // the new box (or page) is selected alone
    if (!IsSlotIndex(slot)) {
        return;
    }
    run.TextClassesExist = kTrue;
    ParkFocusedDisplay(model);
    // The class's items and the focus marker go to the class parking place rather than onto the
    // page.
    ParkItemAt(model, model.ImgText[slot], kClassParkX);
    ParkItemAt(model, model.LblText[slot], kClassParkX);
    SetItemFill(model, model.ShpFocus, kTextFocusColor);
    ParkItemAt(model, model.ShpFocus, kClassParkX);
    TextItem& item = doc.TextItems[slot];
    item.Left = kClassLeft;
    run.TxtIndex = static_cast<std::int16_t>(slot);
    item.Kind = 1;
    item.Placed = true;
    run.TextActive = kTrue;
}

void PlaceNewImageBox(PageDocument& doc, RunState& run, CanvasModel& model, int slot)
{
    ClearSelection(model);  // the new box (or page) is selected alone
    if (!IsSlotIndex(slot)) {
        return;
    }
    run.ImageBoxesExist = kTrue;
    CanvasPicture& box = model.ImgImage[slot];
    PlaceNewBox(doc, run, model, box, NewBoxPosition(doc, run, slot));
    ImageItem& item = doc.ImageItems[slot];
    run.ImgIndex = static_cast<std::int16_t>(slot);
    item.Placed = true;
    // An image box becoming current means no text box is active.
    run.TextActive = kFalse;
    box.ToolTip = QStringLiteral("Right click to delete");
    BringToFront(model, box);
    SelectWithFocusMarker(model, box);
    item.Top = PageValue32(box.Rect.Top, CanvasScale(run));
    item.Left = PageValue16(box.Rect.Left, CanvasScale(run));
    // The page values of Height and Width are set from the constants, not from the canvas box
    // size.
    item.Height = kFreeHeight;
    item.Width = kFreeWidth;
    if (doc.SnapSize != 0) {
        SnapImageBox(doc, run, model);
        StoreImageBoxGeometry(doc, run, model);
    }
    RevealBox(model, box);
}

void ParkDeletedTextSlot(CanvasModel& model, int slot)
{
    if (!IsSlotIndex(slot)) {
        return;
    }
    CanvasLabel& label = model.LblText[slot];
    label.Text.clear();
    label.Filled = true;
    SetItemFill(model, label, kWhite);
    ParkItem(model, label);
    ParkItem(model, model.ImgText[slot]);
    ParkItem(model, model.ShpFocus);
    // The display is parked only when it belonged to this slot. Clearing LastFocusedText stops the
    // next display from restoring the freed slot's items.
    if (model.LastFocusedText == slot) {
        // The display showed the deleted box; nothing of it may stay on the page, and the next
        // display must not put the freed slot's items back.
        ParkFocusedDisplay(model);
        model.LastFocusedText = -1;
    }
    // The Tab walk restarts because the deleted slot may have been its position.
    model.TabPosition = -1;
}

void ParkDeletedImageSlot(CanvasModel& model, int slot)
{
    if (!IsSlotIndex(slot)) {
        return;
    }
    ParkItem(model, model.ImgImage[slot]);
    ClearPicture(model, model.ImgImage[slot]);
    ParkItem(model, model.ShpFocus);
    model.TabPosition = -1;
}

void ResetCanvas(const PageDocument& doc, const RunState& run, CanvasModel& model)
{
    ClearSelection(model);  // the new box (or page) is selected alone
    const int scale = CanvasScale(run);
    for (int i = 0; i < kSlotCount; ++i) {
        ParkSlotItems(model, i, scale);
    }
    ParkFocusedDisplay(model);
    ParkItem(model, model.ShpFocus);
    model.LastFocusedText = -1;
    // ApplyPageSize runs after every item is parked, so the view is sized to the new page last.
    model.ForcedRedraw = false;
    ApplyPageSize(doc, run, model);
}

}  // namespace vellumo
