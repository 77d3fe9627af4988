/*
 * Checks the four typed page setup fields, turns them into a PageGeometry and applies it to the
 * document and the canvas, moving boxes onto the new margins. The calls run in this order:
 * PageSizeRangeMessage, then CheckedPageGeometry, then PageReductionRefused against the
 * CurrentPageSize taken before the apply, then ApplyPageGeometry. The file also maps grid and snap
 * sizes to their options and turns the typed title and image path into their stored form.
 */
#include "dialogs/page_setup.h"

#include "canvas/canvas_items.h"
#include "canvas/canvas_layout.h"
#include "canvas/canvas_scale.h"
#include "canvas/focused_box.h"
#include "canvas/zoom_grid.h"
#include "model/page_rules.h"

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

constexpr int kMinPageSide = 250;
constexpr int kMaxPageWidth = 1200;
constexpr int kMaxPageHeight = 5000;
constexpr int kMaxMargin = 200;

// Four digits at most fit a field; more than that is not a page setup number.
constexpr qsizetype kMaxDigits = 4;

template <std::size_t N> int OptionFor(const std::array<std::int16_t, N>& sizes, std::int16_t size)
{
    const auto found = std::find(sizes.begin(), sizes.end(), size);
    // The option is the size's index in the table: snap size 25 gives 3, and a size that isn't
    // listed gives -1.
    return found == sizes.end() ? -1 : static_cast<int>(found - sizes.begin());
}

bool InRange(const std::optional<int>& value, int low, int high)
{
    return value.has_value() && *value >= low && *value <= high;
}

bool OnlySpaces(const QString& text)
{
    // Only runs of one to three spaces count as nothing; four spaces or a tab stay as typed.
    return text == u" "_s || text == u"  "_s || text == u"   "_s;
}

// A box that starts left of or above the margins is put on them. Returns whether it moved.
template <class Item> bool MoveOntoMargins(const PageDocument& doc, Item& item)
{
    bool moved = false;
    // Each axis is checked on its own, so a box may move in one direction only.
    if (item.Left < doc.MarginLeft) {
        item.Left = doc.MarginLeft;
        moved = true;
    }
    if (item.Top < doc.MarginTop) {
        item.Top = doc.MarginTop;
        moved = true;
    }
    return moved;
}

// Moves text slot `slot` onto the margins when it starts left of or above them; its hit frame
// and label follow the stored values (a class's items stay parked).
void MoveTextSlotToMargins(PageDocument& doc, const RunState& run, CanvasModel& model, int slot)
{
    if (MoveOntoMargins(doc, doc.TextItems[slot])) {
        PlaceTextSlotItems(doc, run, model, slot);
    }
}

void MoveImageSlotToMargins(PageDocument& doc, const RunState& run, CanvasModel& model, int slot)
{
    // item refers into the slot, so after the move it already holds the new Left and Top.
    const ImageItem& item = doc.ImageItems[slot];
    if (MoveOntoMargins(doc, doc.ImageItems[slot])) {
        const int scale = CanvasScale(run);
        MoveItem(model, model.ImgImage[slot], ToCanvas(item.Left, scale),
                 ToCanvas(item.Top, scale));
    }
}

// The marker goes back onto the selection, which may have moved.
void PlaceFocusMarkerOnSelection(const PageDocument& doc, const RunState& run, CanvasModel& model)
{
    // When PageHasItems is false, the marker is left where it is.
    if (!PageHasItems(doc)) {
        return;
    }
    // The text slot counts only when TextActive is kTrue; any other value selects the image slot.
    if (run.TextActive == kTrue && IsSlotIndex(run.TxtIndex)) {
        PlaceFocusMarker(model, model.ImgText[run.TxtIndex]);
    } else if (run.TextActive != kTrue && IsSlotIndex(run.ImgIndex)) {
        PlaceFocusMarker(model, model.ImgImage[run.ImgIndex]);
    }
}

}  // namespace

int GridOptionFor(std::int16_t gridSize)
{
    return OptionFor(kGridOptionSizes, gridSize);
}

int SnapOptionFor(std::int16_t snapSize)
{
    return OptionFor(kSnapOptionSizes, snapSize);
}

