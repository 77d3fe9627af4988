/*
 * Writes the chosen style into the slot that EditedTextSlot returns, then redraws that slot's
 * focused box.
 */
#include "dialogs/border_style_slot.h"

#include "canvas/focused_box.h"
#include "dialogs/edited_slot.h"

namespace vellumo {

bool ChooseSlotBorderStyle(PageDocument& doc, const RunState& run, CanvasModel& model,
                           const QString& style)
{
    TextItem* item = EditedTextSlot(doc, run);
    if (item == nullptr) {
        return false;
    }
    item->BorderStyle = style;
    // The redraw comes after the assignment so that it shows the new style.
    DrawFocusedTextBoxForced(doc, run, model);
    return true;
}

}  // namespace vellumo
