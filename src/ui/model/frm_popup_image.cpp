/*
 * Builds the right-click menu of one image box and runs the chosen entry. The constructor takes
 * the box's slot from ImgIndex and offers Lock, Unlock and Delete according to the box's lock
 * state. The panel calls Choose after it has closed. Choose points ImgIndex back at that slot,
 * acts on the entry, and refreshes the canvas for every entry, Close included.
 */
#include "model/frm_popup_image.h"

#include "app/popup_menus.h"
#include "common/app_context.h"
#include "model/box_commands.h"
#include "model/box_dialog_hook.h"

using namespace Qt::Literals::StringLiterals;

namespace vellumo {

FrmPopupImage::FrmPopupImage(AppContext& app)
    : PopupPanel(app, u"FrmPopupImage"_s), slot_(app.Run.ImgIndex),
      lock_(AddEntry(u"LblLock"_s, u"  Lock"_s)), unlock_(AddEntry(u"LblUnlock"_s, u"  Unlock"_s)),
      preview_(AddEntry(u"LblPreview"_s, u"  Box Preview"_s)),
      delete_(AddEntry(u"LblDelete"_s, u"  Delete"_s))
{
    AddEntry(u"LblClose"_s, u"  Close"_s);  // closes the popup and nothing more
    const LockEntries lockEntries = LockEntriesFor(app.Doc.ImageItems[slot_].Locked);
    lock_->SetOffered(lockEntries.LockEnabled);
    unlock_->SetOffered(lockEntries.UnlockEnabled);
    delete_->SetOffered(lockEntries.DeleteEnabled);
}

void FrmPopupImage::Choose(PopupEntry* entry)
{
    AppContext& app = App();
    // ImgIndex is set back to the captured slot so that the hooks and ConfirmDeleteImage below act
    // on the box this popup was opened for, whatever ImgIndex holds now.
    app.Run.ImgIndex = static_cast<std::int16_t>(slot_);
    if (entry == lock_ || entry == unlock_) {
        // Lock and Unlock share one branch, and the chosen entry alone decides the new value.
        app.Doc.ImageItems[slot_].Locked = entry == lock_ ? kTrue : kFalse;
        BoxDialogHook(app, BoxDialogEvent::ShowImageLockState);
    } else if (entry == preview_) {
        BoxDialogHook(app, BoxDialogEvent::OpenImageBoxPreview);
    } else if (entry == delete_) {
        ConfirmDeleteImage(app);
    }
    RefreshCanvas(app);
}

}  // namespace vellumo
