// Tool windows live in the main window's MDI area. Each is wrapped in a child window that is
// deleted, with the tool window, when either of them closes. Windows are found by their object
// name, which is the window's name in the program ("FrmImage", "FrmStory", ...).
#pragma once

#include <QStringList>
#include <QStringView>
#include <Qt>

class QMdiSubWindow;
class QWidget;

namespace vellumo {

struct AppContext;

constexpr double kTwipsPerPixel = 15;

// The frame of a window that asks for a decision or shows a list: a title, the system menu and
// a close button, no minimise and no maximise (nor their system menu entries). The frame takes
// the title-bar hints the window carries itself when it is first shown (ShowToolWindow), so a
// window asks for this one with setWindowFlags(Qt::Window | kDialogFrameHints); a window without
// hints of its own gets the full frame.
constexpr Qt::WindowFlags kDialogFrameHints = Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

// The open child window whose tool window has this name; null when none is open.
QMdiSubWindow* FindToolWindow(const AppContext& app, QStringView name);

// Closes the tool windows of these names that are open; the others are not there to close.
void CloseToolWindows(const AppContext& app, const QStringList& names);

}  // namespace vellumo
