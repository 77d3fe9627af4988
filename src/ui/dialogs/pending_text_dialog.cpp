// Stands in for the text box dialog until it lands.
#include "dialogs/dialog_links.h"

namespace vellumo {
void CarryOutTextDialogFollowUps(AppContext&, const CanvasFollowUp&) {}
void TextDialogEvent(AppContext&, BoxDialogEvent) {}
void LoadTextDialog(AppContext&) {}
void CopyTextProperties(AppContext&) {}
void PasteTextProperties(AppContext&) {}
}  // namespace vellumo
