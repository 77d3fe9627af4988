/*
 * Returns the document's text item for the run's TxtIndex, but only while that slot still holds a
 * text box or a text class.
 */
#include "dialogs/edited_slot.h"

#include "canvas/canvas_model.h"
#include "model/page_rules.h"

namespace vellumo {

TextItem* EditedTextSlot(PageDocument& doc, const RunState& run)
{
    if (!IsSlotIndex(run.TxtIndex)) {
        return nullptr;
    }
    TextItem& item = doc.TextItems[run.TxtIndex];
    return IsTextBox(item) || IsTextClass(item) ? &item : nullptr;
}

}  // namespace vellumo
