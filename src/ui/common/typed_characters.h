// The one key rule of the program's entry fields: a key that types a character may be refused
// with a beep, while editing keys (Backspace, Delete, the arrows) and commands (Ctrl or Alt
// combinations) always reach the field.
#pragma once

#include <QChar>

#include <functional>

class QKeyEvent;

namespace vellumo {

// A key that types a character, as opposed to an editing or command key.
bool TypesCharacter(const QKeyEvent& event);

// Beeps and returns true when the key types a character that `accepted` refuses; the caller
// then drops the key.
bool RefuseTypedCharacter(const QKeyEvent& event, const std::function<bool(QChar)>& accepted);

// Digits "0" to "9" only, for the number fields.
bool IsDigitCharacter(QChar c);

}  // namespace vellumo
