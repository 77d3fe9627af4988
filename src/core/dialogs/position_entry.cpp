/*
 * Turns the entries of the text and image position dialogs into page geometry and writes it into
 * the document and onto the canvas. DimEntryValue reads each field, and the Check functions hold
 * the values within the page and its margins. The Apply functions copy the slot's fixed values,
 * store the checked ones and move the slot's canvas element; their result tells the caller whether
 * to show UnacceptableEntryMessage. The Finish functions run after that message and snap the
 * edited slot through a copied RunState when SnapSize is set.
 */
#include "dialogs/position_entry.h"

#include "canvas/auto_height.h"
#include "canvas/canvas_items.h"
#include "canvas/canvas_layout.h"
#include "canvas/canvas_scale.h"
#include "canvas/focused_box.h"
#include "canvas/snapping.h"
#include "model/page_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

// With a page 1000 pixels high, a Top of 991 is past the allowance (991 > 990) and is reset to 0.
constexpr int kEdgeAllowance = 10;  // a box may start no closer to the page's far edges

// The page height is a single-precision number; a value taken from it is rounded as a whole
// number is (halves to even).
int WholePixels(double value)
{
    if (!std::isfinite(value)) {
        return 0;
    }
    // Clamped before the conversion, since converting a double outside int's range to int is
    // undefined.
    const double held = std::clamp(value, double{std::numeric_limits<std::int32_t>::min()},
                                   double{std::numeric_limits<std::int32_t>::max()});
    return static_cast<int>(std::nearbyint(held));
}

