// Tool windows live in the main window's MDI area. Each is wrapped in a child window that is
// deleted, with the tool window, when either of them closes. Windows are found by their object
// name, which is the window's name in the program ("FrmImage", "FrmStory", ...).
#pragma once

#include <QStringList>
#include <QStringView>

class QMdiSubWindow;
class QWidget;

namespace vellumo {

struct AppContext;

constexpr double kTwipsPerPixel = 15;

// The open child window whose tool window has this name; null when none is open.
QMdiSubWindow* FindToolWindow(const AppContext& app, QStringView name);

// Closes the tool windows of these names that are open; the others are not there to close.
void CloseToolWindows(const AppContext& app, const QStringList& names);

}  // namespace vellumo
