/*
 * Parses and applies numbers typed into the text properties dialog. TypedValueStartText fills the
 * field when it opens. ParseTypedValue trims the text, removes the value's unit, splits off the
 * sign and the separator, and turns the digits into whole numbers, or hundredths of an em for
 * letter spacing. ApplyTypedValue writes the result through the same step and side-width functions
 * the buttons use, so a typed value is held to their limits.
 */
#include "dialogs/typed_values.h"

#include "dialogs/text_properties_texts.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

// Larger numbers are all far beyond every limit; holding them here keeps the sums in range.
constexpr int kLargestTaken = 10'000'000;

SideFamily FamilyOf(StepField field)
{
    // Any field that is not Border counts as Padding, so callers pass Border or Padding only.
    return field == StepField::Border ? SideFamily::Border : SideFamily::Padding;
}

QStringView UnitOf(StepField field)
{
    switch (field) {
    case StepField::FontSize:
        return u"pt";
    case StepField::LetterSpacing:
        return u"em";
    case StepField::LineSpacing:
        return u"%";
    case StepField::Border:
    case StepField::Padding:
        break;
    }
    // Border and Padding fall through the switch to pixels.
    return u"px";
}

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Digits read as a number that stops growing at kLargestTaken.
int DigitsValue(QStringView digits)
{
    int value = 0;
    for (QChar c : digits) {
        // Capping at every step keeps value * 10 + 9 within int range. For example, "999999999"
        // stops at 10,000,000.
        value = std::min(kLargestTaken, value * 10 + (c.unicode() - u'0'));
    }
    return value;
}

// Views into the text being parsed; they stay valid only while that text lives.
struct NumberParts {
    bool Negative = false;
    QStringView Whole;
    QStringView Fraction;
    bool HasSeparator = false;
};

// A sign, digits, and a decimal point or comma with more digits; at least one digit in all.
std::optional<NumberParts> SplitNumber(QStringView text)
{
    NumberParts parts;
    if (text.startsWith(u'+') || text.startsWith(u'-')) {
        parts.Negative = text.front() == u'-';
        text = text.sliced(1);
    }
    // The larger of the two indexOf results wins, so the later separator is used. "1.2,3" splits
    // at the comma, its whole part "1.2" is not all digits, and the text is refused.
    const qsizetype separator = std::max(text.indexOf(u'.'), text.indexOf(u','));
    parts.HasSeparator = separator >= 0;
    parts.Whole = parts.HasSeparator ? text.first(separator) : text;
    parts.Fraction = parts.HasSeparator ? text.sliced(separator + 1) : QStringView();
    const bool digitsOnly = std::all_of(parts.Whole.begin(), parts.Whole.end(), IsDigit) &&
                            std::all_of(parts.Fraction.begin(), parts.Fraction.end(), IsDigit);
    // Needing one digit in total rejects "", "-" and ".", but accepts "5." and ".5".
    if (!digitsOnly || parts.Whole.size() + parts.Fraction.size() == 0) {
        return std::nullopt;
    }
    return parts;
}

// Em as hundredths, the third decimal rounding the second half up.
int Hundredths(const NumberParts& parts)
{
    // The fraction is padded or cut to exactly three digits, so "5" becomes "500" and "0125"
    // becomes "012".
    const QString fraction = (parts.Fraction.left(3).toString() + u"000"_s).left(3);
    const int thousandths = DigitsValue(fraction);
    // Adding 5 before dividing by 10 rounds half up. For example, 0.125 gives 13 hundredths and
    // 0.004 gives 0.
    return std::min(kLargestTaken, DigitsValue(parts.Whole) * 100 + (thousandths + 5) / 10);
}

}  // namespace

QString TypedValueStartText(const TextItem& item, TypedValueField field, QStringView numberLocale)
{
    switch (field.Field) {
    case StepField::FontSize:
        return QString::number(item.FontSize);
    case StepField::LetterSpacing:
        return LetterSpacingNumber(item.LetterSpacing, numberLocale);
    case StepField::LineSpacing:
        return QString::number(item.LineSpacing);
    case StepField::Border:
    case StepField::Padding:
        break;
    }
    return QString::number(ShownSideWidth(item, FamilyOf(field.Field), field.Side));
}

std::optional<int> ParseTypedValue(QStringView text, TypedValueField field)
{
    QStringView number = text.trimmed();
    const QStringView unit = UnitOf(field.Field);
    // The unit is matched without regard to case and the space before it is trimmed, so "28 PT"
    // leaves "28" and "0.5em" leaves "0.5".
    if (number.endsWith(unit, Qt::CaseInsensitive)) {
        number = number.chopped(unit.size()).trimmed();
    }
    const std::optional<NumberParts> parts = SplitNumber(number);
    if (!parts) {
        return std::nullopt;
    }
    int value = 0;
    if (field.Field == StepField::LetterSpacing) {
        value = Hundredths(*parts);
    } else if (parts->HasSeparator) {
        return std::nullopt;  // these values are whole numbers
    } else {
        value = DigitsValue(parts->Whole);
    }
    // The sign is applied last, after the magnitude has been capped.
    return parts->Negative ? -value : value;
}

void ApplyTypedValue(TextItem& item, TypedValueField field, int value, QStringView numberLocale)
{
    // Each value moves by the difference, through the clamp its step buttons use.
    switch (field.Field) {
    case StepField::FontSize:
        // The typed value becomes a step from the current value. For example, FontSize 10 and a
        // typed 14 call SteppedFontSize(10, 4).
        item.FontSize = SteppedFontSize(item.FontSize, value - item.FontSize);
        return;
    case StepField::LetterSpacing:
        item.LetterSpacing = SteppedLetterSpacing(item.LetterSpacing, value - item.LetterSpacing);
        // Letter spacing changed here, so both of its texts are derived again in the user's
        // locale.
        DeriveLetterSpacingTexts(item, numberLocale);
        return;
    case StepField::LineSpacing:
        item.LineSpacing = SteppedLineSpacing(item.LineSpacing, value - item.LineSpacing);
        return;
    case StepField::Border:
    case StepField::Padding:
        break;
    }
    // Border and padding widths go through SetSideWidth with the typed number itself, not a
    // difference.
    SetSideWidth(item, FamilyOf(field.Field), field.Side, value);
}

}  // namespace vellumo
