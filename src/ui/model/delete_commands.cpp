/*
 * Decides whether a text or image slot may be deleted, opens the confirmation for it, and carries
 * out the deletion once Yes is clicked. Deletability is checked both when asking and when
 * deleting, so a box that is locked while the question is open stays. Each confirmation is
 * remembered as a box window, so opening a second one closes the first.
 */
#include "canvas/box_creation.h"
#include "canvas/canvas_keys.h"
#include "common/app_context.h"
#include "model/box_commands.h"
#include "model/box_deletion.h"
#include "model/box_dialog_hook.h"
#include "model/box_windows.h"
#include "model/frm_image_delete.h"
#include "model/frm_image_list.h"
#include "model/page_rules.h"
#include "model/slots.h"

namespace vellumo {
namespace {

// Both confirmations open 400 twips from the top and 400 from the left.
constexpr int kConfirmTwips = 400;

}  // namespace

bool TextSlotDeletable(const AppContext& app, int slot)
{
    // The index is checked before either array is read.
    if (!IsSlotIndex(slot)) {
        return false;
    }
    const TextItem& item = app.Doc.TextItems[slot];
    // A text class may be deleted even if it is locked. A text box may be deleted only while
    // Locked is kFalse, and a slot that is neither is never deletable.
    return IsTextClass(item) || (IsTextBox(item) && item.Locked == kFalse);
}

bool ImageSlotDeletable(const AppContext& app, int slot)
{
    if (!IsSlotIndex(slot)) {
        return false;
    }
    const ImageItem& item = app.Doc.ImageItems[slot];
    return item.Placed && item.Locked == kFalse;
}

void OpenDeleteBox(AppContext& app, int slot, const FrmDeleteBox::Wording& wording)
{
    auto* window = new FrmDeleteBox(app, slot, wording);
    RememberBoxWindow(BoxWindow::DeleteBox, window);
    window->OpenAt(kConfirmTwips, kConfirmTwips);
}

void OpenImageDelete(AppContext& app, int slot)
{
    auto* window = new FrmImageDelete(app, slot);
    RememberBoxWindow(BoxWindow::ImageDelete, window);
    window->OpenAt(kConfirmTwips, kConfirmTwips);
}

void ConfirmDeleteText(AppContext& app)
{
    // A slot that may not be deleted opens nothing and shows no message.
    if (TextSlotDeletable(app, app.Run.TxtIndex)) {
        OpenDeleteBox(app, app.Run.TxtIndex, FrmDeleteBox::OwnWording());
    }
}

void ConfirmDeleteImage(AppContext& app)
{
    if (ImageSlotDeletable(app, app.Run.ImgIndex)) {
        OpenImageDelete(app, app.Run.ImgIndex);
    }
}

// The slot is the one the question was asked about, even when another box was chosen on the
// canvas meanwhile; a box locked meanwhile stays.
void DeleteTextSlotNow(AppContext& app, int slot)
{
    if (!TextSlotDeletable(app, slot)) {
        return;
    }
    // The text list closes rather than being refilled. The canvas slot is parked before the
    // document slot is emptied.
    CloseBoxWindow(BoxWindow::TextList);
    ParkDeletedTextSlot(app.Canvas, slot);
    DeleteTextSlot(app.Doc, slot);
    RestartTabWalk(app.Canvas);
    BoxDialogHook(app, BoxDialogEvent::CloseTextDialog);
    RefreshCanvas(app);
}

void DeleteImageSlotNow(AppContext& app, int slot)
{
    if (!ImageSlotDeletable(app, slot)) {
        return;
    }
    ParkDeletedImageSlot(app.Canvas, slot);
    // The image dialog is told before the document slot is emptied.
    BoxDialogHook(app, BoxDialogEvent::ImageSlotDeleted);
    DeleteImageSlot(app.Doc, app.Run, slot);
    RestartTabWalk(app.Canvas);
    if (auto* list = FindBoxWindowAs<FrmImageList>(BoxWindow::ImageList)) {
        // DeleteImageSlot is handed Run before ImageBoxesExist is read here. The list is refilled
        // while image boxes remain and closes once none do.
        if (app.Run.ImageBoxesExist != kFalse) {
            list->Refill();
        } else {
            list->CloseWindow();
        }
    }
    BoxDialogHook(app, BoxDialogEvent::CloseImageDialog);
    RefreshCanvas(app);
}

}  // namespace vellumo
