// TEMPORARY: weak stand-ins, replaced by the real definitions as soon as they are linked in.
#include "app/pending_box_commands.h"

namespace vellumo {

__attribute__((weak)) void NewTextBox(AppContext& /*app*/) {}
__attribute__((weak)) void NewTextClass(AppContext& /*app*/) {}
__attribute__((weak)) void NewImageBox(AppContext& /*app*/) {}
__attribute__((weak)) void ShowTextList(AppContext& /*app*/, bool /*showBoxes*/) {}
__attribute__((weak)) void ShowImageList(AppContext& /*app*/) {}
__attribute__((weak)) void ShowTextPopup(AppContext& /*app*/) {}
__attribute__((weak)) void ShowImagePopup(AppContext& /*app*/) {}
__attribute__((weak)) void CloseBoxWindows(AppContext& /*app*/) {}
__attribute__((weak)) void OpenSaveHtml(AppContext& /*app*/) {}

}  // namespace vellumo
