// The Arrange menu's commands and the deletion of several selected boxes: each runs the core
// command on the selection, shows the page on the canvas, brings the open dialogs in line and
// is one undo step named after it.
#pragma once

#include "canvas/arrange.h"

namespace vellumo {

struct AppContext;
struct MainMenus;

void RunArrangeCommand(AppContext& app, ArrangeCommand command);

// The entries a selection of this size can use are enabled.
void UpdateArrangeEntries(const AppContext& app, const MainMenus& menus);

// Delete with several boxes selected: asks once, then deletes every unlocked one.
void DeleteSelectedBoxes(AppContext& app);

}  // namespace vellumo
