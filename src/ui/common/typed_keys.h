// The one rule for fields that take only some characters (names, numbers, colour values): a
// key that types a character is checked against the field's characters and refused with a
// beep, while editing and command keys (Backspace, Delete, the arrows, Ctrl or Alt
// combinations) always reach the field or the menus.
#pragma once

class QKeyEvent;

namespace vellumo {

// Whether the key types a character, as opposed to an editing or command key.
bool TypesCharacter(const QKeyEvent& event);

}  // namespace vellumo
