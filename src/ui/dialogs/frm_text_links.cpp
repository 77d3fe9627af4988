// How the canvas, the box windows and the other dialogs reach FrmText.
#include "common/app_context.h"
#include "common/tool_windows.h"
#include "dialogs/dialog_links.h"
#include "dialogs/frm_text.h"

#include <QMdiSubWindow>

namespace vellumo {
namespace {

// Normal window state, at 400, 400 twips, in front.
void PlaceTextDialog(AppContext& app, FrmText& dialog)
{
    if (QMdiSubWindow* frame = ToolWindowFrame(dialog)) {
        frame->showNormal();
    }
    ShowToolWindow(app, &dialog, kTextDialogTwips, kTextDialogTwips);
    dialog.BringToFrontWithFocus();
}

}  // namespace

void CarryOutTextDialogFollowUps(AppContext& app, const CanvasFollowUp& followUp)
{
    if (!followUp.OpenTextDialog && !followUp.LoadTextDialog && !followUp.PlaceTextDialog) {
        return;
    }
    // A press or release on a text box brings the dialog in front with the keys; a key on the
    // page view only refreshes it and keeps the page's keys.
    const bool byMouse = followUp.OpenTextDialog || followUp.PlaceTextDialog;
    FrmText& dialog = OpenTextDialog(app, byMouse ? Activation::Activate : Activation::KeepFocus);
    if (followUp.PlaceTextDialog) {
        PlaceTextDialog(app, dialog);
    }
    if (followUp.OpenTextDialog) {
        dialog.ShowCaption();
        dialog.ShowLockState();
    }
    if (followUp.LoadTextDialog) {
        dialog.Load();
    }
}

void TextDialogEvent(AppContext& app, BoxDialogEvent event)
{
    if (event == BoxDialogEvent::ShowTextDialog) {
        PlaceTextDialog(app, OpenTextDialog(app, Activation::Activate));
        return;
    }
    if (event == BoxDialogEvent::TextSlotCreated || event == BoxDialogEvent::TextSlotChosen) {
        LoadTextDialog(app);
        return;
    }
    if (event == BoxDialogEvent::CloseTextDialog) {
        // After a deletion: a position dialog of the deleted box has nothing left to edit.
        ClosePositionDialogsOfFreedSlots(app);
    }
    FrmText* dialog = FindToolWindow<FrmText>(app);
    if (dialog == nullptr) {
        return;
    }
    switch (event) {
    case BoxDialogEvent::TextSlotRenamed:
        dialog->ShowCaption();
        break;
    case BoxDialogEvent::CloseTextDialog:
        dialog->CloseWindow();
        break;
    case BoxDialogEvent::ShowTextLockState:
        // After the popup's Lock or Unlock: the frame, and Paste Properties on an unlocked box.
        dialog->ShowLockState();
        dialog->OfferPaste();
        break;
    case BoxDialogEvent::NamingClosed:
        dialog->EnablePositionArea();
        break;
    default:
        break;
    }
}

void LoadTextDialog(AppContext& app)
{
    OpenTextDialog(app, Activation::KeepFocus).Load();
}

}  // namespace vellumo
