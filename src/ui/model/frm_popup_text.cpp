/*
 * Builds the right-click menu of one text box and runs the chosen entry. The constructor takes the
 * slot from TxtIndex, offers Lock, Unlock and Delete according to the lock state, and offers Paste
 * Properties according to PasteOffered. Choose points TxtIndex back at that slot before it
 * dispatches to the box dialog hook. Delete and Edit Text return without a redraw. Every other
 * entry, and a close without a choice, redraws the focused box and refreshes the canvas through
 * RedrawBox.
 */
#include "model/frm_popup_text.h"

#include "app/popup_menus.h"
#include "canvas/focused_box.h"
#include "common/app_context.h"
#include "model/box_commands.h"
#include "model/box_dialog_hook.h"

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

// Paste Properties is offered as the text box dialog offers it: copied properties are waiting
// and the box is not locked.
bool PasteOffered(const AppContext& app, const TextItem& item)
{
    // Both parts must hold: the paste flag is set and the kClipboardSlot entry of TextItems has a
    // font face. An empty face there keeps the entry grey even with the flag set.
    return app.Run.PasteAvailable != kFalse &&
           !app.Doc.TextItems[kClipboardSlot].FontFace.isEmpty() && item.Locked == kFalse;
}

}  // namespace

FrmPopupText::FrmPopupText(AppContext& app)
    : PopupPanel(app, u"FrmPopupText"_s), slot_(app.Run.TxtIndex),
      copy_(AddEntry(u"LblCopy"_s, u"  Copy Properties"_s)),
      paste_(AddEntry(u"LblPaste"_s, u"  Paste Properties"_s)),
      font_(AddEntry(u"LblFont"_s, u"  Font"_s)), lock_(AddEntry(u"LblLock"_s, u"  Lock"_s)),
      unlock_(AddEntry(u"LblUnlock"_s, u"  Unlock"_s)),
      preview_(AddEntry(u"LblPreview"_s, u"  Box Preview"_s)),
      edit_(AddEntry(u"LblEdit"_s, u"  Edit Text"_s)),
      delete_(AddEntry(u"LblDelete"_s, u"  Delete"_s))
{
    AddEntry(u"LblClose"_s, u"  Close"_s);  // redraws the box, like every entry but two
    const TextItem& item = app.Doc.TextItems[slot_];
    const LockEntries lockEntries = LockEntriesFor(item.Locked);
    lock_->SetOffered(lockEntries.LockEnabled);
    unlock_->SetOffered(lockEntries.UnlockEnabled);
    delete_->SetOffered(lockEntries.DeleteEnabled);
    paste_->SetOffered(PasteOffered(app, item));
}

void FrmPopupText::Choose(PopupEntry* entry)
{
    AppContext& app = App();
    // Set back to the popup's own slot so that every hook below works on this box.
    app.Run.TxtIndex = static_cast<std::int16_t>(slot_);
    TextItem& item = app.Doc.TextItems[slot_];
    // Delete and Edit Text are the only entries that return before RedrawBox.
    if (entry == delete_) {
        ConfirmDeleteText(app);
        return;
    }
    if (entry == edit_) {
        BoxDialogHook(app, BoxDialogEvent::EditBoxText);
        return;
    }
    if (entry == copy_) {
        BoxDialogHook(app, BoxDialogEvent::CopyTextProperties);
    } else if (entry == paste_) {
        BoxDialogHook(app, BoxDialogEvent::PasteTextProperties);
    } else if (entry == font_) {
        BoxDialogHook(app, BoxDialogEvent::OpenFontChooser);
    } else if (entry == lock_ || entry == unlock_) {
        // Lock and Unlock share one branch, and the chosen entry decides the stored value.
        item.Locked = entry == lock_ ? kTrue : kFalse;
        BoxDialogHook(app, BoxDialogEvent::ShowTextLockState);
    } else if (entry == preview_) {
        BoxDialogHook(app, BoxDialogEvent::OpenTextBoxPreview);
    }
    // Reached for Copy Properties, Paste Properties, Font, Lock, Unlock, Box Preview and Close
    // alike.
    RedrawBox();
}

void FrmPopupText::ClosedWithoutChoice()
{
    RedrawBox();
}

// Draws whichever box TxtIndex names. After Choose that is this popup's slot, while
// ClosedWithoutChoice uses TxtIndex as it stands.
void FrmPopupText::RedrawBox()
{
    AppContext& app = App();
    DrawFocusedTextBoxForced(app.Doc, app.Run, app.Canvas);
    RefreshCanvas(app);
}

}  // namespace vellumo
