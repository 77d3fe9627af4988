// Tool windows live in the main window's MDI area. Each is wrapped in a child window that is
// deleted, with the tool window, when either of them closes. Windows are found by their class
// (FindToolWindow<FrmSplash>), so that a misspelt window does not compile; their object name
// stays the window's name in the program ("FrmImage", "FrmStory", ...) for the tests and for
// the windows that do not exist as classes yet.
#pragma once

#include <QList>
#include <QMdiSubWindow>
#include <QStringList>
#include <QStringView>
#include <QWidget>
#include <Qt>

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

// The tool windows that are open, in the order the MDI area lists them.
QList<QWidget*> OpenToolWindows(const AppContext& app);

// The child window that holds a tool window; null when it is not shown as one.
inline QMdiSubWindow* ToolWindowFrame(const QWidget& window)
{
    return qobject_cast<QMdiSubWindow*>(window.parentWidget());
}

// The open tool window of class W; null when none is open.
template <class W> W* FindToolWindow(const AppContext& app)
{
    for (QWidget* window : OpenToolWindows(app)) {
        if (auto* found = qobject_cast<W*>(window)) {
            return found;
        }
    }
    return nullptr;
}

// Closes the open tool window of class W, frame and all; nothing when none is open.
template <class W> void CloseToolWindow(const AppContext& app)
{
    if (W* window = FindToolWindow<W>(app)) {
        ToolWindowFrame(*window)->close();
    }
}

// An open tool window where it stands: restored when minimised, in front and active.
void BringToolWindowToFront(QWidget& window);

// The open child window whose tool window has this name; null when none is open.
QMdiSubWindow* FindToolWindow(const AppContext& app, QStringView name);

// Closes the tool windows of these names that are open; the others are not there to close.
void CloseToolWindows(const AppContext& app, const QStringList& names);

}  // namespace vellumo
