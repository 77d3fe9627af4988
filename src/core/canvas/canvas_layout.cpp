/*
 * Maps the page document's text and image slots onto canvas items and writes canvas geometry back.
 * Page values are multiplied by the twips-per-pixel scale on the way in and converted back by
 * PageValue16 and PageValue32 on the way out. Every routine shares the single focus marker
 * ShpFocus, which turns red on a text hit frame, blue on an image box, and parks together with a
 * parked box. RelayoutCanvas is the full pass: page size, text slots, image slots, then the marker
 * and a forced redraw of the focused display.
 */
#include "canvas/canvas_layout.h"

#include "canvas/canvas_items.h"
#include "canvas/canvas_scale.h"
#include "canvas/canvas_stacking.h"
#include "canvas/focused_box.h"
#include "canvas/label_style.h"
#include "canvas/zoom_grid.h"
#include "model/page_rules.h"

namespace vellumo {
namespace {

// Slots that were never placed, as IsFreeGeometry reports them, are skipped. Each hit frame is
// brought to the front in slot order, so a higher slot's frame ends above a lower slot's.
void RelayoutTextSlots(const PageDocument& doc, const RunState& run, CanvasModel& model)
{
    for (int i = 0; i < kSlotCount; ++i) {
        const TextItem& item = doc.TextItems[i];
        if (IsFreeGeometry(item.Top, item.Left, item.Height, item.Width)) {
            continue;
        }
        PlaceTextSlotItems(doc, run, model, i);
        // The label's point size is derived from the stored font size and the zoom factor.
        SetLabelPointSize(model, model.LblText[i], LabelPointSize(item.FontSize, run.ZoomFactor));
        BringToFront(model, model.ImgText[i]);
    }
}

// Pictures are read again only when ReadAgain is passed; KeepShown leaves the loaded pictures
// untouched and only moves the boxes.
void RelayoutImageSlots(const PageDocument& doc, const RunState& run, CanvasModel& model,
                        const PictureProbe& probe, PictureReading pictures)
{
    const int scale = CanvasScale(run);
    for (int i = 0; i < kSlotCount; ++i) {
        const ImageItem& item = doc.ImageItems[i];
        if (IsFreeGeometry(item.Top, item.Left, item.Height, item.Width)) {
            continue;
        }
        SetItemRect(model, model.ImgImage[i], CanvasRectOf(item, scale));
        if (pictures == PictureReading::ReadAgain) {
            ReloadPicture(model, model.ImgImage[i], item.ImageFile, probe);
        }
    }
}

// Each step goes through the item setters, so the marker's old and new places are both recorded in
// the damage log.
void PlaceFocusMarkerAt(CanvasModel& model, CanvasPoint point, RgbColor colour)
{
    SetItemFill(model, model.ShpFocus, colour);
    MoveItem(model, model.ShpFocus, point.X, point.Y);
    SetItemVisible(model, model.ShpFocus, true);
}

// The marker is first placed at the box's corner. For a parked box it is then parked at the box's
// x, where it is neither painted nor hit.
void PlaceFocusMarkerOn(CanvasModel& model, const CanvasItem& box, RgbColor colour)
{
    PlaceFocusMarkerAt(model, TopLeftOf(box), colour);
    if (box.Parked) {
        // A text class's hit frame waits off the page; the marker waits with it.
        ParkItemAt(model, model.ShpFocus, box.Rect.Left);
    }
}

}  // namespace

// Each value is converted to twips. For example, page Left 20 at 15 twips per pixel becomes 300
// twips.
TwipRect CanvasRectOf(const TextItem& item, int twipsPerPixel)
{
    return {ToCanvas(item.Left, twipsPerPixel), ToCanvas(item.Top, twipsPerPixel),
            ToCanvas(item.Width, twipsPerPixel), ToCanvas(item.Height, twipsPerPixel)};
}

TwipRect CanvasRectOf(const ImageItem& item, int twipsPerPixel)
{
    return {ToCanvas(item.Left, twipsPerPixel), ToCanvas(item.Top, twipsPerPixel),
            ToCanvas(item.Width, twipsPerPixel), ToCanvas(item.Height, twipsPerPixel)};
}

void PlaceFocusMarker(CanvasModel& model, const CanvasHitFrame& frame)
{
    PlaceFocusMarkerOn(model, frame, kTextFocusColor);
}

void PlaceFocusMarker(CanvasModel& model, const CanvasPicture& box)
{
    PlaceFocusMarkerOn(model, box, kImageFocusColor);
}

// The box is placed first and the marker brought to the front after it, so the marker lies above
// the box.
void SelectWithFocusMarker(CanvasModel& model, const CanvasHitFrame& frame)
{
    PlaceFocusMarker(model, frame);
    BringToFront(model, model.ShpFocus);
}

void SelectWithFocusMarker(CanvasModel& model, const CanvasPicture& box)
{
    PlaceFocusMarker(model, box);
    BringToFront(model, model.ShpFocus);
}

void SelectWithFocusMarker(CanvasModel& model, CanvasPoint point, RgbColor colour)
{
    PlaceFocusMarkerAt(model, point, colour);
    BringToFront(model, model.ShpFocus);
}

// An out-of-range index for the active kind leaves the marker where it is.
void PlaceFocusMarkerOnSelection(const RunState& run, CanvasModel& model)
{
    if (run.TextActive == kTrue && IsSlotIndex(run.TxtIndex)) {
        PlaceFocusMarker(model, model.ImgText[run.TxtIndex]);
    } else if (run.TextActive != kTrue && IsSlotIndex(run.ImgIndex)) {
        PlaceFocusMarker(model, model.ImgImage[run.ImgIndex]);
    }
}

// Only RevealRect is set, and the view scrolls to it. A parked box lies off the page, so it is
// never offered.
void RevealBox(CanvasModel& model, const CanvasItem& box)
{
    if (!box.Parked) {
        model.RevealRect = box.Rect;
    }
}

// The hit frame must be placed first, because the label copies its rectangle. A text class's two
// items are then parked at the x their stored Left gives.
void PlaceTextSlotItems(const PageDocument& doc, const RunState& run, CanvasModel& model, int slot)
{
    const TextItem& item = doc.TextItems[slot];
    SetItemRect(model, model.ImgText[slot], CanvasRectOf(item, CanvasScale(run)));
    LabelToHitFrame(model, slot);
    if (IsTextClass(item)) {
        // A class has no place on the page: its items wait where its stored Left puts them.
        ParkItemAt(model, model.ImgText[slot], model.ImgText[slot].Rect.Left);
        ParkItemAt(model, model.LblText[slot], model.LblText[slot].Rect.Left);
    }
}

void LabelToHitFrame(CanvasModel& model, int slot)
{
    SetItemRect(model, model.LblText[slot], model.ImgText[slot].Rect);
}

// The label's size is left as it was.
void LabelToHitFramePosition(CanvasModel& model, int slot)
{
    const TwipRect& frame = model.ImgText[slot].Rect;
    MoveItem(model, model.LblText[slot], frame.Left, frame.Top);
}

// The page size is applied first, so the boxes are laid out on the new page. The marker is placed
// after the boxes so it lands on their new corners. ForcedRedraw is set before DrawFocusedTextBox
// so that the same slot is drawn again.
void RelayoutCanvas(PageDocument& doc, RunState& run, CanvasModel& model, const PictureProbe& probe,
                    PictureReading pictures)
{
    ApplyPageSize(doc, run, model);
    RelayoutTextSlots(doc, run, model);
    RelayoutImageSlots(doc, run, model, probe, pictures);
    PlaceFocusMarkerOnSelection(run, model);
    model.ForcedRedraw = true;
    DrawFocusedTextBox(doc, run, model);
}

// Top and Height are stored through PageValue32, and Left and Width through PageValue16. For
// example, 300 twips at 15 twips per pixel gives 20.
void StoreTextItemFrom(TextItem& item, const CanvasItem& frame, int twipsPerPixel)
{
    item.Top = PageValue32(frame.Rect.Top, twipsPerPixel);
    item.Left = PageValue16(frame.Rect.Left, twipsPerPixel);
    item.Height = PageValue32(frame.Rect.Height, twipsPerPixel);
    item.Width = PageValue16(frame.Rect.Width, twipsPerPixel);
}

void StoreImageItemFrom(ImageItem& item, const CanvasItem& box, int twipsPerPixel)
{
    item.Top = PageValue32(box.Rect.Top, twipsPerPixel);
    item.Left = PageValue16(box.Rect.Left, twipsPerPixel);
    item.Height = PageValue32(box.Rect.Height, twipsPerPixel);
    item.Width = PageValue16(box.Rect.Width, twipsPerPixel);
}

// An invalid TxtIndex changes nothing. Otherwise the marker and the label follow the hit frame
// before its rectangle is stored.
void StoreTextBoxGeometry(PageDocument& doc, const RunState& run, CanvasModel& model)
{
    const int slot = run.TxtIndex;
    if (!IsSlotIndex(slot)) {
        return;
    }
    PlaceFocusMarker(model, model.ImgText[slot]);
    LabelToHitFrame(model, slot);
    StoreTextItemFrom(doc.TextItems[slot], model.ImgText[slot], CanvasScale(run));
}

// Only Top and Left are stored, so the image item's Width and Height are left unchanged.
void StoreImageBoxGeometry(PageDocument& doc, const RunState& run, CanvasModel& model)
{
    const int slot = run.ImgIndex;
    if (!IsSlotIndex(slot)) {
        return;
    }
    const CanvasPicture& box = model.ImgImage[slot];
    PlaceFocusMarker(model, box);
    ImageItem& item = doc.ImageItems[slot];
    item.Top = PageValue32(box.Rect.Top, CanvasScale(run));
    item.Left = PageValue16(box.Rect.Left, CanvasScale(run));
}

}  // namespace vellumo
