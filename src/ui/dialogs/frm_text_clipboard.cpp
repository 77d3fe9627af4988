// Copy Properties and Paste Properties, from the dialog's buttons and from the text popup menu.
#include "common/app_context.h"
#include "common/tool_windows.h"
#include "dialogs/dialog_links.h"
#include "dialogs/frm_text.h"
#include "dialogs/text_properties_clipboard.h"
#include "model/box_windows.h"

#include <QPushButton>

namespace vellumo {

void FrmText::CopyProperties()
{
    CopyTextProperties(App());
}

void FrmText::PasteProperties()
{
    PasteTextProperties(App());
}

// Closes the popup menu, copies, and then lets an open dialog re-offer Paste Properties now that
// copied properties wait.
void CopyTextProperties(AppContext& app)
{
    CloseBoxWindow(BoxWindow::PopupText);
    CopyPropertiesToClipboard(app.Doc, app.Run);
    if (auto* dialog = FindToolWindow<FrmText>(app)) {
        dialog->OfferPaste();
    }
}

void PasteTextProperties(AppContext& app)
{
    CloseBoxWindow(BoxWindow::PopupText);
    // A failed paste returns before the dialog is reloaded; on success every control is reloaded
    // from the slot and the canvas refreshed.
    if (!PastePropertiesFromClipboard(app.Doc, app.Run, app.Canvas)) {
        return;
    }
    LoadTextDialog(app);
    RefreshCanvas(app);
}

}  // namespace vellumo
