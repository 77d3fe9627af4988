/*
 * Copies one text slot's style onto its canvas label so the canvas matches the dialog. Each Show
 * function looks up the slot's item and label through LabelOf, sets one aspect of the label, and
 * marks the label for repainting. An index outside the slots leaves the canvas untouched.
 * ShowLabelStyle runs all six functions in turn, and each does its own lookup.
 */
#include "dialogs/text_properties_canvas.h"

#include "canvas/canvas_items.h"
#include "canvas/label_style.h"
#include "dialogs/text_properties.h"
#include "dialogs/text_properties_texts.h"

namespace vellumo {
namespace {

// The label of TxtIndex with its slot; none for an index outside the slots.
struct SlotLabel {
    // Both pointers come from the same TxtIndex, or both are null.
    const TextItem* Item = nullptr;
    CanvasLabel* Label = nullptr;
    // Only Label is tested, since LabelOf sets both fields or neither.
    explicit operator bool() const { return Label != nullptr; }
};

SlotLabel LabelOf(const PageDocument& doc, const RunState& run, CanvasModel& model)
{
    // Both TextItems and LblText are indexed with TxtIndex, so the range check must come before
    // either is read.
    if (!IsSlotIndex(run.TxtIndex)) {
        return {};
    }
    return {&doc.TextItems[run.TxtIndex], &model.LblText[run.TxtIndex]};
}

}  // namespace

double DialogLabelPointSize(std::int16_t fontSize, float zoomFactor)
{
    // The unset marker maps to the same 12 points the font sample uses. For example, FontSize 10
    // at zoom 1.5 gives 15.0, and an unset size at zoom 2 gives 24.0.
    const double points = fontSize == kFontSizeUnset ? kUnsetSamplePoints : fontSize;
    return points * static_cast<double>(zoomFactor);
}

void ShowLabelFontSize(const PageDocument& doc, const RunState& run, CanvasModel& model)
{
    if (const SlotLabel slot = LabelOf(doc, run, model)) {
        // The size goes through SetLabelPointSize instead of being written to the label and then
        // marked damaged.
        SetLabelPointSize(model, *slot.Label,
                          DialogLabelPointSize(slot.Item->FontSize, run.ZoomFactor));
    }
}

void ShowLabelFontStyle(const PageDocument& doc, const RunState& run, CanvasModel& model)
{
    if (const SlotLabel slot = LabelOf(doc, run, model)) {
        slot.Label->Bold = slot.Item->Bold != kFalse;
        slot.Label->Italic = slot.Item->Italic != kFalse;
        MarkItemDamaged(model, *slot.Label);
    }
}

void ShowLabelFace(const PageDocument& doc, const RunState& run, CanvasModel& model)
{
    if (const SlotLabel slot = LabelOf(doc, run, model)) {
        slot.Label->FontFace = slot.Item->FontFace;
        MarkItemDamaged(model, *slot.Label);
    }
}

void ShowLabelAlignment(const PageDocument& doc, const RunState& run, CanvasModel& model)
{
    if (const SlotLabel slot = LabelOf(doc, run, model)) {
        slot.Label->Align = LabelAlignFor(slot.Item->TextAlign);
        MarkItemDamaged(model, *slot.Label);
    }
}

void ShowLabelForeColor(const PageDocument& doc, const RunState& run, CanvasModel& model)
{
    if (const SlotLabel slot = LabelOf(doc, run, model)) {
        slot.Label->ForeColor = slot.Item->FontColor;
        MarkItemDamaged(model, *slot.Label);
    }
}

void ShowLabelBackground(const PageDocument& doc, const RunState& run, CanvasModel& model)
{
    if (const SlotLabel slot = LabelOf(doc, run, model)) {
        // Filled is true only when Transparent equals kFalse, so any other value counts as
        // transparent.
        slot.Label->Filled = slot.Item->Transparent == kFalse;
        // A transparent box keeps its previous Fill, which is left unused while Filled is false.
        if (slot.Label->Filled) {
            slot.Label->Fill = slot.Item->BackColor;
        }
        MarkItemDamaged(model, *slot.Label);
    }
}

void ShowLabelStyle(const PageDocument& doc, const RunState& run, CanvasModel& model)
{
    ShowLabelAlignment(doc, run, model);
    ShowLabelFace(doc, run, model);
    ShowLabelFontStyle(doc, run, model);
    ShowLabelFontSize(doc, run, model);
    ShowLabelForeColor(doc, run, model);
    ShowLabelBackground(doc, run, model);
}

}  // namespace vellumo
