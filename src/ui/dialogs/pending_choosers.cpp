// Stands in for the font and border style choosers until they land.
#include "dialogs/dialog_links.h"

namespace vellumo {
void OpenFontChooser(AppContext&) {}
void SyncFontChooser(AppContext&) {}
void OpenBorderStyleChooser(AppContext&) {}
void CloseBorderStyleChooser(AppContext&) {}
}  // namespace vellumo
