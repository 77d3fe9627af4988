#include "dialogs/colour_mixer_values.h"

#include "dialogs/colour_mixer.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

// The decimal value of a box of digits, capped at 255; text that is no plain number (only a
// paste can leave such text) counts as out of range, like a number above 255.
int DecimalValueClamped(const QString& text)
{
    if (text.isEmpty()) {
        return 0;
    }
    const bool digitsOnly =
        std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (!digitsOnly || text.size() > kValueBoxLength) {
        return kSliderMaximum;
    }
    return std::min(text.toInt(), kSliderMaximum);
}

QString WithoutLeadingZero(const QString& text)
{
    return text.startsWith(u'0') ? text.mid(1, 1) : text;
}

// The value of 0..255 whose upper-case hexadecimal form without leading zeros is `text`.
std::optional<int> HexFormValue(const QString& text)
{
    const QString upper = text.toUpper();
    for (int value = 0; value <= kSliderMaximum; ++value) {
        if (QString::number(value, 16).toUpper() == upper) {
            return value;
        }
    }
    return std::nullopt;
}

}  // namespace

ValueBase ValueBaseOf(int colourValuesHex)
{
    return colourValuesHex == 1 ? ValueBase::Hexadecimal : ValueBase::Decimal;
}

bool AcceptsValueCharacter(QChar character, ValueBase base)
{
    if (base == ValueBase::Decimal) {
        return character >= u'0' && character <= u'9';
    }
    return (character >= u'0' && character <= u'F') || (character >= u'a' && character <= u'f');
}

QString ValueBoxText(int value, ValueBase base)
{
    return base == ValueBase::Decimal ? QString::number(value) : HexByte(value);
}

QString BoxTextForDecimal(const QString& text)
{
    const QString kept = WithoutLeadingZero(text);
    if (const std::optional<int> value = HexFormValue(kept)) {
        return QString::number(*value);
    }
    return kept.isEmpty() ? u"0"_s : kept;
}

QString BoxTextForHexadecimal(const QString& text)
{
    return HexByte(DecimalValueClamped(text));
}

std::optional<int> AppliedBoxValue(const QString& text, ValueBase base)
{
    const QString counted = text.isEmpty() ? u"0"_s : text;
    if (base == ValueBase::Decimal) {
        return DecimalValueClamped(counted);
    }
    return HexFormValue(WithoutLeadingZero(counted));
}

}  // namespace vellumo
