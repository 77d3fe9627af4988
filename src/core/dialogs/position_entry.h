// Typing a box's geometry in page pixels (FrmTextDim for a text box, FrmImageDim for an image
// box): the captions, the snapping note and the dialog's height, reading the entry fields, the
// checks against the page and its margins, and applying the result to the document and the
// canvas. Values out of range are replaced by safe ones; the caller shows one message for any
// number of replacements.
#pragma once

#include "canvas/canvas_model.h"
#include "model/page_document.h"
#include "model/run_state.h"
#include "model/slots.h"

#include <QString>
#include <QStringView>

namespace vellumo {

constexpr int kDimFieldLength = 4;  // so an entry is a whole number 0..9999

// An entry field's value. A field that holds no number (left empty, or given other
// characters by a paste) counts as beyond every page, so the checks replace it and the
// message shows.
constexpr int kUnreadableEntry = 1000000;
int DimEntryValue(QStringView text);

QString TextDimCaption(const QString& boxName);   // " Position and Size - " + name
QString ImageDimCaption(const QString& boxName);  // " Position - " + name

// The snapping note and where it leaves the dialog's bottom and its button, in twips.
struct DimLayout {
    QString SnapNote;
    int DialogHeightTwips = 0;
    int ButtonTopTwips = 0;
};
DimLayout TextDimLayout(const PageDocument& doc);
DimLayout ImageDimLayout(const PageDocument& doc);

// "Unacceptable entry": some entries were out of range and safe values were put in.
Message UnacceptableEntryMessage();

struct BoxDims {
    int Top = 0;
    int Left = 0;
    int Width = 0;
    int Height = 0;
    friend bool operator==(const BoxDims&, const BoxDims&) = default;
};

struct CheckedDims {
    BoxDims Dims;
    bool Replaced = false;  // at least one check failed
};

// The six checks of a text box, in order: top and left within 10 pixels of the page's bottom
// and right edges (else 0), not before the margins, and the box cut to end at the page edges.
CheckedDims CheckTextBoxDims(const PageDocument& doc, BoxDims entered);
// The same for an image box, except that a box reaching beyond the page's bottom or right
// edge moves up or left instead, since its size is its picture's.
CheckedDims CheckImageBoxPosition(const PageDocument& doc, BoxDims entered);

// Each position dialog edits the slot that was selected when it opened, whatever is selected
// when its entries are applied; the selection keeps the focus marker and the focused display.
// A slot that no longer holds a text box (or an image box) is left alone.

// Text slot `slot` takes the checked values; its hit frame and label follow, and the focus
// marker when the slot is the selection. Height is read only when AutoHeight is off
// (`entered.Height` is ignored otherwise). Returns whether any value was replaced.
bool ApplyTextDims(PageDocument& doc, const RunState& run, CanvasModel& model, int slot,
                   BoxDims entered);
// After the message: snapping of `slot` when SnapSize is set, then the focused display, forced.
void FinishTextDims(PageDocument& doc, const RunState& run, CanvasModel& model, int slot);

// Image slot `slot` takes the checked Top and Left; its box follows, and the focus marker when
// the slot is the selection.
bool ApplyImageDims(PageDocument& doc, const RunState& run, CanvasModel& model, int slot,
                    BoxDims entered);
// After the message: snapping of `slot` when SnapSize is set. Returns whether it snapped (the
// caller then reloads the image dialog, as after any stored geometry).
bool FinishImageDims(PageDocument& doc, const RunState& run, CanvasModel& model, int slot);

// Auto Height of text slot `slot` turned on or off at once: on, the box's height is estimated
// from its text and scrolling is turned off. Returns false for a slot that holds no text box.
bool SetDimAutoHeight(PageDocument& doc, const RunState& run, CanvasModel& model, int slot,
                      bool on);

}  // namespace vellumo
