// The toolkit's mouse buttons, keys and cursors in the canvas's own terms.
#pragma once

#include "canvas/canvas_events.h"
#include "canvas/canvas_model.h"

#include <Qt>

namespace vellumo {

MouseButton CanvasButton(Qt::MouseButton button);
MouseButtons CanvasButtons(Qt::MouseButtons buttons);

// Tab and Shift+Tab (which arrives as Backtab) are both Tab.
CanvasKey CanvasKeyFor(int qtKey);
KeyModifiers CanvasModifiers(Qt::KeyboardModifiers modifiers);

// Whether the page view has a use for the key (the others still reach the core, which stores
// the selected box's geometry after any key, and then go on to the window).
bool IsPageViewKey(CanvasKey key, KeyModifiers modifiers);

Qt::CursorShape CursorFor(PointerShape shape);

}  // namespace vellumo
