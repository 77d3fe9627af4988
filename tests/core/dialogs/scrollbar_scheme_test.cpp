// The scrollbar scheme: the seven presets in single precision with ties to even, the parts'
// colour codes, and the picture's rectangles per part.
#include "dialogs/scrollbar_scheme.h"

#include <gtest/gtest.h>

#include <map>

namespace vellumo {

// Colours print as red,green,blue in failure messages.
inline void PrintTo(const RgbColor& colour, std::ostream* os)
{
    *os << colour.Red << ',' << colour.Green << ',' << colour.Blue;
}

namespace {

// One preset row: the four colours that vary by preset. The other three colours are checked as
// fixed values.
struct PresetCase {
    int Preset;
    RgbColor Light3d;
    RgbColor Shadow;
    RgbColor Face;
    RgbColor Track;
};

class Preset : public ::testing::TestWithParam<PresetCase> {};

TEST_P(Preset, GivesItsScheme)
{
    const PresetCase& c = GetParam();
    // The preset's factors build the scheme. Highlight, dark shadow and arrow come out white,
    // black and black for every preset in the table.
    const ScrollbarScheme scheme = PresetScheme(PresetFactorsFor(c.Preset));
    EXPECT_EQ(scheme.Light3dColor, c.Light3d);
    EXPECT_EQ(scheme.ShadowColor, c.Shadow);
    EXPECT_EQ(scheme.FaceColor, c.Face);
    EXPECT_EQ(scheme.TrackColor, c.Track);
    EXPECT_EQ(scheme.HighlightColor, (RgbColor{255, 255, 255}));
    EXPECT_EQ(scheme.DarkShadowColor, (RgbColor{0, 0, 0}));
    EXPECT_EQ(scheme.ArrowColor, (RgbColor{0, 0, 0}));
    // The swatch shown for a preset is its face colour.
    EXPECT_EQ(PresetSwatchColour(c.Preset), c.Face);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Preset,
    ::testing::Values(
        PresetCase{0, {224, 224, 224}, {128, 128, 128}, {192, 192, 192}, {208, 208, 208}},
        PresetCase{1, {253, 134, 134}, {145, 77, 77}, {217, 115, 115}, {235, 125, 125}},
        PresetCase{2, {134, 253, 134}, {77, 145, 77}, {115, 217, 115}, {125, 235, 125}},
        PresetCase{3, {134, 134, 253}, {77, 77, 145}, {115, 115, 217}, {125, 125, 235}},
        PresetCase{4, {253, 134, 253}, {145, 77, 145}, {217, 115, 217}, {235, 125, 235}},
        PresetCase{5, {253, 253, 134}, {145, 145, 77}, {217, 217, 115}, {235, 235, 125}},
        PresetCase{6, {134, 253, 253}, {77, 145, 145}, {115, 217, 217}, {125, 235, 235}}));

TEST(PresetRounding, TiesGoToTheEvenNeighbour)
{
    // 5 × 0.5 and 7 × 0.5 are exact ties in single precision.
    EXPECT_EQ(ScaledGrey(5, {0.5F, 0.5F, 0.5F}), (RgbColor{2, 2, 2}));
    // 2.5 goes down to 2 while 3.5 goes up to 4, both to the even neighbour.
    EXPECT_EQ(ScaledGrey(7, {0.5F, 0.5F, 0.5F}), (RgbColor{4, 4, 4}));
}

TEST(ScrollbarParts, CarryTheMixerCodesInOptionOrder)
{
    for (int i = 0; i < kScrollbarPartCount; ++i) {
        // The part at position i of kScrollbarParts carries code 5 + i: the first carries 5, the
        // second 6.
        EXPECT_EQ(ColourTargetOf(kScrollbarParts[static_cast<std::size_t>(i)]), 5 + i);
    }
    ScrollbarScheme scheme;
    // PartColour gives a writable reference to that part's field in the scheme.
    PartColour(scheme, ScrollbarPart::Track) = {1, 2, 3};
    PartColour(scheme, ScrollbarPart::Arrow) = {4, 5, 6};
    EXPECT_EQ(scheme.TrackColor, (RgbColor{1, 2, 3}));
    EXPECT_EQ(scheme.ArrowColor, (RgbColor{4, 5, 6}));
}

TEST(ScrollbarPicture, HasTheElementsOfEachPartInsideThePicture)
{
    std::map<ScrollbarPart, int> count;
    const QRect picture(0, 0, kScrollbarPictureWidth, kScrollbarPictureHeight);
    for (const ScrollbarElement& element : ScrollbarPictureElements()) {
        ++count[element.Part];
        EXPECT_TRUE(picture.contains(element.Rect)) << static_cast<int>(element.Part);
    }
    using enum ScrollbarPart;
    // Every rectangle lies inside the picture. The four edge colours have four elements each, face
    // and track two each, and the arrows three.
    const std::map<ScrollbarPart, int> expected{{Light3d, 4},    {Highlight, 4}, {Shadow, 4},
                                                {DarkShadow, 4}, {Face, 2},      {Track, 2},
                                                {Arrow, 3}};
    EXPECT_EQ(count, expected);
}

}  // namespace
}  // namespace vellumo
