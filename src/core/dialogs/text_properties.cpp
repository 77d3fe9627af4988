/*
 * Applies the screen-free rules of the text properties dialog to one TextItem. Step buttons go
 * through ApplyStep, which adds ±1 or ±10 depending on the mouse button and clamps the result to
 * each field's limits. Border and padding steps go to StepSide, which in equal mode works on the
 * left side and copies it into the other three sides and the common width. The table of 22 step
 * buttons is built once from six fixed rows and the sixteen border and padding combinations.
 */
#include "dialogs/text_properties.h"

#include "dialogs/text_properties_texts.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

std::int16_t Clamped(int value, int delta, int low, int high)
{
    // Summed in int and clamped before narrowing: SteppedFontSize(995, 10) gives 999, and
    // SteppedFontSize(3, -10) gives 1.
    return static_cast<std::int16_t>(std::clamp(value + delta, low, high));
}

// References into one item's border or padding fields, so a const SideFields still writes all six;
// it must not outlive the item.
struct SideFields {
    Flag& SidesApart;
    std::int16_t& Common;
    std::int16_t& Top;
    std::int16_t& Left;
    std::int16_t& Right;
    std::int16_t& Bottom;
};

SideFields FieldsOf(TextItem& item, SideFamily family)
{
    if (family == SideFamily::Border) {
        return {item.BorderSidesApart, item.BorderWidth, item.BorderTop,
                item.BorderLeft,       item.BorderRight, item.BorderBottom};
    }
    return {item.PaddingSidesApart, item.Padding,      item.PaddingTop,
            item.PaddingLeft,       item.PaddingRight, item.PaddingBottom};
}

// One side's field of a TextItem, const or not.
template <typename Item> auto& SideField(Item& item, SideFamily family, BoxSide side)
{
    // Item may be const, and then the returned reference is const too, so ShownSideWidth reads
    // through it while StepSide and SetSideWidth write.
    const bool border = family == SideFamily::Border;
    switch (side) {
    case BoxSide::Top:
        return border ? item.BorderTop : item.PaddingTop;
    case BoxSide::Right:
        return border ? item.BorderRight : item.PaddingRight;
    case BoxSide::Bottom:
        return border ? item.BorderBottom : item.PaddingBottom;
    case BoxSide::Left:
        break;
    }
    return border ? item.BorderLeft : item.PaddingLeft;
}

void CopyLeftToOthers(const SideFields& fields)
{
    fields.Right = fields.Left;
    fields.Top = fields.Left;
    fields.Bottom = fields.Left;
    fields.Common = fields.Left;
}

void EqualStep(TextItem& item, SideFamily family, int direction, int buttonVar)
{
    const SideFields fields = FieldsOf(item, family);
    // Copied before the step as well, so every side starts from the left's value. Example: Left
    // 595 with buttonVar 2 and direction 1 reaches 600 after the clamp, and all five fields end at
    // 600; buttonVar 0 only copies.
    CopyLeftToOthers(fields);
    const int step = buttonVar == 1 ? 1 : buttonVar == 2 ? 10 : 0;
    fields.Left = SteppedSideWidth(fields.Left, direction * step);
    CopyLeftToOthers(fields);
}

StepButtonInfo SideButton(SideFamily family, BoxSide side, int direction)
{
    // Indexed by the BoxSide value, so the array follows its Top, Left, Right, Bottom order; for
    // example, Border, Top, 1 gives ImgBorderTopIncrease. These buttons carry no tooltip.
    static const std::array<QString, 4> sideNames{u"Top"_s, u"Left"_s, u"Right"_s, u"Bottom"_s};
    const QString name = (family == SideFamily::Border ? u"ImgBorder"_s : u"ImgPadding"_s) +
                         sideNames[static_cast<std::size_t>(side)] +
                         (direction > 0 ? u"Increase"_s : u"Reduce"_s);
    return {name, family == SideFamily::Border ? StepField::Border : StepField::Padding, side,
            direction, QString()};
}

std::array<StepButtonInfo, 22> BuildStepButtons()
{
    // The font and spacing rows leave Side at Left, where ApplyStep does not read it.
    std::array<StepButtonInfo, 22> buttons{{
        {u"ImgFontBigger"_s, StepField::FontSize, BoxSide::Left, 1, u"Increase font size"_s},
        {u"ImgFontSmaller"_s, StepField::FontSize, BoxSide::Left, -1, u"Decrease Font size"_s},
        {u"ImgLetterBigger"_s, StepField::LetterSpacing, BoxSide::Left, 1,
         u"Increase letter spacing"_s},
        {u"ImgLetterSmaller"_s, StepField::LetterSpacing, BoxSide::Left, -1,
         u"Reduce letter spacing"_s},
        {u"ImgLineBigger"_s, StepField::LineSpacing, BoxSide::Left, 1, u"Increase line spacing"_s},
        {u"ImgLineSmaller"_s, StepField::LineSpacing, BoxSide::Left, -1, u"Reduce line spacing"_s},
    }};
    // Six fixed rows plus 2 families × 4 sides × 2 directions fill all 22 places, with increase
    // before reduce for each side.
    std::size_t next = 6;
    for (SideFamily family : {SideFamily::Border, SideFamily::Padding}) {
        for (BoxSide side : {BoxSide::Top, BoxSide::Left, BoxSide::Right, BoxSide::Bottom}) {
            buttons[next++] = SideButton(family, side, 1);
            buttons[next++] = SideButton(family, side, -1);
        }
    }
    return buttons;
}

}  // namespace

int StepAmount(MouseButton button)
{
    switch (button) {
    case MouseButton::Left:
        return 1;
    case MouseButton::Right:
        return 10;
    default:
        return 0;
    }
}

