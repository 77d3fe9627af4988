/*
 * Translates Qt's mouse buttons, keys and modifiers into the canvas's own input types, and the
 * canvas's pointer shapes back into Qt cursors, so that canvas code works only on its own enums.
 * Anything the canvas does not name maps to None, Other or the arrow cursor.
 */
#include "canvas/canvas_input.h"

namespace vellumo {

MouseButton CanvasButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return MouseButton::Left;
    case Qt::RightButton:
        return MouseButton::Right;
    case Qt::MiddleButton:
        return MouseButton::Middle;
    // Back, forward and any other extra buttons become None.
    default:
        return MouseButton::None;
    }
}

MouseButtons CanvasButtons(Qt::MouseButtons buttons)
{
    // Only the three buttons the canvas knows are tested: Left and Right held together give the OR
    // of their two masks, and an extra button adds nothing.
    MouseButtons held = 0;
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        if (buttons.testFlag(button)) {
            held |= ButtonMask(CanvasButton(button));
        }
    }
    return held;
}

CanvasKey CanvasKeyFor(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Tab:
    // Shift+Tab arrives from Qt as Key_Backtab, so both map to the one canvas key.
    case Qt::Key_Backtab:
        return CanvasKey::Tab;
    case Qt::Key_Up:
        return CanvasKey::Up;
    case Qt::Key_Down:
        return CanvasKey::Down;
    case Qt::Key_Left:
        return CanvasKey::Left;
    case Qt::Key_Right:
        return CanvasKey::Right;
    case Qt::Key_F1:
        return CanvasKey::F1;
    case Qt::Key_F9:
        return CanvasKey::F9;
    case Qt::Key_F12:
        return CanvasKey::F12;
    case Qt::Key_S:
        return CanvasKey::S;
    case Qt::Key_Delete:
        return CanvasKey::Delete;
    default:
        return CanvasKey::Other;
    }
}

KeyModifiers CanvasModifiers(Qt::KeyboardModifiers modifiers)
{
    // Meta and keypad modifiers are dropped.
    KeyModifiers result;
    result.Shift = modifiers.testFlag(Qt::ShiftModifier);
    result.Ctrl = modifiers.testFlag(Qt::ControlModifier);
    result.Alt = modifiers.testFlag(Qt::AltModifier);
    return result;
}

bool IsPageViewKey(CanvasKey key, KeyModifiers modifiers)
{
    switch (key) {
    case CanvasKey::Other:
        return false;
    case CanvasKey::S:
        // S counts only when CtrlOnly holds, as for Ctrl+S; a plain or Alt+S is not a page-view
        // key.
        return modifiers.CtrlOnly();
    default:
        // Every other named key, from Tab to Delete, is taken whatever the modifiers.
        return true;
    }
}

Qt::CursorShape CursorFor(PointerShape shape)
{
    switch (shape) {
    case PointerShape::Move:
        return Qt::SizeAllCursor;
    case PointerShape::SizeHorizontal:
        return Qt::SizeHorCursor;
    case PointerShape::SizeVertical:
        return Qt::SizeVerCursor;
    case PointerShape::SizeDiagonal:
        return Qt::SizeFDiagCursor;
    case PointerShape::Arrow:
        break;
    }
    // Arrow, and any value the switch does not list, ends here with the arrow cursor.
    return Qt::ArrowCursor;
}

}  // namespace vellumo
