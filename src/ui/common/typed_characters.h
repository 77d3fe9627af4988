// The one rule for entry fields that take only some characters (names, numbers, texts that may
// not hold a double quote): a key that would type a refused character is dropped with a beep;
// Backspace, Delete, the arrows and Ctrl or Alt combinations edit the field or run commands and
// always pass. A paste or a drop bypasses the keys; DropRefusedCharacters holds what it brought
// to the same characters.
#pragma once

#include <QChar>

class QKeyEvent;
class QLineEdit;

namespace vellumo {

using CharacterRule = bool (*)(QChar);

// A key that types a character, as opposed to an editing or command key.
bool TypesCharacter(const QKeyEvent& event);

// Beeps and returns true when the key would type a character `accepts` refuses; the caller
// then drops the key.
bool RefuseTypedCharacter(const QKeyEvent& event, CharacterRule accepts);

// Removes the refused characters from the field, keeping the cursor where it was among the
// kept ones, and beeps. Returns whether anything was removed.
bool DropRefusedCharacters(QLineEdit& field, CharacterRule accepts);

bool IsDigitCharacter(QChar c);  // "0" to "9"
bool IsNotDoubleQuote(QChar c);  // any character but "

}  // namespace vellumo