// Same buttons on a different scale: StepAmount is the step itself, while ButtonVarOf gives the
// code that EqualStep turns into 1 or 10.
int ButtonVarOf(MouseButton button)
{
    switch (button) {
    case MouseButton::Left:
        return 1;
    case MouseButton::Right:
        return 2;
    default:
        return 0;
    }
}

std::int16_t SteppedFontSize(std::int16_t size, int delta)
{
    return Clamped(size, delta, kFontSizeUnset, kMaxFontSize);
}

std::int16_t SteppedLetterSpacing(std::int16_t spacing, int delta)
{
    return Clamped(spacing, delta, 0, kMaxLetterSpacing);
}

std::int16_t SteppedLineSpacing(std::int16_t spacing, int delta)
{
    return Clamped(spacing, delta, 0, kMaxLineSpacing);
}

std::int16_t SteppedSideWidth(std::int16_t width, int delta)
{
    return Clamped(width, delta, 0, kMaxSideWidth);
}

bool SidesEqual(const TextItem& item, SideFamily family)
{
    const Flag apart =
        family == SideFamily::Border ? item.BorderSidesApart : item.PaddingSidesApart;
    // Any value other than kTrue counts as equal.
    return apart != kTrue;
}

std::int16_t ShownSideWidth(const TextItem& item, SideFamily family, BoxSide side)
{
    if (SidesEqual(item, family)) {
        // Equal mode shows the common width, which CopyLeftToOthers keeps equal to the left side.
        return family == SideFamily::Border ? item.BorderWidth : item.Padding;
    }
    return SideField(item, family, side);
}

void SetSidesEqual(TextItem& item, SideFamily family, bool equal)
{
    const SideFields fields = FieldsOf(item, family);
    // Turning equal mode off leaves every value as it is; turning it on makes the left side win.
    fields.SidesApart = equal ? kFalse : kTrue;
    if (equal) {
        CopyLeftToOthers(fields);
    }
}

void BorderEqualIncrease(TextItem& item, int buttonVar)
{
    EqualStep(item, SideFamily::Border, 1, buttonVar);
}

void BorderEqualReduce(TextItem& item, int buttonVar)
{
    EqualStep(item, SideFamily::Border, -1, buttonVar);
}

void PaddingEqualIncrease(TextItem& item, int buttonVar)
{
    EqualStep(item, SideFamily::Padding, 1, buttonVar);
}

void PaddingEqualReduce(TextItem& item, int buttonVar)
{
    EqualStep(item, SideFamily::Padding, -1, buttonVar);
}

void StepSide(TextItem& item, SideFamily family, BoxSide side, int direction, MouseButton button)
{
    if (SidesEqual(item, family)) {
        // In equal mode the side pressed does not matter; the left side is stepped and copied.
        EqualStep(item, family, direction, ButtonVarOf(button));
        return;
    }
    std::int16_t& value = SideField(item, family, side);
    value = SteppedSideWidth(value, direction * StepAmount(button));
}

void SetSideWidth(TextItem& item, SideFamily family, BoxSide side, int width)
{
    if (SidesEqual(item, family)) {
        const SideFields fields = FieldsOf(item, family);
        // Stepping by width - Left lands on width clamped to 0..600: 700 gives 600 and -5 gives 0.
        fields.Left = SteppedSideWidth(fields.Left, width - fields.Left);
        CopyLeftToOthers(fields);
        return;
    }
    std::int16_t& value = SideField(item, family, side);
    value = SteppedSideWidth(value, width - value);
}

const std::array<StepButtonInfo, 22>& TextStepButtons()
{
    static const std::array<StepButtonInfo, 22> buttons = BuildStepButtons();
    return buttons;
}

void ApplyStep(TextItem& item, const StepButtonInfo& step, MouseButton button,
               QStringView numberLocale)
{
    // Border and padding steps pass the direction and button rather than delta, since StepSide
    // works out its own step.
    const int delta = step.Direction * StepAmount(button);
    switch (step.Field) {
    case StepField::FontSize:
        item.FontSize = SteppedFontSize(item.FontSize, delta);
        break;
    case StepField::LetterSpacing:
        item.LetterSpacing = SteppedLetterSpacing(item.LetterSpacing, delta);
        // The letter-spacing texts are derived again from the new value in the given number
        // locale.
        DeriveLetterSpacingTexts(item, numberLocale);
        break;
    case StepField::LineSpacing:
        item.LineSpacing = SteppedLineSpacing(item.LineSpacing, delta);
        break;
    case StepField::Border:
        StepSide(item, SideFamily::Border, step.Side, step.Direction, button);
        break;
    case StepField::Padding:
        StepSide(item, SideFamily::Padding, step.Side, step.Direction, button);
        break;
    }
}

FontStyleChoice FontStyleOf(const TextItem& item)
{
    // Any value other than kFalse counts as set, whereas SidesEqual tests against kTrue.
    const bool bold = item.Bold != kFalse;
    const bool italic = item.Italic != kFalse;
    if (bold && italic) {
        return FontStyleChoice::BoldItalic;
    }
    if (bold) {
        return FontStyleChoice::Bold;
    }
    return italic ? FontStyleChoice::Italic : FontStyleChoice::Regular;
}

void SetFontStyle(TextItem& item, FontStyleChoice style)
{
    const bool bold = style == FontStyleChoice::Bold || style == FontStyleChoice::BoldItalic;
    const bool italic = style == FontStyleChoice::Italic || style == FontStyleChoice::BoldItalic;
    // Only kTrue or kFalse is written.
    item.Bold = bold ? kTrue : kFalse;
    item.Italic = italic ? kTrue : kFalse;
}

}  // namespace vellumo
