// Numbers typed in place of the text dialog's value labels: which texts are numbers for each
// value, the text the field opens with, and the limits and equal mode applied as the step
// buttons apply them.
#include "dialogs/typed_values.h"

#include "../qt_printers.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace vellumo;

namespace {

constexpr TypedValueField kFontSize{StepField::FontSize, BoxSide::Left};
constexpr TypedValueField kLetter{StepField::LetterSpacing, BoxSide::Left};
constexpr TypedValueField kLine{StepField::LineSpacing, BoxSide::Left};
constexpr TypedValueField kBorderTop{StepField::Border, BoxSide::Top};
constexpr TypedValueField kPaddingRight{StepField::Padding, BoxSide::Right};

struct ParseCase {
    TypedValueField Field;
    const char16_t* Text;
    std::optional<int> Value;
};

const ParseCase kParseCases[] = {
    {kFontSize, u"28", 28},
    {kFontSize, u" 28 ", 28},
    {kFontSize, u"28 pt", 28},
    {kFontSize, u"28PT", 28},
    {kFontSize, u"+7", 7},
    {kFontSize, u"-5", -5},
    {kFontSize, u"0", 0},
    {kFontSize, u"123456789012345", 10'000'000},  // huge: far beyond every limit, no overflow
    {kFontSize, u"28.5", std::nullopt},           // points are whole
    {kFontSize, u"28 em", std::nullopt},          // another value's unit
    {kFontSize, u"", std::nullopt},
    {kFontSize, u"pt", std::nullopt},
    {kFontSize, u"-", std::nullopt},
    {kFontSize, u"twelve", std::nullopt},
    {kFontSize, u"2 8", std::nullopt},
    {kFontSize, u"1e3", std::nullopt},
    {kFontSize, u"0x1C", std::nullopt},
    {kFontSize, u"\u0662\u0668", std::nullopt},  // other scripts' digits are not taken
    {kLetter, u"0.05", 5},
    {kLetter, u"0,05", 5},
    {kLetter, u"1.5 em", 150},
    {kLetter, u".5", 50},
    {kLetter, u"2.", 200},
    {kLetter, u"0.055", 6},  // rounded to the nearest hundredth
    {kLetter, u"0.054", 5},
    {kLetter, u"1.999", 200},
    {kLetter, u"-0.1", -10},
    {kLetter, u"0.0.1", std::nullopt},
    {kLetter, u"1,5.0", std::nullopt},
    {kLetter, u".", std::nullopt},
    {kLine, u"120 %", 120},
    {kLine, u"120%", 120},
    {kLine, u"120 pt", std::nullopt},
    {kBorderTop, u"4 px", 4},
    {kBorderTop, u"4", 4},
    {kPaddingRight, u"12px", 12},
    {kPaddingRight, u"1.5", std::nullopt},
};

TEST(TypedValues, ParsesNumbersWithTheValuesOwnUnit)
{
    for (const ParseCase& c : kParseCases) {
        const QString text = QString::fromUtf16(c.Text);
        EXPECT_EQ(ParseTypedValue(text, c.Field), c.Value)
            << text.toStdString() << " for field " << static_cast<int>(c.Field.Field);
    }
}

TEST(TypedValues, StartTextIsTheShownValue)
{
    TextItem item;
    item.FontSize = 14;
    item.LetterSpacing = 5;
    item.LineSpacing = 130;
    item.BorderSidesApart = kTrue;
    item.BorderTop = 3;
    item.BorderWidth = 9;
    item.PaddingSidesApart = kFalse;
    item.PaddingRight = 2;
    item.Padding = 6;
    EXPECT_EQ(TypedValueStartText(item, kFontSize, u"UK/USA"), u"14"_s);
    EXPECT_EQ(TypedValueStartText(item, kLetter, u"UK/USA"), u"0.05"_s);
    EXPECT_EQ(TypedValueStartText(item, kLetter, u"Euro"), u"0,05"_s);
    EXPECT_EQ(TypedValueStartText(item, kLine, u"UK/USA"), u"130"_s);
    EXPECT_EQ(TypedValueStartText(item, kBorderTop, u"UK/USA"), u"3"_s);
    // In equal mode the labels show the common padding, and so does the field.
    EXPECT_EQ(TypedValueStartText(item, kPaddingRight, u"UK/USA"), u"6"_s);
    item.FontSize = 1;
    EXPECT_EQ(TypedValueStartText(item, kFontSize, u"UK/USA"), u"1"_s);
}

struct ApplyCase {
    TypedValueField Field;
    int Typed;
    std::int16_t Stored;
};

// The same limits as the step buttons: font size 1..999 (0 or less: none set), letter spacing
// 0..300 hundredths, line spacing 0..500, sides 0..600.
TEST(TypedValues, AppliesWithinTheStepLimits)
{
    const ApplyCase cases[] = {
        {kFontSize, 28, 28},    {kFontSize, 999, 999},  {kFontSize, 1000, 999},
        {kFontSize, 0, 1},      {kFontSize, -5, 1},     {kFontSize, 10'000'000, 999},
        {kLetter, 150, 150},    {kLetter, 301, 300},    {kLetter, -10, 0},
        {kLine, 120, 120},      {kLine, 501, 500},      {kLine, -1, 0},
        {kBorderTop, 600, 600}, {kBorderTop, 601, 600}, {kBorderTop, -3, 0},
    };
    for (const ApplyCase& c : cases) {
        TextItem item;
        item.FontSize = 12;
        item.LetterSpacing = 20;
        item.LineSpacing = 100;
        item.BorderSidesApart = kTrue;
        item.BorderTop = 2;
        ApplyTypedValue(item, c.Field, c.Typed, u"UK/USA");
        const std::int16_t stored = c.Field.Field == StepField::FontSize        ? item.FontSize
                                    : c.Field.Field == StepField::LetterSpacing ? item.LetterSpacing
                                    : c.Field.Field == StepField::LineSpacing   ? item.LineSpacing
                                                                                : item.BorderTop;
        EXPECT_EQ(stored, c.Stored) << "typed " << c.Typed;
    }
}

TEST(TypedValues, LetterSpacingTextsFollowTheTypedValue)
{
    TextItem item;
    ApplyTypedValue(item, kLetter, 5, u"Euro");
    EXPECT_EQ(item.LetterSpacing, 5);
    EXPECT_EQ(item.LetterSpacingText, u"0,05"_s);
    EXPECT_EQ(item.LetterSpacingCss, u" .05"_s);
}

// Sides apart: only the typed side changes. Equal: whichever side is typed, all four and the
// common width take it, as an equal step leaves them.
TEST(TypedValues, SidesFollowTheEqualMode)
{
    TextItem apart;
    apart.PaddingSidesApart = kTrue;
    apart.PaddingTop = 1;
    apart.PaddingLeft = 2;
    apart.PaddingRight = 3;
    apart.PaddingBottom = 4;
    apart.Padding = 5;
    ApplyTypedValue(apart, kPaddingRight, 30, u"UK/USA");
    EXPECT_EQ(apart.PaddingTop, 1);
    EXPECT_EQ(apart.PaddingLeft, 2);
    EXPECT_EQ(apart.PaddingRight, 30);
    EXPECT_EQ(apart.PaddingBottom, 4);
    EXPECT_EQ(apart.Padding, 5);

    TextItem equal;
    equal.BorderSidesApart = kFalse;
    equal.BorderTop = equal.BorderLeft = equal.BorderRight = equal.BorderBottom = 4;
    equal.BorderWidth = 4;
    ApplyTypedValue(equal, kBorderTop, 700, u"UK/USA");
    for (std::int16_t side : {equal.BorderTop, equal.BorderLeft, equal.BorderRight,
                              equal.BorderBottom, equal.BorderWidth}) {
        EXPECT_EQ(side, 600);
    }
}

}  // namespace
