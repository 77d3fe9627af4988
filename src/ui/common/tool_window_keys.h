// The keys of the focused tool window before the main window's. Tool windows are children of the
// main window, so their button mnemonics and shortcuts share its shortcut map with the menu bar:
// Alt+C in a window with "&Close" would also be "Text &Class", and Qt then sends neither a click
// nor the menu but cycles between them. While the focus is inside a tool window, a key that the
// window itself gives a meaning (a mnemonic of its buttons, labels or tabs, or a shortcut of its
// actions and QShortcuts) runs there and the main window never sees it; any other key, and every
// key while the focus is elsewhere, reaches the menus as before.
#pragma once

namespace vellumo {

// Installs the one application-wide filter that does this; calling it again does nothing.
void InstallToolWindowKeys();

}  // namespace vellumo
