// New text box, new text class, new image box.
#include "canvas/box_creation.h"
#include "canvas/focused_box.h"
#include "common/app_context.h"
#include "common/message_box.h"
#include "common/tool_window.h"
#include "model/box_commands.h"
#include "model/box_dialog_hook.h"
#include "model/box_windows.h"
#include "model/slots.h"

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

// Shared by NewTextBox and NewTextClass, which take their slots from the same pool through
// FindFreeTextSlot.
void ShowTextLimitMessage(const AppContext& app)
{
    ShowMessage(MainWindowWidget(app), u"Text Box/Class Limit Reached"_s,
                u"You have already added the maximum number of text boxes/classes (50)."_s,
                MessageIcon::Warning);
}

}  // namespace

void NewTextBox(AppContext& app)
{
    // The dialogs are switched and TextBoxesExist is set before the free slot is looked up. So the
    // text dialog shows even when the limit message follows and no box is made.
    BoxDialogHook(app, BoxDialogEvent::CloseImageDialog);
    CloseBoxWindow(BoxWindow::TextList);
    // Unlike NewTextClass, this also closes the text popup.
    CloseBoxWindow(BoxWindow::PopupText);
    BoxDialogHook(app, BoxDialogEvent::ShowTextDialog);
    app.Run.TextBoxesExist = kTrue;
    // A negative slot means every text slot is taken. Nothing is placed, no creation event is
    // sent, and the canvas is not refreshed.
    const int slot = FindFreeTextSlot(app.Doc);
    if (slot < 0) {
        ShowTextLimitMessage(app);
        return;
    }
    PlaceNewTextBox(app.Doc, app.Run, app.Canvas, slot);
    // Sent only after the box is placed in the document and on the canvas.
    BoxDialogHook(app, BoxDialogEvent::TextSlotCreated);
    RefreshCanvas(app);
}

void NewTextClass(AppContext& app)
{
    BoxDialogHook(app, BoxDialogEvent::CloseImageDialog);
    CloseBoxWindow(BoxWindow::TextList);
    BoxDialogHook(app, BoxDialogEvent::ShowTextDialog);
    app.Run.TextClassesExist = kTrue;
    // Unlike NewTextBox, this parks the focused display before the class is placed.
    ParkFocusedDisplay(app.Canvas);
    const int slot = FindFreeTextSlot(app.Doc);
    if (slot < 0) {
        ShowTextLimitMessage(app);
        return;
    }
    PlaceNewTextClass(app.Doc, app.Run, app.Canvas, slot);
    BoxDialogHook(app, BoxDialogEvent::TextSlotCreated);
    RefreshCanvas(app);
}

void NewImageBox(AppContext& app)
{
    BoxDialogHook(app, BoxDialogEvent::CloseTextDialog);
    BoxDialogHook(app, BoxDialogEvent::ShowImageDialog);
    app.Run.ImageBoxesExist = kTrue;
    // Image slots come from their own pool, with their own limit message.
    const int slot = FindFreeImageSlot(app.Doc);
    if (slot < 0) {
        ShowMessage(MainWindowWidget(app), u"Image Limit Reached"_s,
                    u"You have already added the maximum number of images (50)."_s,
                    MessageIcon::Warning);
        return;
    }
    PlaceNewImageBox(app.Doc, app.Run, app.Canvas, slot);
    BoxDialogHook(app, BoxDialogEvent::ImageSlotCreated);
    RefreshCanvas(app);
}

}  // namespace vellumo
