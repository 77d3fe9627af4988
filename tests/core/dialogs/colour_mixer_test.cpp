// The colour mixer's rules: which document colour and caption each target has, the value and
// tool tip texts, the palette picture's colours, the wheel step, and the decimal / hexadecimal
// conversions of the colour values dialog.
#include "dialogs/colour_mixer.h"
#include "dialogs/colour_mixer_values.h"

#include "../qt_printers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace Qt::Literals::StringLiterals;
using namespace vellumo;

namespace {

// TargetCase pairs a mixer target code with the caption it should show and an accessor for the one
// document colour that code should reach. An empty caption means MixerCaptionFor must return no
// value at all, which is the case for target 4.
struct TargetCase {
    int Target;
    const char16_t* Caption;  // empty: the caption stays
    // Field returns a reference, so the test can write through it into a fresh PageDocument and
    // build the exact document that the mixer's write ought to produce.
    std::function<RgbColor&(PageDocument&)> Field;
};

// The table covers codes 1 to 18 in order. Codes 1 to 3 reach TextItems[7] only because the test
// passes 7 as the slot; every other code reaches a page-wide colour and ignores the slot.
const TargetCase kTargets[] = {
    {1, u"Font Color", [](PageDocument& d) -> RgbColor& { return d.TextItems[7].FontColor; }},
    {2, u"Border Color", [](PageDocument& d) -> RgbColor& { return d.TextItems[7].BorderColor; }},
    {3, u"Background Color", [](PageDocument& d) -> RgbColor& { return d.TextItems[7].BackColor; }},
    {4, u"", [](PageDocument& d) -> RgbColor& { return d.StoryFontColor; }},
    {5, u"Scrollbar 3D Light Color",
     [](PageDocument& d) -> RgbColor& { return d.ScrollbarScheme.Light3dColor; }},
    {6, u"Scrollbar Highlight Color",
     [](PageDocument& d) -> RgbColor& { return d.ScrollbarScheme.HighlightColor; }},
    {7, u"Scrollbar Shadow Color",
     [](PageDocument& d) -> RgbColor& { return d.ScrollbarScheme.ShadowColor; }},
    {8, u"Scrollbar Dark Shadow Color",
     [](PageDocument& d) -> RgbColor& { return d.ScrollbarScheme.DarkShadowColor; }},
    {9, u"Scrollbar Face Color",
     [](PageDocument& d) -> RgbColor& { return d.ScrollbarScheme.FaceColor; }},
    {10, u"Scrollbar Arrow Color",
     [](PageDocument& d) -> RgbColor& { return d.ScrollbarScheme.ArrowColor; }},
    {11, u"Scrollbar Track Color",
     [](PageDocument& d) -> RgbColor& { return d.ScrollbarScheme.TrackColor; }},
    {12, u"Link Text Color",
     [](PageDocument& d) -> RgbColor& { return d.LinkStyle.Link.TextColor; }},
    {13, u"Link Background Color",
     [](PageDocument& d) -> RgbColor& { return d.LinkStyle.Link.BackColor; }},
    {14, u"Visited Link Color",
     [](PageDocument& d) -> RgbColor& { return d.LinkStyle.Visited.TextColor; }},
    {15, u"Link Hover + Active Color",
     [](PageDocument& d) -> RgbColor& { return d.LinkStyle.Hover.TextColor; }},
    {16, u"Visited Link Background Color",
     [](PageDocument& d) -> RgbColor& { return d.LinkStyle.Visited.BackColor; }},
    {17, u"Link Hover + Active Background Color",
     [](PageDocument& d) -> RgbColor& { return d.LinkStyle.Hover.BackColor; }},
    {18, u"Page Background Color", [](PageDocument& d) -> RgbColor& { return d.PageBackColor; }},
};

// Each target edits exactly its own colour of the document (the text slot codes that of the
// slot under edit) and shows its own caption.
TEST(ColourMixerTargets, EachTargetEditsOnlyItsColourAndHasItsCaption)
{
    // The same value goes through ColourOfTarget into one document and through Field into the
    // other. The two documents then compare equal only if both writes landed on the same field.
    constexpr RgbColor kMixed{11, 22, 33};
    for (const TargetCase& c : kTargets) {
        SCOPED_TRACE(c.Target);
        // A fresh document on each pass keeps the previous target's write from showing up in this
        // one.
        PageDocument doc;
        RgbColor* colour = ColourOfTarget(doc, 7, c.Target);
        ASSERT_NE(colour, nullptr);
        *colour = kMixed;
        PageDocument expected;
        c.Field(expected) = kMixed;
        // Comparing the whole documents catches a write that also touched, or only touched, some
        // other colour.
        EXPECT_TRUE(doc == expected);
        const QString caption = QString::fromUtf16(c.Caption);
        // value_or(QString()) alone cannot tell an empty caption from a missing one, so the next
        // line checks presence against the emptiness of the expected text.
        EXPECT_EQ(MixerCaptionFor(c.Target).value_or(QString()), caption);
        EXPECT_EQ(MixerCaptionFor(c.Target).has_value(), !caption.isEmpty());
    }
}

// Codes outside 1 to 18 must give a null pointer and no caption, and so must text targets whose
// slot lies outside TextItems.
TEST(ColourMixerTargets, CodesOutsideTheTableEditNothingAndHaveNoCaption)
{
    PageDocument doc;
    // The codes -1, 0, 19 and 32767 lie just below the table, at zero, just above it, and at the
    // largest 16-bit value.
    for (int target : {-1, 0, 19, 32767}) {
        EXPECT_EQ(ColourOfTarget(doc, 0, target), nullptr) << target;
        EXPECT_FALSE(MixerCaptionFor(target).has_value()) << target;
    }
    // A text slot index outside the document gives no colour rather than a stray write.
    EXPECT_EQ(ColourOfTarget(doc, -1, 1), nullptr);
    // Slot 51 gives null while slot 50 on the next line gives a real field, so 50 is the highest
    // slot index ColourOfTarget accepts for a text target.
    EXPECT_EQ(ColourOfTarget(doc, 51, 3), nullptr);
    // The result is the address of the field inside doc itself, which is why writing through it
    // changes the document.
    EXPECT_EQ(ColourOfTarget(doc, 50, 2), &doc.TextItems[50].BorderColor);
}

// A slider value is shown in decimal, then two spaces, then two uppercase hex digits in
// parentheses; 5 becomes "05". The hex label gives two digits per channel, so {10, 171, 15}
// becomes 0A, AB, 0F.
TEST(ColourMixerLabels, ValueAndHexadecimalTexts)
{
    EXPECT_EQ(SliderValueText(5), u"5  (05)"_s);
    EXPECT_EQ(SliderValueText(200), u"200  (C8)"_s);
    EXPECT_EQ(SliderValueText(0), u"0  (00)"_s);
    EXPECT_EQ(SliderValueText(255), u"255  (FF)"_s);
    EXPECT_EQ(HexLabelText({200, 255, 0}), u"Hexadecimal: C8FF00"_s);
    EXPECT_EQ(HexLabelText({0, 0, 0}), u"Hexadecimal: 000000"_s);
    EXPECT_EQ(HexLabelText({10, 171, 15}), u"Hexadecimal: 0AAB0F"_s);
}

// The tool tip starts and ends with one space and puts four spaces between parts. Numbers are not
// padded, so green 5 stays "5".
TEST(ColourMixerLabels, SwatchToolTipSpacing)
{
    EXPECT_EQ(SwatchToolTip({200, 5, 0}), u" Red: 200    Green: 5    Blue: 0 "_s);
    EXPECT_EQ(SwatchToolTip({255, 255, 255}), u" Red: 255    Green: 255    Blue: 255 "_s);
}

// The palette is checked as a grid with hue changing across the columns and lightness falling down
// the rows.
TEST(ColourMixerPalette, HueAcrossLightnessDown)
{
    // The middle row is full colour: red in the first column, yellow, green, cyan and blue
    // about 18 columns apart, magenta in the last.
    const int middle = kPaletteHeight / 2;
    // Each case is a column together with the channels that must be near 255 there; all other
    // channels must be near 0.
    struct Hue {
        int X;
        bool Red, Green, Blue;  // which channels are high
    };
    // The listed columns step by 17 or 18, which allows for each hue being rounded to a whole
    // column.
    for (const Hue& h :
         {Hue{0, true, false, false}, Hue{18, true, true, false}, Hue{36, false, true, false},
          Hue{53, false, true, true}, Hue{71, false, false, true}, Hue{89, true, false, true}}) {
        SCOPED_TRACE(h.X);
        const RgbColor c = PaletteColourAt(h.X, middle);
        // A channel must be clearly high (above 240) or clearly low (below 15). A value in between
        // fails one check of each pair.
        EXPECT_EQ(c.Red > 240, h.Red);
        EXPECT_EQ(c.Green > 240, h.Green);
        EXPECT_EQ(c.Blue > 240, h.Blue);
        EXPECT_EQ(c.Red < 15, !h.Red);
        EXPECT_EQ(c.Green < 15, !h.Green);
        EXPECT_EQ(c.Blue < 15, !h.Blue);
    }
    // Between blue and magenta the hue only moves on: blue stays full while red grows, and
    // nothing turns back towards red.
    int previousRed = -1;
    // From the blue column to the last column, blue stays full and green stays low while red never
    // falls. previousRed starts at -1, so the first column always passes the GE check.
    for (int x = 71; x < kPaletteWidth; ++x) {
        const RgbColor c = PaletteColourAt(x, middle);
        EXPECT_GT(c.Blue, 240) << x;
        EXPECT_LT(c.Green, 15) << x;
        EXPECT_GE(c.Red, previousRed) << x;
        previousRed = c.Red;
    }
    // Every column is checked at both ends and then row by row.
    for (int x = 0; x < kPaletteWidth; ++x) {
        const RgbColor top = PaletteColourAt(x, 0);
        const RgbColor bottom = PaletteColourAt(x, kPaletteHeight - 1);
        // Nearly white and nearly black, but never quite.
        EXPECT_GT(std::min({top.Red, top.Green, top.Blue}), 230) << x;
        // A smallest channel below 255 means the top row is never pure white.
        EXPECT_LT(std::min({top.Red, top.Green, top.Blue}), 255) << x;
        EXPECT_LT(std::max({bottom.Red, bottom.Green, bottom.Blue}), 25) << x;
        // A largest channel above 0 means the bottom row is never pure black.
        EXPECT_GT(std::max({bottom.Red, bottom.Green, bottom.Blue}), 0) << x;
        // Each column darkens steadily downwards.
        int previous = 3 * 255 + 1;
        for (int y = 0; y < kPaletteHeight; ++y) {
            const RgbColor c = PaletteColourAt(x, y);
            const int sum = c.Red + c.Green + c.Blue;
            // ASSERT ends the test at the first rising sum instead of reporting every later row of
            // a broken column.
            ASSERT_LE(sum, previous) << x << ',' << y;
            previous = sum;
        }
    }
}

// Points outside the picture are held to the nearest edge on each axis, so (-5, -5) reads (0, 0)
// and (500, 1000) reads the bottom-right pixel.
TEST(ColourMixerPalette, PointsOutsideTakeTheNearestEdge)
{
    EXPECT_EQ(PaletteColourAt(-5, -5), PaletteColourAt(0, 0));
    EXPECT_EQ(PaletteColourAt(500, 1000), PaletteColourAt(kPaletteWidth - 1, kPaletteHeight - 1));
}

// The cases fix a step of 20. Any positive rotation lowers the value (100 with 1 gives 80), and
// zero or a negative rotation raises it (100 with 0 gives 120). The result is held to 0..255: 10
// with 120 gives 0 and 250 with -120 gives 255. 20 and 235 land exactly on the ends.
TEST(ColourMixerWheel, LargeStepWithinTheRange)
{
    struct Case {
        int Value, Rotation, Expected;
    };
    for (const Case& c :
         {Case{10, 120, 0}, Case{250, -120, 255}, Case{100, 0, 120}, Case{100, 1, 80},
          Case{0, 120, 0}, Case{255, -1, 255}, Case{20, 120, 0}, Case{235, -120, 255}}) {
        EXPECT_EQ(WheelStepValue(c.Value, c.Rotation), c.Expected)
            << c.Value << " rotated " << c.Rotation;
    }
}

// Only single characters are checked here; what a whole typed text means is covered by the later
// tests.
TEST(ColourValues, TypedCharacters)
{
    // Digits are accepted in both bases.
    for (QChar c : u"0123456789"_s) {
        EXPECT_TRUE(AcceptsValueCharacter(c, ValueBase::Decimal)) << int{c.unicode()};
        EXPECT_TRUE(AcceptsValueCharacter(c, ValueBase::Hexadecimal)) << int{c.unicode()};
    }
    // Hexadecimal takes "0" to "F" by character code, so the seven between "9" and "A" too.
    for (QChar c : u":;<=>?@ABCDEFabcdef"_s) {
        // In decimal, none of these characters are accepted.
        EXPECT_FALSE(AcceptsValueCharacter(c, ValueBase::Decimal)) << int{c.unicode()};
        EXPECT_TRUE(AcceptsValueCharacter(c, ValueBase::Hexadecimal)) << int{c.unicode()};
    }
    // The letters G and z lie past "F" and "f", and the remaining characters lie below "0".
    // Backspace (\b) and DEL (\x7f) are refused in the same way as any other character.
    for (QChar c : u"GgzZ/ -+.\b\x7f"_s) {
        EXPECT_FALSE(AcceptsValueCharacter(c, ValueBase::Decimal)) << int{c.unicode()};
        EXPECT_FALSE(AcceptsValueCharacter(c, ValueBase::Hexadecimal)) << int{c.unicode()};
    }
}

// Hexadecimal pads to two digits and decimal does not. Of the three codes tried, only 1 selects
// hexadecimal; 0 and -1 select decimal.
TEST(ColourValues, OpeningTexts)
{
    EXPECT_EQ(ValueBoxText(7, ValueBase::Decimal), u"7"_s);
    EXPECT_EQ(ValueBoxText(7, ValueBase::Hexadecimal), u"07"_s);
    EXPECT_EQ(ValueBoxText(200, ValueBase::Hexadecimal), u"C8"_s);
    EXPECT_EQ(ValueBaseOf(1), ValueBase::Hexadecimal);
    EXPECT_EQ(ValueBaseOf(0), ValueBase::Decimal);
    EXPECT_EQ(ValueBaseOf(-1), ValueBase::Decimal);
}

// BoxTextForDecimal reads the text as hex and writes it in decimal ("12" gives 18, "" gives "0").
// When the hex value is above 255 or the text is not hex, it keeps the text as typed ("999", ":",
// "-5"). BoxTextForHexadecimal reads the text as decimal and writes two hex digits ("12" gives
// "0C", "" gives "00"). Anything that is not a decimal number in 0..255 gives "FF".
TEST(ColourValues, SwitchingBetweenTheBases)
{
    struct Case {
        QString Text, ToDecimal, ToHexadecimal;
    };
    const Case cases[] = {
        {u"FF"_s, u"255"_s, u"FF"_s},  // FF is no number: out of range
        {u"ff"_s, u"255"_s, u"FF"_s},  {u"7"_s, u"7"_s, u"07"_s},     {u"07"_s, u"7"_s, u"07"_s},
        {u"0A"_s, u"10"_s, u"FF"_s},   {u"C8"_s, u"200"_s, u"FF"_s},  {u"12"_s, u"18"_s, u"0C"_s},
        {u""_s, u"0"_s, u"00"_s},      {u"0"_s, u"0"_s, u"00"_s},     {u"999"_s, u"999"_s, u"FF"_s},
        {u"256"_s, u"256"_s, u"FF"_s}, {u"255"_s, u"255"_s, u"FF"_s}, {u":"_s, u":"_s, u"FF"_s},
        {u"GZ"_s, u"GZ"_s, u"FF"_s},   {u"012"_s, u"1"_s, u"0C"_s},   {u"-5"_s, u"-5"_s, u"FF"_s},
    };
    // Each text is converted in both directions independently; the output of one is never fed into
    // the other.
    for (const Case& c : cases) {
        EXPECT_EQ(BoxTextForDecimal(c.Text), c.ToDecimal) << c.Text.toStdString();
        EXPECT_EQ(BoxTextForHexadecimal(c.Text), c.ToHexadecimal) << c.Text.toStdString();
    }
}

// Hexadecimal refuses bad text: ":" is refused even though it can be typed, and so is "100", whose
// value 256 is too large. Decimal never refuses: above 255 gives 255 (999 gives 255), "1x" and
// "-1" give 255, and empty gives 0.
TEST(ColourValues, AppliedValues)
{
    struct Case {
        QString Text;
        ValueBase Base;
        std::optional<int> Value;
    };
    const Case cases[] = {
        {u"0A"_s, ValueBase::Hexadecimal, 10},
        {u"a"_s, ValueBase::Hexadecimal, 10},
        {u"ff"_s, ValueBase::Hexadecimal, 255},
        {u"00"_s, ValueBase::Hexadecimal, 0},
        {u":"_s, ValueBase::Hexadecimal, std::nullopt},
        {u"G1"_s, ValueBase::Hexadecimal, std::nullopt},
        {u"100"_s, ValueBase::Hexadecimal, std::nullopt},
        {u"999"_s, ValueBase::Decimal, 255},
        {u"256"_s, ValueBase::Decimal, 255},
        {u"200"_s, ValueBase::Decimal, 200},
        {u"007"_s, ValueBase::Decimal, 7},
        {u""_s, ValueBase::Decimal, 0},
        {u"1x"_s, ValueBase::Decimal, 255},
        {u"-1"_s, ValueBase::Decimal, 255},
    };
    for (const Case& c : cases) {
        // The base is passed in with each case, so the same text can apply differently ("100" as
        // hex is refused, as decimal it would be 100).
        EXPECT_EQ(AppliedBoxValue(c.Text, c.Base), c.Value) << c.Text.toStdString();
    }
}

}  // namespace
