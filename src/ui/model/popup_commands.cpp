// The canvas opens the box popup menus after a right release over a box.
#include "common/app_context.h"
#include "model/box_commands.h"
#include "model/box_windows.h"
#include "model/frm_popup_image.h"
#include "model/frm_popup_text.h"

namespace vellumo {

void ShowTextPopup(AppContext& app)
{
    const int slot = app.Run.TxtIndex;
    if (!IsSlotIndex(slot)) {
        return;
    }
    auto* popup = new FrmPopupText(app);
    RememberBoxWindow(BoxWindow::PopupText, popup);
    popup->OpenOver(app.Canvas.ImgText[slot]);
}

void ShowImagePopup(AppContext& app)
{
    const int slot = app.Run.ImgIndex;
    if (!IsSlotIndex(slot)) {
        return;
    }
    auto* popup = new FrmPopupImage(app);
    RememberBoxWindow(BoxWindow::PopupImage, popup);
    popup->OpenOver(app.Canvas.ImgImage[slot]);
}

}  // namespace vellumo
