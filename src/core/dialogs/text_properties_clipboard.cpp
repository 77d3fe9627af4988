/*
 * Runs the property clipboard for text boxes, which lives in the reserved slot kClipboardSlot of
 * TextItems. Copying writes the selected box's clipboard fields into that slot and sets
 * PasteAvailable. Pasting first checks the selection, the clipboard and the lock, and only then
 * writes anything. It copies the fields back, derives the letter-spacing texts again and fits the
 * geometry to the page. PastePropertiesFromClipboard then makes the label and hit frame on the
 * canvas match, showing the box offset by kPasteOffsetTwips from its stored place.
 */
#include "dialogs/text_properties_clipboard.h"

#include "canvas/canvas_items.h"
#include "canvas/canvas_layout.h"
#include "canvas/canvas_scale.h"
#include "canvas/canvas_stacking.h"
#include "canvas/focused_box.h"
#include "dialogs/text_properties_canvas.h"
#include "dialogs/text_properties_texts.h"
#include "model/page_rules.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vellumo {
namespace {

// A pasted box whose width or height is 0 gets the size of a new box.
constexpr int kPastedSizeForZero = 150;

// Rounds to the nearest whole number with nearbyint, clamps the result into the range of Int, and
// maps NaN to 0. For example, 40000.4 into std::int16_t gives 32767.
template <typename Int> Int RoundedInto(double value)
{
    const double rounded = std::nearbyint(value);
    const double low = std::numeric_limits<Int>::min();
    const double high = std::numeric_limits<Int>::max();
    return static_cast<Int>(std::isnan(rounded) ? 0 : std::clamp(rounded, low, high));
}

// Pasted geometry comes from another box on a page that may have shrunk since the copy.
void FitPastedGeometry(const PageDocument& doc, TextItem& item)
{
    // Zero sizes are replaced before the edge checks, so those checks use the 150.
    if (item.Height == 0) {
        item.Height = kPastedSizeForZero;
    }
    if (item.Width == 0) {
        item.Width = kPastedSizeForZero;
    }
    const double top = item.Top;
    const double height = item.Height;
    // A box larger than the page stops at its top or left edge rather than going off it.
    if (top + height > static_cast<double>(doc.PageHeight)) {
        // For example, with PageHeight 1000, Top 900 and Height 200, the sum is 1100, so Top
        // becomes 1000 - 200 - 33 = 767. A Height of 1200 would give a negative value, which is
        // held at 0.
        item.Top = RoundedInto<std::int32_t>(
            std::max(static_cast<double>(doc.PageHeight) - height - kPasteEdgeGap, 0.0));
    }
    // Left and Width are widened to int so their sum cannot overflow the 16-bit fields. For
    // example, PageWidth 800, Left 700 and Width 150 give Left 617.
    const int left = item.Left;
    const int width = item.Width;
    if (left + width > doc.PageWidth) {
        item.Left = RoundedInto<std::int16_t>(std::max(doc.PageWidth - width - kPasteEdgeGap, 0));
    }
}

bool IsSelectedTextBox(const PageDocument& doc, const RunState& run)
{
    return IsSlotIndex(run.TxtIndex) && IsTextBox(doc.TextItems[run.TxtIndex]);
}

}  // namespace

