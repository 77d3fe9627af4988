#include "dialogs/font_choice_slot.h"

#include "canvas/auto_height.h"
#include "canvas/focused_box.h"
#include "canvas/label_style.h"
#include "dialogs/edited_slot.h"
#include "model/page_rules.h"

namespace vellumo {

bool ChooseSlotFontFace(PageDocument& doc, const RunState& run, CanvasModel& model,
                        const QString& face)
{
    TextItem* edited = EditedTextSlot(doc, run);
    if (edited == nullptr) {
        return false;
    }
    TextItem& item = *edited;
    const int slot = run.TxtIndex;
    item.FontFace = face;
    StyleLabel(model, model.LblText[slot], item, run.ZoomFactor);
    // A class has no box on the page, so there is no height to follow its text.
    if (IsTextBox(item) && item.AutoHeight == 1) {
        EstimateAutoHeight(doc, run, model);
    }
    DrawFocusedTextBoxForced(doc, run, model);
    return true;
}

}  // namespace vellumo
