/*
 * Sends each BoxDialogEvent to the function that acts on it. Text box events go to
 * TextDialogEvent, image box events go to ImageDialogEvent, and each popup-menu or closing event
 * has a single target. The box windows only name what happened and do not need to know which
 * window handles it.
 */
#include "model/box_dialog_hook.h"

#include "dialogs/dialog_links.h"
#include "generate/box_preview_links.h"
#include "story/story_links.h"

namespace vellumo {

void BoxDialogHook(AppContext& app, BoxDialogEvent event)
{
    // The switch has no default case, so an enumerator with no case here does nothing.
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
    // The event does not say which naming window closed, so both dialogs are told, text first.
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
        CloseBoxPreview(app);
        break;
    case BoxDialogEvent::CloseClassChoice:
        CloseClassChoice(app);
        break;
    // Both preview entries end in the same call, OpenBoxPreview.
    case BoxDialogEvent::OpenTextBoxPreview:
    case BoxDialogEvent::OpenImageBoxPreview:
        OpenBoxPreview(app);
        break;
    case BoxDialogEvent::EditBoxText:
        EditBoxText(app);
        break;
    }
}

}  // namespace vellumo
