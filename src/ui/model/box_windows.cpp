/*
 * Keeps one guarded pointer for each BoxWindow in a function-local static array indexed by the
 * enum's value. RememberBoxWindow closes an older window that is still open before storing the new
 * one. FindBoxWindow treats a window that was deleted or closed as absent, and CloseBoxWindows
 * closes them all in enum order.
 */
#include "model/box_windows.h"

#include "common/app_context.h"
#include "common/tool_window.h"
#include "model/box_commands.h"

#include <QPointer>

#include <array>

namespace vellumo {
namespace {

// This count holds only while PopupImage is the last enumerator and the values run on from zero.
constexpr int kBoxWindowCount = static_cast<int>(BoxWindow::PopupImage) + 1;

std::array<QPointer<ToolWindow>, kBoxWindowCount>& OpenWindows()
{
    // A QPointer becomes null when its window is deleted, so a stale entry reads as nullptr.
    static std::array<QPointer<ToolWindow>, kBoxWindowCount> windows;
    return windows;
}

QPointer<ToolWindow>& Entry(BoxWindow which)
{
    return OpenWindows()[static_cast<std::size_t>(which)];
}

}  // namespace

ToolWindow* FindBoxWindow(BoxWindow which)
{
    ToolWindow* window = Entry(which);
    return window != nullptr && !window->IsClosed() ? window : nullptr;
}

void RememberBoxWindow(BoxWindow which, ToolWindow* window)
{
    // Remembering the same window again does not close it.
    if (ToolWindow* old = FindBoxWindow(which); old != nullptr && old != window) {
        old->CloseWindow();
    }
    Entry(which) = window;
}

void CloseBoxWindow(BoxWindow which)
{
    if (ToolWindow* window = FindBoxWindow(which)) {
        window->CloseWindow();
    }
}

void CloseBoxWindows(AppContext& /*app*/)
{
    for (int i = 0; i < kBoxWindowCount; ++i) {
        CloseBoxWindow(static_cast<BoxWindow>(i));
    }
}

}  // namespace vellumo
