/*
 * Tests the display texts of the text properties dialog. It covers the letter-spacing texts
 * derived from hundredths of an em under each number format, the caption and position labels of a
 * box and of a class, the size and spacing captions, and the font sample's look. Each test fills a
 * TextItem, calls one function and compares what it returns or writes back into the item.
 */
#include "dialogs/text_properties_texts.h"

#include "../qt_printers.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace vellumo;

namespace {

struct SpacingCase {
    std::int16_t Spacing;
    const char* Locale;
    const char* Text;
    const char* Css;
};

class LetterSpacingTexts : public ::testing::TestWithParam<SpacingCase> {};

// The derived texts are written into the item, so they are read back from its two fields.
TEST_P(LetterSpacingTexts, BothNumberFormats)
{
    const SpacingCase c = GetParam();
    TextItem item;
    item.LetterSpacing = c.Spacing;
    DeriveLetterSpacingTexts(item, QString::fromLatin1(c.Locale));
    EXPECT_EQ(item.LetterSpacingText, QString::fromLatin1(c.Text));
    EXPECT_EQ(item.LetterSpacingCss, QString::fromLatin1(c.Css));
}

// Euro writes a comma in the dialog text. Its CSS text puts a space before a value that is not
// negative and drops the zero before the point: 5 gives "0,05" and " .05", 0 stays " 0", and -5
// gives "-.05".
INSTANTIATE_TEST_SUITE_P(Table, LetterSpacingTexts,
                         ::testing::Values(SpacingCase{5, "UK/USA", "0.05", "0.05"},
                                           SpacingCase{5, "Euro", "0,05", " .05"},
                                           SpacingCase{150, "UK/USA", "1.5", "1.5"},
                                           SpacingCase{150, "Euro", "1,5", " 1.5"},
                                           SpacingCase{0, "UK/USA", "0", "0"},
                                           SpacingCase{0, "Euro", "0", " 0"},
                                           SpacingCase{300, "Euro", "3", " 3"},
                                           SpacingCase{10, "Euro", "0,1", " .1"},
                                           SpacingCase{205, "Euro", "2,05", " 2.05"},
                                           SpacingCase{-5, "Euro", "-0,05", "-.05"},
                                           SpacingCase{-150, "UK/USA", "-1.5", "-1.5"}));

TEST(TextDialogTexts, CaptionAndPositionOfABoxAndAClass)
{
    TextItem box;
    box.Name = u"intro"_s;
    box.Top = 40;
    box.Left = 60;
    box.Width = 200;
    box.Height = 100;
    EXPECT_EQ(TextDialogCaption(box), u"Text Box Properties - intro"_s);
    PositionTexts texts = PositionTextsFor(box);
    EXPECT_EQ(texts.Top, u"Top: 40"_s);
    EXPECT_EQ(texts.Left, u"Left: 60"_s);
    EXPECT_EQ(texts.Height, u"Height: 100"_s);
    EXPECT_EQ(texts.Width, u"Width: 200"_s);
    // With AutoHeight set, the height label reads "auto" in place of the stored 100.
    box.AutoHeight = 1;
    EXPECT_EQ(PositionTextsFor(box).Height, u"Height: auto"_s);

    TextItem textClass;
    // Kind 1 makes the item a text class: the whole notice goes into Top and the other three
    // labels stay empty.
    textClass.Kind = 1;
    textClass.Name = u"note"_s;
    EXPECT_EQ(TextDialogCaption(textClass), u"Text Class Properties - note"_s);
    texts = PositionTextsFor(textClass);
    EXPECT_EQ(texts.Top, u"Text classes do not have top, left, height or width properties."_s);
    EXPECT_TRUE(texts.Left.isEmpty() && texts.Height.isEmpty() && texts.Width.isEmpty());
}

// Size 1 stands for none set. Loaded captions write "spacing" and Stepped ones "Spacing", both
// after a leading space.
TEST(TextDialogTexts, SizeAndSpacingLabels)
{
    EXPECT_EQ(FontSizeCaption(1), u"None"_s);
    EXPECT_EQ(FontSizeCaption(13), u"13 pt"_s);
    EXPECT_EQ(LetterSpaceCaption(150, u"Euro", CaptionCase::Loaded), u" Letter spacing: 1,5 em"_s);
    EXPECT_EQ(LetterSpaceCaption(5, u"UK/USA", CaptionCase::Stepped),
              u" Letter Spacing: 0.05 em"_s);
    EXPECT_EQ(LineSpaceCaption(120, CaptionCase::Loaded), u" Line spacing: 120 %"_s);
    EXPECT_EQ(LineSpaceCaption(0, CaptionCase::Stepped), u" Line Spacing: 0 %"_s);
}

struct SampleCase {
    std::int16_t FontSize;
    RgbColor Colour;
    double Points;
    bool Red;
    bool Dark;
    const char* Text;
};

class FontSample : public ::testing::TestWithParam<SampleCase> {};

TEST_P(FontSample, SizeCapAndBackground)
{
    const SampleCase c = GetParam();
    TextItem item;
    item.FontFace = u"Georgia"_s;
    item.FontSize = c.FontSize;
    item.FontColor = c.Colour;
    const FontSampleLook look = FontSampleLookFor(item);
    EXPECT_EQ(look.PointSize, c.Points);
    EXPECT_EQ(look.SizeLabelRed, c.Red);
    EXPECT_EQ(look.DarkBackground, c.Dark);
    EXPECT_EQ(look.Text, QString::fromLatin1(c.Text));
}

// Sizes above 36 show at 36 with the label red, and 37 already counts. Size 1 shows at 12 points
// with "- size not set" added. The last two rows put the dark-background switch between red 240
// and 241 when green and blue are 200.
INSTANTIATE_TEST_SUITE_P(
    Table, FontSample,
    ::testing::Values(SampleCase{40, {}, 36, true, false, "Georgia"},
                      SampleCase{36, {}, 36, false, false, "Georgia"},
                      SampleCase{37, {}, 36, true, false, "Georgia"},
                      SampleCase{1, {}, 12, false, false, "Georgia - size not set"},
                      SampleCase{10, {250, 250, 250}, 10, false, true, "Georgia"},
                      SampleCase{10, {240, 200, 200}, 10, false, false, "Georgia"},
                      SampleCase{10, {241, 200, 200}, 10, false, true, "Georgia"}));

}  // namespace
