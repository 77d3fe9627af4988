// The List entries of the "T&ext Box", "Text &Class" and "&Image Box " menus.
#include "canvas/canvas_items.h"
#include "common/app_context.h"
#include "model/box_commands.h"
#include "model/box_dialog_hook.h"
#include "model/box_windows.h"
#include "model/frm_image_list.h"
#include "model/frm_text_class_list.h"

namespace vellumo {
namespace {

// Beside the property dialogs, which open at 400, 400, so that both stay in sight.
constexpr int kListTop = 400;
constexpr int kListLeft = 8400;

}  // namespace

void ShowTextList(AppContext& app, bool showBoxes)
{
    CloseBoxWindow(BoxWindow::TextList);
    CloseBoxWindow(BoxWindow::ImageList);
    BoxDialogHook(app, BoxDialogEvent::CloseBoxPreview);
    BoxDialogHook(app, BoxDialogEvent::CloseImageDialog);
    app.Run.ListShowsTextBoxes = showBoxes ? kTrue : kFalse;
    ParkItem(app.Canvas, app.Canvas.ShpFocus);

    auto* list = new FrmTextClassList(app, showBoxes);
    RememberBoxWindow(BoxWindow::TextList, list);
    list->OpenAt(kListTop, kListLeft);
    BoxDialogHook(app, BoxDialogEvent::CloseClassChoice);
    if (list->HasEntries()) {
        // The first entry is current, but the list stays alone on screen.
        list->EditSelected();
        BoxDialogHook(app, BoxDialogEvent::CloseTextDialog);
    }
    RefreshCanvas(app);
}

void ShowImageList(AppContext& app)
{
    CloseBoxWindow(BoxWindow::ImageList);
    CloseBoxWindow(BoxWindow::TextList);
    BoxDialogHook(app, BoxDialogEvent::CloseTextDialog);
    BoxDialogHook(app, BoxDialogEvent::CloseBoxPreview);
    app.Run.ImageListOpen = kTrue;
    ParkItem(app.Canvas, app.Canvas.ShpFocus);

    auto* list = new FrmImageList(app);
    RememberBoxWindow(BoxWindow::ImageList, list);
    list->OpenAt(kListTop, kListLeft);
    RefreshCanvas(app);
}

}  // namespace vellumo
