/*
 * Lists either the text boxes or the text classes of the document and acts on the chosen one.
 * TextEntries gathers the matching slots with their names. The constructor hands them to
 * ListWindow for sorting and records whether there are any. EditSelected and DeleteSelected turn
 * the selected entry back into its slot, and both write TxtIndex first so that the dialog hooks
 * and the deletion see that slot.
 */
#include "model/frm_text_class_list.h"

#include "canvas/canvas_items.h"
#include "canvas/canvas_layout.h"
#include "common/app_context.h"
#include "model/box_deletion.h"
#include "model/box_dialog_hook.h"
#include "model/page_rules.h"

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

std::vector<SlotEntry> TextEntries(const PageDocument& doc, bool showBoxes)
{
    std::vector<SlotEntry> entries;
    for (int i = 0; i < kSlotCount; ++i) {
        const TextItem& item = doc.TextItems[i];
        // showBoxes picks the test: text boxes when true, text classes when false. Each name
        // carries its slot index with it.
        if (showBoxes ? IsTextBox(item) : IsTextClass(item)) {
            entries.push_back({item.Name, i});
        }
    }
    return entries;
}

}  // namespace

FrmTextClassList::FrmTextClassList(AppContext& app, bool showBoxes)
    : ListWindow(app, {u"FrmTextClassList"_s, u"LstClass"_s})
{
    setWindowTitle(showBoxes ? u" Text Boxes"_s : u" Text Classes"_s);
    std::vector<SlotEntry> entries = TextEntries(app.Doc, showBoxes);
    // Read before the move empties entries. ShowTextList checks it to decide whether to edit the
    // first entry.
    hasEntries_ = !entries.empty();
    ShowEntries(std::move(entries));
}

void FrmTextClassList::EditSelected()
{
    const std::optional<int> slot = Selected();
    // With nothing selected, or a slot out of range, all state stays unchanged.
    if (!slot || !IsSlotIndex(*slot)) {
        return;
    }
    AppContext& app = App();
    app.Run.TxtIndex = static_cast<std::int16_t>(*slot);
    const TextItem& item = app.Doc.TextItems[*slot];
    // Only a box, not a class, gets the focus marker, TextActive, and a Delete button that follows
    // its lock.
    if (!IsTextClass(item)) {
        SelectWithFocusMarker(app.Canvas, TopLeftOf(app.Canvas.ImgText[*slot]), kTextFocusColor);
        app.Run.TextActive = kTrue;
        EnableDelete(item.Locked == kFalse);
        BoxDialogHook(app, BoxDialogEvent::CloseBorderStyleChooser);
    }
    // Sent for both kinds, after any box-only steps above.
    BoxDialogHook(app, BoxDialogEvent::TextSlotChosen);
    RefreshCanvas(app);
}

void FrmTextClassList::DeleteSelected()
{
    const std::optional<int> slot = Selected();
    if (!slot || !IsSlotIndex(*slot)) {
        return;
    }
    AppContext& app = App();
    app.Run.TxtIndex = static_cast<std::int16_t>(*slot);
    if (!TextSlotDeletable(app, *slot)) {
        return;  // a locked box
    }
    // The two branches differ only in the wording of the confirmation.
    if (IsTextClass(app.Doc.TextItems[*slot])) {
        OpenDeleteBox(app, *slot,
                      {u"Delete Text Class"_s, u"Do you wish to delete this text class?"_s});
    } else {
        OpenDeleteBox(app, *slot,
                      {u"Delete Text Box"_s, u"Do you wish to delete this text box?"_s});
    }
}

}  // namespace vellumo
