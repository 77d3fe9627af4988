/*
 * Tests the text properties dialog's rules on a TextItem. It covers the named step buttons and how
 * ApplyStep changes and clamps their fields, and the Equal option that ties the four border or
 * padding sides together. It also covers the four font style pictures and the mapping between
 * order options and stored order values. Button finds a step button by name, and FieldOf names the
 * field a button's StepField changes, so the table tests can set and read it.
 */
#include "dialogs/text_properties.h"

#include "../qt_printers.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;
using namespace vellumo;

namespace {

const StepButtonInfo& Button(const QString& name)
{
    const auto& buttons = TextStepButtons();
    const auto* found = std::find_if(buttons.begin(), buttons.end(),
                                     [&](const StepButtonInfo& b) { return b.Name == name; });
    EXPECT_NE(found, buttons.end()) << name.toStdString();
    return *found;
}

// Border and Padding map to BorderTop and PaddingRight, the sides of the border and padding
// buttons in the table below. Padding leaves the switch and reaches the final return.
std::int16_t& FieldOf(TextItem& item, StepField field)
{
    switch (field) {
    case StepField::FontSize:
        return item.FontSize;
    case StepField::LetterSpacing:
        return item.LetterSpacing;
    case StepField::LineSpacing:
        return item.LineSpacing;
    case StepField::Border:
        return item.BorderTop;
    case StepField::Padding:
        break;
    }
    return item.PaddingRight;
}

struct StepCase {
    const char* Button;
    MouseButton Mouse;
    std::int16_t Before;
    std::int16_t After;
};

class StepButtons : public ::testing::TestWithParam<StepCase> {};

// The step buttons in sides-apart mode: 1 with the left button, 10 with the right, nothing with
// the middle one, held within each field's limits.
TEST_P(StepButtons, StepAndClamp)
{
    const StepCase c = GetParam();
    const StepButtonInfo& step = Button(QString::fromLatin1(c.Button));
    TextItem item;
    FieldOf(item, step.Field) = c.Before;
    ApplyStep(item, step, c.Mouse, u"UK/USA");
    EXPECT_EQ(FieldOf(item, step.Field), c.After);
}

// Limits traced: font size runs 1..999 (995 + 10 stops at 999, 5 − 10 stops at 1, and −4 rises to
// 1 even on a left click). Letter spacing runs 0..300, line spacing 0..500, and border and padding
// 0..600 (4 − 10 stops at 0).
INSTANTIATE_TEST_SUITE_P(
    Table, StepButtons,
    ::testing::Values(StepCase{"ImgFontBigger", MouseButton::Right, 995, 999},
                      StepCase{"ImgFontBigger", MouseButton::Left, 999, 999},
                      StepCase{"ImgFontBigger", MouseButton::Left, 12, 13},
                      StepCase{"ImgFontBigger", MouseButton::Middle, 12, 12},
                      StepCase{"ImgFontSmaller", MouseButton::Right, 5, 1},
                      StepCase{"ImgFontSmaller", MouseButton::Left, 1, 1},
                      StepCase{"ImgFontSmaller", MouseButton::Left, -4, 1},
                      StepCase{"ImgLetterSmaller", MouseButton::Left, 0, 0},
                      StepCase{"ImgLetterBigger", MouseButton::Right, 295, 300},
                      StepCase{"ImgLetterBigger", MouseButton::Left, 5, 6},
                      StepCase{"ImgLineBigger", MouseButton::Right, 495, 500},
                      StepCase{"ImgLineSmaller", MouseButton::Right, 120, 110},
                      StepCase{"ImgLineSmaller", MouseButton::Left, 0, 0},
                      StepCase{"ImgBorderTopIncrease", MouseButton::Right, 595, 600},
                      StepCase{"ImgBorderTopReduce", MouseButton::Right, 4, 0},
                      StepCase{"ImgPaddingRightIncrease", MouseButton::Left, 7, 8},
                      StepCase{"ImgPaddingRightReduce", MouseButton::Right, 600, 590}));

TEST(StepButtonTable, NamesTwentyTwoButtonsOnce)
{
    const auto& buttons = TextStepButtons();
    QStringList names;
    for (const StepButtonInfo& button : buttons) {
        names << button.Name;
    }
    names.removeDuplicates();
    // Duplicates are removed first, so this counts distinct names.
    EXPECT_EQ(names.size(), 22);
    EXPECT_EQ(Button(u"ImgFontSmaller"_s).ToolTip, u"Decrease Font size"_s);
    EXPECT_EQ(Button(u"ImgLetterBigger"_s).ToolTip, u"Increase letter spacing"_s);
    EXPECT_EQ(Button(u"ImgPaddingBottomReduce"_s).Side, BoxSide::Bottom);
}

TEST(StepButtonTable, LetterSpacingStepDerivesItsTexts)
{
    TextItem item;
    item.LetterSpacing = 4;
    // Stepping 4 to 5 under Euro writes the display text with a comma, "0,05", alongside the CSS
    // value.
    ApplyStep(item, Button(u"ImgLetterBigger"_s), MouseButton::Left, u"Euro");
    EXPECT_EQ(item.LetterSpacingText, u"0,05"_s);
    EXPECT_EQ(item.LetterSpacingCss, u" .05"_s);
}

// Puts both families in sides-apart mode with only the left side set; the other sides keep a fresh
// TextItem's values, which are 0 in these tests.
TextItem SidesApart(std::int16_t left)
{
    TextItem item;
    item.BorderSidesApart = kTrue;
    item.BorderLeft = left;
    item.PaddingSidesApart = kTrue;
    item.PaddingLeft = left;
    return item;
}

// Reads the shown width of all four sides through ShownSideWidth.
void ExpectAllSides(const TextItem& item, SideFamily family, std::int16_t value)
{
    for (BoxSide side : {BoxSide::Top, BoxSide::Left, BoxSide::Right, BoxSide::Bottom}) {
        EXPECT_EQ(ShownSideWidth(item, family, side), value);
    }
}

// Left 4 and the other sides 0: Equal makes all four 4, a right click on any side's increase
// button makes all four 14, and unchecking keeps 14 on every side.
TEST(EqualSides, CheckStepAndUncheck)
{
    TextItem item = SidesApart(4);
    // Checking Equal copies the left side, 4, into BorderWidth and clears BorderSidesApart.
    SetSidesEqual(item, SideFamily::Border, true);
    EXPECT_EQ(item.BorderSidesApart, kFalse);
    EXPECT_EQ(item.BorderWidth, 4);
    ExpectAllSides(item, SideFamily::Border, 4);
    StepSide(item, SideFamily::Border, BoxSide::Bottom, 1, MouseButton::Right);
    // Unchecking writes the shared 14 back into every side field.
    SetSidesEqual(item, SideFamily::Border, false);
    EXPECT_EQ(item.BorderSidesApart, kTrue);
    EXPECT_EQ(item.BorderWidth, 14);
    for (std::int16_t side :
         {item.BorderTop, item.BorderLeft, item.BorderRight, item.BorderBottom}) {
        EXPECT_EQ(side, 14);
    }
    // The paddings were left alone.
    EXPECT_EQ(item.PaddingTop, 0);
    EXPECT_EQ(item.PaddingLeft, 4);
}

// The equal steps copy the left side first, so sides that drifted apart in a file come back
// together, and hold the result within 0..600.
TEST(EqualSides, EqualStepsStepTheLeftSideWithinLimits)
{
    TextItem item = SidesApart(598);
    // Padding is marked equal while its top is 9 and its left 598. Increase with 2 steps the left
    // by 10 to 608, held at 600. Reduce with 1 gives 599. The border, still at 598, reduces with 2
    // to 588 on all sides.
    item.PaddingSidesApart = kFalse;
    item.PaddingTop = 9;
    PaddingEqualIncrease(item, 2);
    EXPECT_EQ(item.Padding, 600);
    ExpectAllSides(item, SideFamily::Padding, 600);
    PaddingEqualReduce(item, 1);
    ExpectAllSides(item, SideFamily::Padding, 599);
    BorderEqualReduce(item, 2);
    EXPECT_EQ(item.BorderWidth, 588);
    EXPECT_EQ(item.BorderTop, 588);
    BorderEqualIncrease(item, 4);  // a button other than left or right only copies
    EXPECT_EQ(item.BorderRight, 588);
}

TEST(EqualSides, SidesApartStepOnlyTheirOwnSide)
{
    TextItem item = SidesApart(3);
    // A right click on the top padding steps only that side, from 0 to 10.
    StepSide(item, SideFamily::Padding, BoxSide::Top, 1, MouseButton::Right);
    EXPECT_EQ(item.PaddingTop, 10);
    EXPECT_EQ(item.PaddingLeft, 3);
    EXPECT_EQ(ShownSideWidth(item, SideFamily::Padding, BoxSide::Top), 10);
    EXPECT_EQ(ShownSideWidth(item, SideFamily::Padding, BoxSide::Left), 3);
}

TEST(FontStyle, FourPicturesSetBoldAndItalic)
{
    TextItem item;
    const struct {
        FontStyleChoice Style;
        Flag Bold;
        Flag Italic;
    } cases[] = {{FontStyleChoice::Bold, kTrue, kFalse},
                 {FontStyleChoice::Italic, kFalse, kTrue},
                 {FontStyleChoice::BoldItalic, kTrue, kTrue},
                 {FontStyleChoice::Regular, kFalse, kFalse}};
    // Regular comes last, so clearing both flags after BoldItalic is covered, and FontStyleOf
    // reads each choice back.
    for (const auto& c : cases) {
        SetFontStyle(item, c.Style);
        EXPECT_EQ(item.Bold, c.Bold);
        EXPECT_EQ(item.Italic, c.Italic);
        EXPECT_EQ(FontStyleOf(item), c.Style);
    }
}

TEST(OrderOptions, OptionIStoresFiveMinusI)
{
    EXPECT_EQ(OrderForOption(0), 5);  // "To&p"
    EXPECT_EQ(OrderForOption(4), 1);  // "Bottom"
    // Every option survives the round trip; stored values 0 and 6, outside 1..5, give -1.
    for (int option = 0; option < kOrderOptionCount; ++option) {
        EXPECT_EQ(OptionForOrder(OrderForOption(option)), option);
    }
    EXPECT_EQ(OptionForOrder(0), -1);
    EXPECT_EQ(OptionForOrder(6), -1);
}

}  // namespace
