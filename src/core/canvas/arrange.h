// The Arrange commands on several selected boxes: align to the key box, distribute with equal
// gaps, give the key box's size, duplicate, and the stacking order. They work on the page
// document in page pixels; the caller shows the result on the canvas. Locked boxes and text
// classes never move or change size, and no changed box ends outside the page or its margins.
#pragma once

#include "canvas/canvas_model.h"
#include "model/page_document.h"
#include "model/run_state.h"

#include <QString>

#include <span>
#include <vector>

namespace vellumo {

enum class ArrangeCommand : std::uint8_t {
    AlignLeft,
    AlignRight,
    AlignTop,
    AlignBottom,
    AlignCentres,
    AlignMiddles,
    DistributeHorizontally,
    DistributeVertically,
    SameWidth,
    SameHeight,
    SameSize,
    Duplicate,
    BringToFront,
    SendToBack,
};

// One entry of the Arrange menu: its control name, caption, how many selected boxes it needs
// and whether a separator stands before it.
struct ArrangeEntry {
    ArrangeCommand Command;
    QString Name;
    QString Caption;
    int MinimumBoxes = 1;
    bool SeparatorBefore = false;
};
std::span<const ArrangeEntry> ArrangeEntries();
const ArrangeEntry& ArrangeEntryFor(ArrangeCommand command);

// The name of the undo step: the caption without its mnemonic ("Align Left").
QString ArrangeStepName(ArrangeCommand command);

// Applies an align, distribute, size or order command to `boxes`, the key box first. Returns
// the boxes whose values changed. Duplicate is DuplicateBoxes.
std::vector<BoxRef> ArrangeBoxes(PageDocument& doc, const std::vector<BoxRef>& boxes,
                                 ArrangeCommand command);

// Duplicate: a copy of each box in the first free slot of its kind, 10 pixels down and right
// (held inside the page), with the same properties and story and the slot's own default name.
// When the free slots can't take every copy nothing is copied and `Refused` names the kind.
struct DuplicateResult {
    enum class Refusal { None, TextLimit, ImageLimit };
    Refusal Refused = Refusal::None;
    std::vector<BoxRef> Copies;  // in the order of `boxes`
};
DuplicateResult DuplicateBoxes(PageDocument& doc, RunState& run, const std::vector<BoxRef>& boxes);

// The question asked once before the selected boxes are deleted.
QString DeleteSelectionQuestion(int count);

}  // namespace vellumo
