// Stands in for the image box dialog and the position-and-size windows until they land.
#include "dialogs/dialog_links.h"

namespace vellumo {
void CarryOutImageDialogFollowUps(AppContext&, const CanvasFollowUp&) {}
void ImageDialogEvent(AppContext&, BoxDialogEvent) {}
void LoadImageDialog(AppContext&) {}
void OpenTextDim(AppContext&) {}
void OpenImageDim(AppContext&) {}
}  // namespace vellumo
