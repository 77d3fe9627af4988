// The "&Name" buttons of the property dialogs open the naming windows.
#include "canvas/canvas_model.h"
#include "common/app_context.h"
#include "model/box_commands.h"
#include "model/box_windows.h"
#include "model/frm_name.h"
#include "model/frm_name_image.h"

namespace vellumo {
namespace {

// Both naming windows open at 600, 600 twips, in the same place for text slots and image slots.
constexpr int kNameWindowTwips = 600;

}  // namespace

void RenameTextSlot(AppContext& app)
{
    const int slot = app.Run.TxtIndex;
    // An out-of-range TxtIndex opens nothing, because NameWindow indexes the slot without a check.
    if (!IsSlotIndex(slot)) {
        return;
    }
    auto* window = new FrmName(app, slot);
    // Registered under BoxWindow::Name so that it can be closed as a box window.
    RememberBoxWindow(BoxWindow::Name, window);
    window->OpenAt(kNameWindowTwips, kNameWindowTwips);
}

void RenameImageSlot(AppContext& app)
{
    const int slot = app.Run.ImgIndex;
    // Same guard for ImgIndex before the image naming window is built.
    if (!IsSlotIndex(slot)) {
        return;
    }
    auto* window = new FrmNameImage(app, slot);
    RememberBoxWindow(BoxWindow::NameImage, window);
    window->OpenAt(kNameWindowTwips, kNameWindowTwips);
}

}  // namespace vellumo
