/*
 * Carries the gestures that act on several boxes: shift-toggling, the rubber band, the group drag,
 * and smart guides and nudges for the selection. A group drag runs in three calls over
 * model.Gesture. StartGroupDrag records each unlocked selected box with its start rectangle.
 * DragGroup moves every recorded box from its start by the mouse offset. FinishGroupDrag snaps,
 * keeps the group on the page, writes each box back to the document and empties the list. The
 * first recorded box acts as the key: guides are measured on it and the focus marker sits on it.
 */
#include "canvas/group_gestures.h"

#include "canvas/canvas_items.h"
#include "canvas/canvas_layout.h"
#include "canvas/canvas_scale.h"
#include "canvas/canvas_stacking.h"
#include "canvas/focused_box.h"
#include "canvas/image_box_mouse.h"
#include "canvas/selection.h"
#include "canvas/smart_guides.h"
#include "canvas/snapping.h"
#include "canvas/text_box_mouse.h"

#include <algorithm>
#include <limits>

namespace vellumo {
namespace {

void PlaceMarkerOn(CanvasModel& model, BoxRef box)
{
    if (box.Image) {
        PlaceFocusMarker(model, model.ImgImage.at(box.Slot));
    } else {
        PlaceFocusMarker(model, model.ImgText.at(box.Slot));
    }
}

TwipRect Normalised(CanvasPoint a, CanvasPoint b)
{
    // Example: points (100,50) and (40,80) give left 40, top 50, width 60, height 30.
    return {std::min(a.X, b.X), std::min(a.Y, b.Y), std::abs(a.X - b.X), std::abs(a.Y - b.Y)};
}

// The band is an outline: only its four sides need repainting when it changes.
void MarkBandDamaged(CanvasModel& model, const TwipRect& band)
{
    constexpr double kSide = 30;  // two screen pixels
    // Four strips follow: top, bottom, left and right side.
    MarkDamaged(model, {band.Left, band.Top, band.Width, kSide});
    MarkDamaged(model, {band.Left, band.Top + band.Height - kSide, band.Width, kSide});
    MarkDamaged(model, {band.Left, band.Top, kSide, band.Height});
    MarkDamaged(model, {band.Left + band.Width - kSide, band.Top, kSide, band.Height});
}

void MoveBox(CanvasModel& model, BoxRef box, double left, double top)
{
    MoveItem(model, BoxItem(model, box), left, top);
    if (!box.Image) {
        // A text box's label is centred again in its moved hit frame.
        CentreLabelInHitFrame(model, box.Slot);
    }
}

void ShiftMovedBoxes(CanvasModel& model, double dx, double dy)
{
    // With no shift there is nothing to move or damage.
    if (dx == 0 && dy == 0) {
        return;
    }
    for (const auto& [box, start] : model.Gesture.StartRects) {
        const TwipRect& now = BoxItem(model, box).Rect;
        MoveBox(model, box, now.Left + dx, now.Top + dy);
    }
}

// The shift on one axis that keeps every moved box between the margin and the page's far edge,
// or none when no shift can (a box larger than the page).
struct Span {
    double Low = -std::numeric_limits<double>::infinity();
    double High = std::numeric_limits<double>::infinity();
    // Example: Low -20 and High 50 give 0; Low 30 and High 50 give 30; Low above High gives 0.
    double Inside() const { return Low > High ? 0 : std::clamp(0.0, Low, High); }
};

void KeepGroupInsidePage(const PageDocument& doc, const RunState& run, CanvasModel& model)
{
    const PageBounds page = PageBoundsOf(doc, run);
    Span x;
    Span y;
    for (const auto& [box, start] : model.Gesture.StartRects) {
        const TwipRect& r = BoxItem(model, box).Rect;
        // Low is the smallest shift that brings every box's left edge to the margin; High is the
        // largest that keeps every right edge on the page.
        x.Low = std::max(x.Low, page.MarginLeft - r.Left);
        x.High = std::min(x.High, page.Width - r.Width - r.Left);
        y.Low = std::max(y.Low, page.MarginTop - r.Top);
        y.High = std::min(y.High, page.Height - r.Height - r.Top);
    }
    // One shared shift keeps the boxes' spacing; HoldPositionInsidePage then holds each box on its
    // own where no shared shift fits.
    ShiftMovedBoxes(model, x.Inside(), y.Inside());
    for (const auto& [box, start] : model.Gesture.StartRects) {
        HoldPositionInsidePage(model, BoxItem(model, box), page);
    }
}

void StoreBox(PageDocument& doc, const RunState& run, CanvasModel& model, BoxRef box)
{
    const int scale = CanvasScale(run);
    if (box.Image) {
        StoreImageItemFrom(doc.ImageItems.at(box.Slot), model.ImgImage.at(box.Slot), scale);
        return;
    }
    // The label is brought back onto the hit frame before the text item is written from the frame.
    LabelToHitFrame(model, box.Slot);
    StoreTextItemFrom(doc.TextItems.at(box.Slot), model.ImgText.at(box.Slot), scale);
}

}  // namespace

CanvasFollowUp MakeKeyBox(const PageDocument& doc, RunState& run, CanvasModel& model, BoxRef box)
{
    if (box.Image) {
        // A press with no button and no point makes the box the one under edit without starting a
        // drag.
        return PressImageBox(doc, run, model, box.Slot, {}, MouseButton::None);
    }
    CanvasFollowUp follow = PressTextBox(doc, run, model, box.Slot, {}, MouseButton::None);
    // The text display is redrawn forced, even when this slot was already drawn last.
    DrawFocusedTextBoxForced(doc, run, model);
    return follow;
}

CanvasFollowUp ToggleInSelection(const PageDocument& doc, RunState& run, CanvasModel& model,
                                 BoxRef box)
{
    const std::optional<BoxRef> key = KeyBox(doc, run);
    if (key) {
        // The previous key joins the set first, so adding another box never drops it.
        SetInSelectionSet(model, *key, true);
    }
    if (!InSelectionSet(model, box)) {
        SetInSelectionSet(model, box, true);
        return MakeKeyBox(doc, run, model, box);
    }
    SetInSelectionSet(model, box, false);
    // Removing a box that is not the key leaves the key as it was.
    if (key != box) {
        return {};
    }
    // Removing the key passes it to the first other selected box; with none left nothing is under
    // edit.
    for (const BoxRef other : SelectedBoxes(doc, run, model)) {
        if (other != box) {
            return MakeKeyBox(doc, run, model, other);
        }
    }
    return {};
}

void StartRubberBand(CanvasModel& model, CanvasPoint point)
{
    model.Gesture.Start = point;
    // A zero-size band at the press point, widened by DragRubberBand.
    model.RubberBand = TwipRect{point.X, point.Y, 0, 0};
    MarkBandDamaged(model, *model.RubberBand);
}

void DragRubberBand(CanvasModel& model, CanvasPoint point)
{
    if (!model.RubberBand) {
        return;
    }
    // The old outline is damaged before the band changes, so both old and new sides repaint.
    MarkBandDamaged(model, *model.RubberBand);
    model.RubberBand = Normalised(model.Gesture.Start, point);
    MarkBandDamaged(model, *model.RubberBand);
}

CanvasFollowUp FinishRubberBand(const PageDocument& doc, RunState& run, CanvasModel& model)
{
    if (!model.RubberBand) {
        return {};
    }
    const TwipRect band = *model.RubberBand;
    MarkBandDamaged(model, band);
    model.RubberBand.reset();
    const std::vector<BoxRef> touched = BoxesTouching(doc, model, band);
    // Even an empty band goes through SelectBoxes before returning with no follow-up.
    SelectBoxes(model, touched);
    if (touched.empty()) {
        return {};
    }
    const std::optional<BoxRef> key = KeyBox(doc, run);
    // A key inside the band stays key; otherwise the first touched box becomes key.
    if (key && std::find(touched.begin(), touched.end(), *key) != touched.end()) {
        return {};
    }
    return MakeKeyBox(doc, run, model, touched.front());
}

void StartGroupDrag(const PageDocument& doc, const RunState& run, CanvasModel& model,
                    CanvasPoint point)
{
    GestureState& gesture = model.Gesture;
    gesture.Kind = GestureKind::Group;
    gesture.Start = point;
    gesture.Moved = false;
    gesture.StartRects.clear();
    for (const BoxRef box : SelectedBoxes(doc, run, model)) {
        // Locked boxes are left out, so the first unlocked selected box is the key of the drag.
        if (!IsLockedBox(doc, box)) {
            gesture.StartRects.emplace_back(box, BoxItem(model, box).Rect);
        }
    }
    model.Drag.MouseState = kDragMove;
    model.Pointer = PointerShape::Move;
}

void DragGroup(const PageDocument& doc, const RunState& run, CanvasModel& model, CanvasPoint point,
               bool guidesOff)
{
    GestureState& gesture = model.Gesture;
    double dx = point.X - gesture.Start.X;
    double dy = point.Y - gesture.Start.Y;
    // No boxes, or no offset before the first real move, leaves Moved false so the release counts
    // as a click.
    if (gesture.StartRects.empty() || (!gesture.Moved && dx == 0 && dy == 0)) {
        return;
    }
    gesture.Moved = true;
    const auto& [key, keyStart] = gesture.StartRects.front();
    if (guidesOff) {
        ShowGuides(model, {});
    } else {
        std::vector<BoxRef> moving;
        for (const auto& [box, start] : gesture.StartRects) {
            moving.push_back(box);
        }
        // Guides are measured on the key at its new place, with all moving boxes left out of the
        // targets.
        const TwipRect shifted{keyStart.Left + dx, keyStart.Top + dy, keyStart.Width,
                               keyStart.Height};
        GuideSnap snap =
            FindGuides(GuideTargetsFor(doc, run, model, moving), shifted, GuideFeatures{});
        // The guide offset moves boxes only with grid snapping off; with a grid, FinishGroupDrag
        // snaps instead.
        if (doc.SnapSize <= 0) {
            dx += snap.Dx;
            dy += snap.Dy;
        }
        ShowGuides(model, std::move(snap.Lines));
    }
    // Damage before and after the move repaints both the old and the new positions.
    MarkSelectionDamaged(model);
    for (const auto& [box, start] : gesture.StartRects) {
        // Each box moves from its start rectangle, not its current one, so offsets never build up
        // over moves.
        MoveBox(model, box, start.Left + dx, start.Top + dy);
    }
    MarkSelectionDamaged(model);
    PlaceMarkerOn(model, key);
    BringToFront(model, model.ShpFocus);
}

CanvasFollowUp FinishGroupDrag(PageDocument& doc, RunState& run, CanvasModel& model)
{
    CanvasFollowUp follow;
    ShowGuides(model, {});
    model.Pointer = PointerShape::Arrow;
    GestureState& gesture = model.Gesture;
    if (gesture.StartRects.empty()) {
        return follow;
    }
    const BoxRef key = gesture.StartRects.front().first;
    MarkSelectionDamaged(model);
    // Only the key is snapped; the same shift moves every box, so their spacing holds.
    if (doc.SnapSize > 0) {
        const TwipRect& r = BoxItem(model, key).Rect;
        const int scale = CanvasScale(run);
        ShiftMovedBoxes(model, SnapCanvasValue(r.Left, doc.SnapSize, scale) - r.Left,
                        SnapCanvasValue(r.Top, doc.SnapSize, scale) - r.Top);
    }
    // Clamping comes before storing, so the document never gets a position off the page.
    KeepGroupInsidePage(doc, run, model);
    for (const auto& [box, start] : gesture.StartRects) {
        StoreBox(doc, run, model, box);
    }
    MarkSelectionDamaged(model);
    PlaceMarkerOn(model, key);
    if (key.Image) {
        follow.LoadImageDialog = true;
    } else {
        // The key text box is outlined and its display redrawn before its dialog is loaded.
        SetItemOutlined(model, model.ImgText.at(key.Slot), true);
        DrawFocusedTextBoxForced(doc, run, model);
        follow.LoadTextDialog = true;
    }
    follow.RefreshBoxPreview = run.BoxPreviewMode == kTrue;
    // Emptying the list ends the drag; a later FinishGroupDrag then returns at once.
    gesture.StartRects.clear();
    return follow;
}

void GuideSingleDrag(const PageDocument& doc, const RunState& run, CanvasModel& model, BoxRef box,
                     bool guidesOff)
{
    if (guidesOff) {
        ShowGuides(model, {});
        return;
    }
    CanvasItem& item = BoxItem(model, box);
    // An image box always gets the default features; a text box gets those of its current drag
    // mode.
    const GuideFeatures features =
        box.Image ? GuideFeatures{} : FeaturesForDragMode(model.Drag.MouseState);
    GuideSnap snap = FindGuides(GuideTargetsFor(doc, run, model, {box}), item.Rect, features);
    // Snapping applies only with grid snapping off and a nonzero offset; the lines show in every
    // case.
    if (doc.SnapSize <= 0 && (snap.Dx != 0 || snap.Dy != 0)) {
        if (features.EdgesOnly) {
            // Edge-only features resize instead of moving, and the label takes the frame's new
            // size.
            SetItemWidth(model, item, item.Rect.Width + snap.Dx);
            SetItemHeight(model, item, item.Rect.Height + snap.Dy);
            SetItemWidth(model, model.LblText.at(box.Slot), item.Rect.Width);
            SetItemHeight(model, model.LblText.at(box.Slot), item.Rect.Height);
        } else {
            MoveItem(model, item, item.Rect.Left + snap.Dx, item.Rect.Top + snap.Dy);
        }
        if (!box.Image) {
            CentreLabelInHitFrame(model, box.Slot);
        }
        PlaceMarkerOn(model, box);
    }
    ShowGuides(model, std::move(snap.Lines));
}

void NudgeSelection(PageDocument& doc, const RunState& run, CanvasModel& model, CanvasKey key)
{
    // One page pixel in twips, so each key press moves by exactly one stored unit.
    const double step = CanvasScale(run);
    const double dx = key == CanvasKey::Left ? -step : key == CanvasKey::Right ? step : 0;
    const double dy = key == CanvasKey::Up ? -step : key == CanvasKey::Down ? step : 0;
    if (dx == 0 && dy == 0) {
        return;
    }
    const std::optional<BoxRef> keyBox = KeyBox(doc, run);
    const PageBounds page = PageBoundsOf(doc, run);
    MarkSelectionDamaged(model);
    for (const BoxRef box : SelectedBoxes(doc, run, model)) {
        // The key box and any locked box are skipped; only the other selected boxes move here.
        if (box == keyBox || IsLockedBox(doc, box)) {
            continue;
        }
        CanvasItem& item = BoxItem(model, box);
        MoveItem(model, item, item.Rect.Left + dx, item.Rect.Top + dy);
        HoldPositionInsidePage(model, item, page);
        if (box.Image) {
            ImageItem& image = doc.ImageItems.at(box.Slot);
            // An image box is written straight to its page fields, Top as 32-bit and Left as
            // 16-bit.
            image.Top = PageValue32(item.Rect.Top, CanvasScale(run));
            image.Left = PageValue16(item.Rect.Left, CanvasScale(run));
        } else {
            // A text box's label follows the frame's position before the text item is stored.
            LabelToHitFramePosition(model, box.Slot);
            StoreTextItemFrom(doc.TextItems.at(box.Slot), item, CanvasScale(run));
        }
    }
    MarkSelectionDamaged(model);
}

}  // namespace vellumo
