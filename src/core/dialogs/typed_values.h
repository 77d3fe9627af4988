// Numbers typed in place of a value label of the text properties dialog (font size, letter and
// line spacing, each border width and padding side): what the field shows when it opens, which
// texts are numbers for that value, and writing the number into the slot within the same limits
// as the value's step buttons.
#pragma once

#include "dialogs/text_properties.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace vellumo {

// One value of the dialog that a number can be typed for; `Side` counts for borders and
// paddings only.
struct TypedValueField {
    StepField Field = StepField::FontSize;
    BoxSide Side = BoxSide::Left;
};

// The field's text as it opens: the value as its label shows it, without words or unit. Letter
// spacing is in em with the user's decimal separator ("0.05", "0,05" for "Euro"); a font size
// that is not set shows "1", the number that means it.
QString TypedValueStartText(const TextItem& item, TypedValueField field, QStringView numberLocale);

// The typed text as the field's stored number: points, percent and pixels as whole numbers,
// letter spacing in em (either decimal separator) as hundredths, rounded to the nearest. A sign
// is allowed and the value's own unit may follow ("28 pt", "0.5em", "120 %", "4 px"). Empty text,
// other words, fractions of whole-number values and numbers beyond a million give nothing.
std::optional<int> ParseTypedValue(QStringView text, TypedValueField field);

// Writes a parsed number into the slot as the step buttons would have got there: held within
// the same limits (a font size of 0 or less means none is set), the letter-spacing texts derived
// again, and in equal mode all four sides and the common width taking the number.
void ApplyTypedValue(TextItem& item, TypedValueField field, int value, QStringView numberLocale);

}  // namespace vellumo