// Each field is assigned one by one. Every field not listed here keeps its value in `to`.
void CopyClipboardFields(const TextItem& from, TextItem& to)
{
    to.BorderStyle = from.BorderStyle;
    to.Top = from.Top;
    to.Left = from.Left;
    to.Height = from.Height;
    to.Width = from.Width;
    to.FontSize = from.FontSize;
    to.FontFace = from.FontFace;
    to.Bold = from.Bold;
    to.Italic = from.Italic;
    to.LetterSpacing = from.LetterSpacing;
    to.LineSpacing = from.LineSpacing;
    to.FontColor = from.FontColor;
    to.TextAlign = from.TextAlign;
    to.BorderWidth = from.BorderWidth;
    to.BorderSidesApart = from.BorderSidesApart;
    to.BorderTop = from.BorderTop;
    to.BorderLeft = from.BorderLeft;
    to.BorderRight = from.BorderRight;
    to.BorderBottom = from.BorderBottom;
    to.BorderColor = from.BorderColor;
    to.Padding = from.Padding;
    to.PaddingSidesApart = from.PaddingSidesApart;
    to.PaddingTop = from.PaddingTop;
    to.PaddingLeft = from.PaddingLeft;
    to.PaddingRight = from.PaddingRight;
    to.PaddingBottom = from.PaddingBottom;
    to.Transparent = from.Transparent;
    to.BackColor = from.BackColor;
    to.ScrollOverflow = from.ScrollOverflow;
    to.Order = from.Order;
}

bool ClipboardHoldsProperties(const PageDocument& doc, const RunState& run)
{
    // Both conditions must hold: the flag, and a non-empty face in the clipboard slot.
    return run.PasteAvailable == kTrue && !doc.TextItems[kClipboardSlot].FontFace.isEmpty();
}

bool PasteOffered(const PageDocument& doc, const RunState& run, const TextItem& item)
{
    return ClipboardHoldsProperties(doc, run) && item.Locked == kFalse;
}

void CopyPropertiesToClipboard(PageDocument& doc, RunState& run)
{
    if (!IsSelectedTextBox(doc, run)) {
        return;
    }
    CopyClipboardFields(doc.TextItems[run.TxtIndex], doc.TextItems[kClipboardSlot]);
    // The flag comes from the face just copied, so copying a box that has no face turns paste off.
    run.PasteAvailable = doc.TextItems[kClipboardSlot].FontFace.isEmpty() ? kFalse : kTrue;
}

bool PasteClipboardFields(PageDocument& doc, const RunState& run)
{
    // All refusals happen before any write, so a false return leaves the document unchanged.
    if (!IsSelectedTextBox(doc, run) || !ClipboardHoldsProperties(doc, run)) {
        return false;
    }
    TextItem& item = doc.TextItems[run.TxtIndex];
    if (item.Locked != kFalse) {
        return false;
    }
    // CopyClipboardFields does not carry the letter-spacing texts, so they are rebuilt from the
    // pasted LetterSpacing in the user's number locale. The geometry is fitted after the copy
    // because the copy overwrites Top, Left, Height and Width.
    CopyClipboardFields(doc.TextItems[kClipboardSlot], item);
    DeriveLetterSpacingTexts(item, run.NumberLocale);
    FitPastedGeometry(doc, item);
    return true;
}

TwipRect PastedHitFrameRect(const TextItem& item, int twipsPerPixel)
{
    TwipRect rect = CanvasRectOf(item, twipsPerPixel);
    // For example, a rectangle whose Left and Top are 1500 twips is shown at 1800.
    rect.Left += kPasteOffsetTwips;
    rect.Top += kPasteOffsetTwips;
    return rect;
}

bool PastePropertiesFromClipboard(PageDocument& doc, const RunState& run, CanvasModel& model)
{
    // Everything on the canvas below is skipped when the document part refused, so the canvas and
    // the document stay in step.
    if (!PasteClipboardFields(doc, run)) {
        return false;
    }
    const int slot = run.TxtIndex;
    ShowLabelStyle(doc, run, model);
    // The stored Top and Left stay as pasted; the box takes the hit frame's place when it is
    // next released on the canvas.
    CanvasHitFrame& frame = model.ImgText[slot];
    // The hit frame goes to the offset rectangle first; the label, focus marker and front order
    // then follow that frame.
    SetItemRect(model, frame, PastedHitFrameRect(doc.TextItems[slot], CanvasScale(run)));
    LabelToHitFrame(model, slot);
    PlaceFocusMarker(model, frame);
    BringToFront(model, frame);
    DrawFocusedTextBoxForced(doc, run, model);
    return true;
}

}  // namespace vellumo
