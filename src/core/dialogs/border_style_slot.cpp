#include "dialogs/border_style_slot.h"

#include "canvas/focused_box.h"
#include "model/page_rules.h"

namespace vellumo {

bool ChooseSlotBorderStyle(PageDocument& doc, const RunState& run, CanvasModel& model,
                           const QString& style)
{
    const int slot = run.TxtIndex;
    if (!IsSlotIndex(slot)) {
        return false;
    }
    TextItem& item = doc.TextItems[slot];
    if (!IsTextBox(item) && !IsTextClass(item)) {
        return false;
    }
    item.BorderStyle = style;
    DrawFocusedTextBoxForced(doc, run, model);
    return true;
}

}  // namespace vellumo