// Saturates instead of wrapping: 40000 becomes 32767 and -40000 becomes -32768.
std::int16_t Held16(int value)
{
    return static_cast<std::int16_t>(std::clamp<int>(
        value, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

QString SnapSizeText(const PageDocument& doc)
{
    return u"A Snapping value of "_s + QString::number(doc.SnapSize) +
           u" pixels currently applies"_s;
}

// The first four checks, common to both dialogs. Each failing check marks the entries.
void CheckTopLeft(const PageDocument& doc, BoxDims& dims, bool& replaced)
{
    const double pageHeight = doc.PageHeight;
    // The far-edge checks come first, so a value reset to 0 is then lifted to the margin: with
    // page height 1000 and top margin 20, a Top of 995 becomes 0 and then 20.
    if (dims.Top > pageHeight - kEdgeAllowance) {
        dims.Top = 0;
        replaced = true;
    }
    if (dims.Left > doc.PageWidth - kEdgeAllowance) {
        dims.Left = 0;
        replaced = true;
    }
    if (dims.Top < doc.MarginTop) {
        dims.Top = doc.MarginTop;
        replaced = true;
    }
    if (dims.Left < doc.MarginLeft) {
        dims.Left = doc.MarginLeft;
        replaced = true;
    }
}

bool HoldsTextBox(const PageDocument& doc, int slot)
{
    return IsSlotIndex(slot) && IsTextBox(doc.TextItems[slot]);
}

bool HoldsImageBox(const PageDocument& doc, int slot)
{
    return IsSlotIndex(slot) && doc.ImageItems[slot].Placed;
}

bool IsSelectedText(const RunState& run, int slot)
{
    return run.TextActive == kTrue && run.TxtIndex == slot;
}

bool IsSelectedImage(const RunState& run, int slot)
{
    // An image counts as selected only while text is not the active kind.
    return run.TextActive != kTrue && run.ImgIndex == slot;
}

// The canvas steps below work on the slot under edit: the dialog's slot, as if selected.
RunState WithTextSlotSelected(const RunState& run, int slot)
{
    RunState onSlot = run;
    onSlot.TxtIndex = static_cast<std::int16_t>(slot);
    onSlot.TextActive = kTrue;
    return onSlot;
}

}  // namespace

int DimEntryValue(QStringView text)
{
    const bool digitsOnly =
        std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    // all_of is true for an empty view, hence the separate isEmpty test; a sign, a space or a
    // fifth digit also fails, so "0042" reads 42, but "-5" and "12a" give kUnreadableEntry.
    if (text.isEmpty() || text.size() > kDimFieldLength || !digitsOnly) {
        return kUnreadableEntry;
    }
    return text.toInt();
}

QString TextDimCaption(const QString& boxName)
{
    return u" Position and Size - "_s + boxName;
}

QString ImageDimCaption(const QString& boxName)
{
    return u" Position - "_s + boxName;
}

DimLayout TextDimLayout(const PageDocument& doc)
{
    // Three layouts: no snapping (no note, smallest dialog), snapping of every measurement, and
    // snapping of Top and Left only, whose longer note needs the tallest dialog.
    if (doc.SnapSize <= 0) {
        return {QString(), 3200, 2400};
    }
    if (doc.SnapTopLeftOnly == 0) {
        return {SnapSizeText(doc) + u" (see Page Setup dialog)."_s +
                    u" Any entry that is not a multiple of this will be modified accordingly."_s,
                4300, 3500};
    }
    return {SnapSizeText(doc) + u" to the Top and Left measurements (see Page Setup dialog)."_s +
                u" Any Top or Left entry that is not a multiple of this will be modified "
                u"accordingly."_s,
            4515, 3720};
}

DimLayout ImageDimLayout(const PageDocument& doc)
{
    if (doc.SnapSize <= 0) {
        return {QString(), 1900, 1100};
    }
    return {SnapSizeText(doc) + u" (see Page Setup dialog)."_s +
                u" Any entry that is not a multiple of this will be modified accordingly."_s,
            3000, 2200};
}

Message UnacceptableEntryMessage()
{
    return {u"Unacceptable entry"_s,
            u"One or more of the entries were out of range.\r\nSafe value(s) have been "
            u"substituted."_s};
}

CheckedDims CheckTextBoxDims(const PageDocument& doc, BoxDims entered)
{
    CheckedDims checked{entered, false};
    BoxDims& dims = checked.Dims;
    CheckTopLeft(doc, dims, checked.Replaced);
    const double pageHeight = doc.PageHeight;
    // Summed in double, as the page height is compared. Example: page height 1000, Top 700 and
    // Height 400 give 1100 > 1000, so Height becomes 300.
    if (dims.Top + double{1} * dims.Height > pageHeight) {
        dims.Height = WholePixels(pageHeight - dims.Top);
        checked.Replaced = true;
    }
    // Width is cut the same way: page width 800, Left 600 and Width 300 give a Width of 200.
    if (dims.Left + dims.Width > doc.PageWidth) {
        dims.Width = doc.PageWidth - dims.Left;
        checked.Replaced = true;
    }
    return checked;
}

CheckedDims CheckImageBoxPosition(const PageDocument& doc, BoxDims entered)
{
    CheckedDims checked{entered, false};
    BoxDims& dims = checked.Dims;
    CheckTopLeft(doc, dims, checked.Replaced);
    const double pageHeight = doc.PageHeight;
    // A picture larger than the page stops at its top or left edge rather than going off it.
    if (dims.Top + double{1} * dims.Height > pageHeight) {
        // Example: page height 1000, picture height 1200 and Top 50 give 1250 > 1000; 1000 - 1200
        // is -200, so Top becomes 0.
        dims.Top = std::max(WholePixels(pageHeight - dims.Height), 0);
        checked.Replaced = true;
    }
    if (dims.Left + dims.Width > doc.PageWidth) {
        dims.Left = std::max(doc.PageWidth - dims.Width, 0);
        checked.Replaced = true;
    }
    return checked;
}

bool ApplyTextDims(PageDocument& doc, const RunState& run, CanvasModel& model, int slot,
                   BoxDims entered)
{
    if (!HoldsTextBox(doc, slot)) {
        return false;
    }
    TextItem& item = doc.TextItems[slot];
    // With Auto Height on, the typed height is replaced by the slot's current one, and the
    // page-bottom cut can still shorten it.
    if (item.AutoHeight != 0) {
        entered.Height = item.Height;
    }
    const CheckedDims checked = CheckTextBoxDims(doc, entered);
    item.Top = checked.Dims.Top;
    item.Left = Held16(checked.Dims.Left);
    item.Width = Held16(checked.Dims.Width);
    item.Height = checked.Dims.Height;
    CanvasHitFrame& frame = model.ImgText[slot];
    // The hit frame is rebuilt from the stored, checked values at the run's canvas scale, not from
    // the entries.
    SetItemRect(model, frame, CanvasRectOf(item, CanvasScale(run)));
    // The selected slot takes the focus marker along; any other slot has its label placed back on
    // its frame.
    if (IsSelectedText(run, slot)) {
        PlaceFocusMarker(model, frame);
    } else {
        LabelToHitFrame(model, slot);
    }
    return checked.Replaced;
}

void FinishTextDims(PageDocument& doc, const RunState& run, CanvasModel& model, int slot)
{
    if (!HoldsTextBox(doc, slot)) {
        return;
    }
    // Snapping works on the dialog's slot through onSlot; the focus marker is then placed with the
    // real run, so it stays on the actual selection.
    if (doc.SnapSize > 0) {
        const RunState onSlot = WithTextSlotSelected(run, slot);
        SnapTextBox(doc, onSlot, model);
        StoreTextBoxGeometry(doc, onSlot, model);
        PlaceFocusMarkerOnSelection(run, model);
    }
    DrawFocusedTextBoxForced(doc, run, model);
}

bool ApplyImageDims(PageDocument& doc, const RunState& run, CanvasModel& model, int slot,
                    BoxDims entered)
{
    if (!HoldsImageBox(doc, slot)) {
        return false;
    }
    ImageItem& item = doc.ImageItems[slot];
    // An image box's size is its picture's, so only the typed Top and Left are used.
    entered.Width = item.Width;
    entered.Height = item.Height;
    const CheckedDims checked = CheckImageBoxPosition(doc, entered);
    item.Top = checked.Dims.Top;
    item.Left = Held16(checked.Dims.Left);
    CanvasPicture& box = model.ImgImage[slot];
    const int scale = CanvasScale(run);
    MoveItem(model, box, ToCanvas(item.Left, scale), ToCanvas(item.Top, scale));
    if (IsSelectedImage(run, slot)) {
        PlaceFocusMarker(model, box);
    }
    return checked.Replaced;
}

bool FinishImageDims(PageDocument& doc, const RunState& run, CanvasModel& model, int slot)
{
    // Returns false both without snapping and for a slot that no longer holds an image, so the
    // caller reloads the dialog only after a snap.
    if (doc.SnapSize <= 0 || !HoldsImageBox(doc, slot)) {
        return false;
    }
    RunState onSlot = run;
    // As WithTextSlotSelected does for text: with TextActive off, ImgIndex is the selection the
    // snap works on.
    onSlot.ImgIndex = static_cast<std::int16_t>(slot);
    onSlot.TextActive = kFalse;
    SnapImageBox(doc, onSlot, model);
    StoreImageBoxGeometry(doc, onSlot, model);
    PlaceFocusMarkerOnSelection(run, model);
    return true;
}

bool SetDimAutoHeight(PageDocument& doc, const RunState& run, CanvasModel& model, int slot,
                      bool on)
{
    if (!HoldsTextBox(doc, slot)) {
        return false;
    }
    TextItem& item = doc.TextItems[slot];
    item.AutoHeight = on ? 1 : 0;
    // Turning Auto Height on turns scrolling off and estimates the height at once; turning it off
    // keeps the current height.
    if (on) {
        item.ScrollOverflow = kFalse;
        EstimateAutoHeight(doc, WithTextSlotSelected(run, slot), model);
    }
    return true;
}

}  // namespace vellumo
