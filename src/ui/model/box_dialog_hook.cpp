#include "model/box_dialog_hook.h"

#include "dialogs/dialog_links.h"

namespace vellumo {

void BoxDialogHook(AppContext& app, BoxDialogEvent event)
{
    switch (event) {
    case BoxDialogEvent::ShowTextDialog:
    case BoxDialogEvent::TextSlotCreated:
    case BoxDialogEvent::TextSlotChosen:
    case BoxDialogEvent::TextSlotRenamed:
    case BoxDialogEvent::CloseTextDialog:
    case BoxDialogEvent::ShowTextLockState:
        TextDialogEvent(app, event);
        break;
    case BoxDialogEvent::ShowImageDialog:
    case BoxDialogEvent::ImageSlotCreated:
    case BoxDialogEvent::ImageSlotChosen:
    case BoxDialogEvent::ImageSlotRenamed:
    case BoxDialogEvent::ImageSlotDeleted:
    case BoxDialogEvent::CloseImageDialog:
    case BoxDialogEvent::ShowImageLockState:
        ImageDialogEvent(app, event);
        break;
    case BoxDialogEvent::NamingClosed:
        TextDialogEvent(app, event);
        ImageDialogEvent(app, event);
        break;
    case BoxDialogEvent::CopyTextProperties:
        CopyTextProperties(app);
        break;
    case BoxDialogEvent::PasteTextProperties:
        PasteTextProperties(app);
        break;
    case BoxDialogEvent::OpenFontChooser:
        OpenFontChooser(app);
        break;
    case BoxDialogEvent::CloseBorderStyleChooser:
        CloseBorderStyleChooser(app);
        break;
    case BoxDialogEvent::CloseBoxPreview:
    case BoxDialogEvent::CloseClassChoice:
    case BoxDialogEvent::OpenTextBoxPreview:
    case BoxDialogEvent::EditBoxText:
    case BoxDialogEvent::OpenImageBoxPreview:
        // The box preview and the text editor's windows come with the text editor.
        break;
    }
}

}  // namespace vellumo
