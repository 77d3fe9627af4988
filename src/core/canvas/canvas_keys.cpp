/*
 * Turns one key press on the page view into canvas changes and a CanvasFollowUp of requests for
 * the caller. HandleCanvasKey runs the Tab walk, F9, a group nudge, then the nudge of the single
 * selected box, and sets each follow-up flag as it goes. StepTab keeps its place in
 * model.TabPosition, and run.TextActive decides whether text or image slots are walked and nudged.
 * The box routines first change the canvas item, then hold it inside the page, and only then write
 * the clamped geometry back into the page document, so the document never receives a position
 * outside the page.
 */
#include "canvas/canvas_keys.h"

#include "canvas/auto_height.h"
#include "canvas/canvas_items.h"
#include "canvas/canvas_layout.h"
#include "canvas/canvas_scale.h"
#include "canvas/canvas_stacking.h"
#include "canvas/focused_box.h"
#include "canvas/group_gestures.h"
#include "canvas/selection.h"
#include "canvas/snapping.h"
#include "canvas/zoom_grid.h"
#include "model/page_rules.h"

namespace vellumo {
namespace {

// Selecting this slot ends the walk, so the following Tab starts again at slot 0.
constexpr int kLastSlot = kSlotCount - 1;

bool IsArrow(CanvasKey key)
{
    return key == CanvasKey::Up || key == CanvasKey::Down || key == CanvasKey::Left ||
           key == CanvasKey::Right;
}

// Text is the active kind only when TextActive equals kTrue. The slot must be a text box, and
// Locked must be exactly kFalse.
bool NudgeableTextBox(const PageDocument& doc, const RunState& run)
{
    if (run.TextActive != kTrue || !IsSlotIndex(run.TxtIndex)) {
        return false;
    }
    const TextItem& item = doc.TextItems[run.TxtIndex];
    return IsTextBox(item) && item.Locked == kFalse;
}

// This needs TextActive to equal exactly kFalse, so any third value of TextActive nudges neither
// kind. It also requires slot 0 to be placed, besides the selected slot.
bool NudgeableImageBox(const PageDocument& doc, const RunState& run)
{
    if (run.TextActive != kFalse || !IsSlotIndex(run.ImgIndex)) {
        return false;
    }
    const ImageItem& item = doc.ImageItems[run.ImgIndex];
    return item.Placed && item.Locked == kFalse && doc.ImageItems[0].Placed;
}

// Up and Left give negative offsets. For example, with a step of 15 twips, Left on a box at Left
// 300 moves it to 285. MoveItem sets the two values separately, so a refused value keeps the old
// one.
void MoveByArrow(CanvasModel& model, CanvasItem& item, CanvasKey key, double step)
{
    const double dx = key == CanvasKey::Left ? -step : key == CanvasKey::Right ? step : 0;
    const double dy = key == CanvasKey::Up ? -step : key == CanvasKey::Down ? step : 0;
    MoveItem(model, item, item.Rect.Left + dx, item.Rect.Top + dy);
}

// Right and Down grow the box; Left and Up shrink it. The setters refuse a size of 0 or less, so a
// box one step wide keeps its width when shrunk.
void ResizeByArrow(CanvasModel& model, CanvasItem& item, CanvasKey key, double step)
{
    if (key == CanvasKey::Left || key == CanvasKey::Right) {
        SetItemWidth(model, item, item.Rect.Width + (key == CanvasKey::Right ? step : -step));
    } else {
        SetItemHeight(model, item, item.Rect.Height + (key == CanvasKey::Down ? step : -step));
    }
}

void TextBoxKey(PageDocument& doc, RunState& run, CanvasModel& model, CanvasKey key,
                KeyModifiers modifiers)
{
    const int slot = run.TxtIndex;
    CanvasHitFrame& frame = model.ImgText[slot];
    // The step is the canvas scale in twips, one page pixel.
    const double step = CanvasScale(run);
    // This is kept so the auto-height estimate runs again only when the width really changed.
    const double widthBefore = frame.Rect.Width;
    // A plain arrow moves the box and Ctrl+arrow resizes it. Any other modifier combination makes
    // neither flag true.
    const bool move = IsArrow(key) && modifiers.None();
    const bool resize = IsArrow(key) && modifiers.CtrlOnly();
    // Only a key that moves or sizes the box touches it: Ctrl+S, F12 and the like on a page
    // just read must leave a box reaching past the page's edges where the file put it.
    if (!move && !resize) {
        return;
    }
    if (move) {
        MoveByArrow(model, frame, key, step);
    } else {
        ResizeByArrow(model, frame, key, step);
    }
    // The clamp comes after the change, so the label, marker and document below all see the held
    // position.
    HoldPositionInsidePage(model, frame, PageBoundsOf(doc, run));
    // Only the label's position follows the hit frame here, not its size.
    LabelToHitFramePosition(model, slot);
    PlaceFocusMarker(model, frame);
    // The page values are derived from the clamped canvas rectangle, divided back by the scale.
    StoreTextItemFrom(doc.TextItems[slot], frame, CanvasScale(run));
    // The height is estimated again only for a width change on a slot whose AutoHeight is 1.
    if (frame.Rect.Width != widthBefore && doc.TextItems[slot].AutoHeight == 1) {
        EstimateAutoHeight(doc, run, model);
    }
    DrawFocusedTextBoxUnconditionally(doc, run, model);
}

// Modifiers are not looked at here, so Ctrl+arrow also moves an image box.
void ImageBoxKey(PageDocument& doc, RunState& run, CanvasModel& model, CanvasKey key)
{
    if (!IsArrow(key)) {
        return;  // as for text boxes: a key that moves nothing changes nothing
    }
    CanvasPicture& box = model.ImgImage[run.ImgIndex];
    MoveByArrow(model, box, key, CanvasScale(run));
    HoldPositionInsidePage(model, box, PageBoundsOf(doc, run));
    PlaceFocusMarker(model, box);
    // Only Top and Left are written back, because a nudge never changes an image box's size.
    ImageItem& item = doc.ImageItems[run.ImgIndex];
    item.Top = PageValue32(box.Rect.Top, CanvasScale(run));
    item.Left = PageValue16(box.Rect.Left, CanvasScale(run));
}

}  // namespace

// The value is -1 because StepTab adds one before looking, so the next Tab examines slot 0.
void RestartTabWalk(CanvasModel& model)
{
    model.TabPosition = -1;
}

// The walk advances one slot at a time. For example, TabPosition 4 examines slot 5, and a position
// past the last slot wraps to 0. The position is stored before the check, so an empty slot still
// counts as examined until RestartTabWalk resets it.
bool StepTab(const PageDocument& doc, RunState& run, CanvasModel& model)
{
    int position = model.TabPosition + 1;
    if (!IsSlotIndex(position)) {
        position = 0;
    }
    model.TabPosition = position;
    const bool text = run.TextActive == kTrue;
    const bool image = run.TextActive == kFalse;
    // A TextActive value that is neither kTrue nor kFalse counts as an empty slot and ends the
    // walk.
    const bool placed = text    ? doc.TextItems[position].Placed
                        : image ? doc.ImageItems[position].Placed
                                : false;
    if (!placed) {
        RestartTabWalk(model);
        return false;
    }
    // The box first, then the marker over it: a picture brought to the front after the
    // marker would hide it.
    if (text) {
        run.TxtIndex = static_cast<std::int16_t>(position);
        BringToFront(model, model.ImgText[position]);
        SelectWithFocusMarker(model, model.ImgText[position]);
        RevealBox(model, model.ImgText[position]);
    } else {
        run.ImgIndex = static_cast<std::int16_t>(position);
        BringToFront(model, model.ImgImage[position]);
        SelectWithFocusMarker(model, model.ImgImage[position]);
        RevealBox(model, model.ImgImage[position]);
    }
    // This reset makes the walk start again at slot 0 after the last slot.
    if (position == kLastSlot) {
        RestartTabWalk(model);
    }
    return true;
}

// Tab clears the selection and asks for the colour mixer to close even when no box is found; in
// that case it returns with only those requests. After a successful Tab, control falls through,
// and the nudge routines below ignore the non-arrow key.
CanvasFollowUp HandleCanvasKey(PageDocument& doc, RunState& run, CanvasModel& model, CanvasKey key,
                               KeyModifiers modifiers)
{
    CanvasFollowUp follow;
    if (key == CanvasKey::Tab) {
        ClearSelection(model);
        follow.CloseColourMixer = true;
        if (!StepTab(doc, run, model)) {
            return follow;
        }
        follow.RefreshBoxPreview = run.BoxPreviewMode == kTrue;
    }
    if (key == CanvasKey::F9) {
        ToggleGrid(doc, run, model);
    }
    follow.PreviewPage = key == CanvasKey::F12;
    follow.SaveProject = key == CanvasKey::S && modifiers.CtrlOnly();
    // A plain arrow nudges the group, and the single-box nudge below still runs for the selected
    // box as well.
    const bool group = HasGroupSelection(doc, run, model);
    if (group && IsArrow(key) && modifiers.None()) {
        NudgeSelection(doc, run, model, key);
    }
    // Delete is passed on only while a group selection exists.
    follow.DeleteSelection = group && key == CanvasKey::Delete;
    // The dialog reload is requested for any key while a nudgeable box is selected, not only for
    // keys that moved it.
    if (NudgeableTextBox(doc, run)) {
        TextBoxKey(doc, run, model, key, modifiers);
        follow.LoadTextDialog = true;
    } else if (NudgeableImageBox(doc, run)) {
        ImageBoxKey(doc, run, model, key);
        follow.LoadImageDialog = true;
    }
    follow.ShowMainHelp = key == CanvasKey::F1;
    return follow;
}

}  // namespace vellumo
