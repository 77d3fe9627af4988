// Stands in for page setup, background, link style and scrollbars until they land.
#include "dialogs/dialog_links.h"

namespace vellumo {
void OpenPageSetup(AppContext&) {}
void OpenBackgroundDialog(AppContext&) {}
void OpenLinkStyleDialog(AppContext&) {}
void OpenScrollbarDialog(AppContext&) {}
}  // namespace vellumo
