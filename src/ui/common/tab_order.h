// Tab in the tool windows follows what the person sees, whatever order the controls were made
// in: top to bottom and left to right, a framed group of controls as one block read in the same
// way, only controls that are visible and enabled, one stop for a group of option buttons (the
// chosen one; the arrow keys move inside the group). Worked out at each press, so controls that
// a window shows, hides or enables later take their place at once.
#pragma once

#include <QList>

class QKeyEvent;
class QWidget;

namespace vellumo {

// The window's Tab stops in order.
QList<QWidget*> TabStops(const QWidget& window);

// Tab or Shift+Tab inside `window`: moves the focus to the next or previous stop and returns
// true; false for other keys and for a text editor that types its tabs.
bool MoveFocusForTab(QWidget& window, const QKeyEvent& event);

// The keys to the window's first stop.
void FocusFirstStop(QWidget& window);

}  // namespace vellumo
