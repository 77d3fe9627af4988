// The rules of the colour values dialog (FrmColorValues), where the mixer's three values are
// typed in decimal or in hexadecimal: which characters a box takes, what a box shows when the
// dialog switches between the two, and which value a box gives when applied. A box can hold
// anything a paste puts there (up to its length limit); such text never fails: in decimal it
// counts as out of range (255), in hexadecimal it matches no value and leaves its slider as it
// is.
#pragma once

#include <QChar>
#include <QString>

#include <optional>

namespace vellumo {

enum class ValueBase { Decimal, Hexadecimal };

// `ColourValuesHex` of the document: 0 decimal, 1 hexadecimal.
ValueBase ValueBaseOf(int colourValuesHex);

// At most 3 characters in a box; a hexadecimal box takes at most 2 while it has the focus.
constexpr int kValueBoxLength = 3;
constexpr int kFocusedHexBoxLength = 2;

// Whether a typed character is taken: the digits in decimal; in hexadecimal the characters
// from "0" to "F" (the seven between "9" and "A" included) and "a" to "f".
bool AcceptsValueCharacter(QChar character, ValueBase base);

// What a box shows for a slider value on opening: decimal, or two upper-case hexadecimal
// digits.
QString ValueBoxText(int value, ValueBase base);

// The box's text when the dialog switches to decimal: a leading "0" leaves only the second
// character; a hexadecimal form (without leading zeros) of 0..255 becomes its decimal value;
// other text stays; an empty box shows "0".
QString BoxTextForDecimal(const QString& text);

// The box's text when the dialog switches to hexadecimal: an empty box counts as 0 and a
// number above 255 (or text that is no number) as 255, shown as two upper-case digits.
QString BoxTextForHexadecimal(const QString& text);

// The slider value a box gives on "&Apply and Close". Decimal: an empty box counts as 0, above
// 255 (or no number) as 255. Hexadecimal: the leading "0" is dropped as when switching to
// decimal and the value is the one of 0..255 whose hexadecimal form is the upper-cased text;
// none when no value matches, and the slider then stays.
std::optional<int> AppliedBoxValue(const QString& text, ValueBase base);

}  // namespace vellumo