std::optional<int> PageSetupNumber(const QString& field)
{
    // Text longer than four characters is refused before it is parsed, so the value stays at most
    // 9999 and can't overflow.
    if (field.isEmpty() || field.size() > kMaxDigits) {
        return std::nullopt;
    }
    int value = 0;
    for (const QChar c : field) {
        if (c < u'0' || c > u'9') {
            return std::nullopt;
        }
        // Leading zeros are allowed: "0250" gives 250.
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

std::optional<Message> PageSizeRangeMessage(const PageSetupFields& fields)
{
    const QString breaks = u"\r\n\r\n"_s;
    QString text;
    // Each failing check adds its own text; the width and height texts end with a blank line, and
    // the margin text does not.
    if (!InRange(PageSetupNumber(fields.Width), kMinPageSide, kMaxPageWidth)) {
        text += u"Width must be between 250 and 1200 pixels"_s + breaks;
    }
    if (!InRange(PageSetupNumber(fields.Height), kMinPageSide, kMaxPageHeight)) {
        text += u"Height must be between 250 and 5000 pixels"_s + breaks;
    }
    if (!InRange(PageSetupNumber(fields.MarginLeft), 0, kMaxMargin) ||
        !InRange(PageSetupNumber(fields.MarginTop), 0, kMaxMargin)) {
        text += u"Margins must be between 0 and 200 pixels"_s;
    }
    if (text.isEmpty()) {
        return std::nullopt;
    }
    return Message{u"Page size out of range"_s, text};
}

PageGeometry CheckedPageGeometry(const PageSetupFields& fields)
{
    // value_or(0) only matters when the checks were skipped; after them, every field holds a
    // number.
    return {PageSetupNumber(fields.Width).value_or(0), PageSetupNumber(fields.Height).value_or(0),
            PageSetupNumber(fields.MarginTop).value_or(0),
            PageSetupNumber(fields.MarginLeft).value_or(0)};
}

PageSize CurrentPageSize(const PageDocument& doc)
{
    // nearbyint rounds halves to even in the default rounding mode.
    return {doc.PageWidth, static_cast<int>(std::nearbyint(doc.PageHeight))};
}

bool PageReductionRefused(const PageDocument& doc, PageSize before, const PageGeometry& typed)
{
    // Growing in one direction while shrinking in the other is still refused; without placed
    // boxes, any size is taken.
    return PageHasPlacedBoxes(doc) && (typed.Width < before.Width || typed.Height < before.Height);
}

Message PageReductionMessage()
{
    return {u"Reduction in page size prohibited "_s,
            u"Page size cannot be reduced because at least one item has already been placed"_s};
}

QString WebImagePathFrom(const QString& typed)
{
    return OnlySpaces(typed) ? QString() : typed;
}

QString PageTitleFrom(const QString& typed)
{
    // An empty title falls back to kProgramTitle, unlike an empty image path, which stays empty.
    return typed.isEmpty() || OnlySpaces(typed) ? kProgramTitle : typed;
}

void ApplyPageGeometry(PageDocument& doc, const RunState& run, CanvasModel& model,
                       const PageGeometry& geometry)
{
    doc.PageHeight = static_cast<float>(geometry.Height);
    doc.PageWidth = static_cast<std::int16_t>(geometry.Width);
    ApplyPageSize(doc, run, model);
    doc.MarginLeft = static_cast<std::int16_t>(geometry.MarginLeft);
    doc.MarginTop = static_cast<std::int16_t>(geometry.MarginTop);
    PlaceMarginLines(doc, run, model);
    // Text and image slots share one slot count and are walked together; slots that aren't placed
    // are left untouched.
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (doc.TextItems[slot].Placed) {
            MoveTextSlotToMargins(doc, run, model, slot);
        }
        if (doc.ImageItems[slot].Placed) {
            MoveImageSlotToMargins(doc, run, model, slot);
        }
    }
    // Comes after all the moves, since the selected box may be one that moved.
    PlaceFocusMarkerOnSelection(doc, run, model);
    // A moved focused box takes its border and padding display with it.
    DrawFocusedTextBoxForced(doc, run, model);
}

}  // namespace vellumo
