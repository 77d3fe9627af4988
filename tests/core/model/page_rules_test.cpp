/*
 * Checks the page rules of the model: what ResetPage gives a new page and which settings it
 * carries over, how zoom maps to twips per pixel, and how the aggregate checks tell classes from
 * boxes. It also covers how paths become file URLs and web file names, and what
 * CompleteDocumentAfterRead derives after a read. The NewPage fixture resets a default-constructed
 * document and run state before each of its tests, so they start from exactly what ResetPage
 * produces.
 */
#include "model/page_rules.h"

#include "../qt_printers.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace vellumo;

namespace {

struct NewPage : ::testing::Test {
    PageDocument doc;
    RunState run;
    void SetUp() override { ResetPage(doc, run); }
};

TEST_F(NewPage, HasFiftyFreeSlotsWithDefaultNamesAndNoItems)
{
    for (int i = 0; i < kSlotCount; ++i) {
        // Default names are one-based, so slot index 0 is "text1"/"image1" and the last slot is
        // "text50"/"image50".
        EXPECT_EQ(doc.TextItems[i].Name, u"text"_s + QString::number(i + 1));
        EXPECT_EQ(doc.ImageItems[i].Name, u"image"_s + QString::number(i + 1));
        EXPECT_TRUE(IsFreeTextSlot(doc.TextItems[i]));
        EXPECT_FALSE(doc.ImageItems[i].Placed);
    }
    EXPECT_FALSE(PageHasItems(doc));
    EXPECT_FALSE(PageHasPlacedBoxes(doc));
    EXPECT_EQ(doc.PageWidth, 700);
    EXPECT_EQ(doc.PageHeight, 1000.0F);
    EXPECT_EQ(doc.StandardsMode, kTrue);
    EXPECT_EQ(doc.PageBackColor, (RgbColor{255, 255, 255}));
    EXPECT_EQ(doc.LinkStyle.Visited.Decoration, u"none"_s);
    EXPECT_TRUE(doc.PageTitle.isEmpty());
    EXPECT_EQ(run.MainCaption(), u"Vellumo DTP V4"_s);
}

// Each field set here belongs to one of two groups: settings that survive a reset (snapping,
// palette, clipboard slot, list state, image URL and the like) and page content that a reset must
// clear.
TEST_F(NewPage, ResetKeepsCarriedSettingsAndClearsTheRest)
{
    doc.MarginsVisible = kTrue;
    doc.SnapSize = 25;
    doc.SnapTopLeftOnly = 1;
    doc.ColourValuesHex = 1;
    doc.BackgroundImageMode = 4;
    doc.LinkStyle.Hover.Transparent = kTrue;
    doc.LinkStyle.Hover.Weight = u"bold"_s;
    doc.StoryFontColor = {1, 2, 3};
    doc.UserPalette.Swatch3 = {4, 5, 6};
    doc.TextItems[kClipboardSlot].FontFace = u"Georgia"_s;
    doc.TextItems[7].ListState = 1;
    doc.TextItems[7].LetterSpacingCss = u"0.5"_s;
    doc.TextItems[7].Placed = true;
    doc.ImageItems[3].ImageUrl = u"file:///a.gif"_s;
    doc.ImageItems[3].Link = u"x.html"_s;
    doc.MarginLeft = 40;
    doc.PageTitle = u"Old"_s;
    run.ZoomFactor = 1.5F;
    run.CaptionBase = u"Vellumo DTP V4 - /tmp/old.vel4"_s;
    run.ZoomSuffix = u" - 150%"_s;

    ResetPage(doc, run);

    EXPECT_EQ(doc.MarginsVisible, kTrue);
    EXPECT_EQ(doc.SnapSize, 25);
    EXPECT_EQ(doc.SnapTopLeftOnly, 1);
    EXPECT_EQ(doc.ColourValuesHex, 1);
    EXPECT_EQ(doc.BackgroundImageMode, 4);
    EXPECT_EQ(doc.LinkStyle.Hover.Transparent, kTrue);
    // Only part of a link state carries over: hover transparency is kept while hover weight goes
    // back to "normal".
    EXPECT_EQ(doc.LinkStyle.Hover.Weight, u"normal"_s);
    EXPECT_EQ(doc.StoryFontColor, (RgbColor{1, 2, 3}));
    EXPECT_EQ(doc.UserPalette.Swatch3, (RgbColor{4, 5, 6}));
    EXPECT_EQ(doc.TextItems[kClipboardSlot].FontFace, u"Georgia"_s);
    EXPECT_EQ(doc.TextItems[7].ListState, 1);
    EXPECT_TRUE(doc.TextItems[7].LetterSpacingCss.isEmpty());
    EXPECT_FALSE(doc.TextItems[7].Placed);
    EXPECT_EQ(doc.ImageItems[3].ImageUrl, u"file:///a.gif"_s);
    EXPECT_TRUE(doc.ImageItems[3].Link.isEmpty());
    EXPECT_EQ(doc.MarginLeft, 0);
    EXPECT_TRUE(doc.PageTitle.isEmpty());
    // ResetPage recomputes this from the kept ZoomFactor of 1.5, not from a stored value.
    EXPECT_EQ(run.TwipsPerPixel, 22);  // 22.5 rounds to even
    // The old file path is dropped from the caption base, while the zoom suffix carried in the run
    // state is still appended.
    EXPECT_EQ(run.MainCaption(), u"Vellumo DTP V4 - 150%"_s);
}

TEST_F(NewPage, StartupPageIsTitledWithTheProgramName)
{
    ResetPageForStartup(doc, run);
    EXPECT_EQ(doc.PageTitle, u"Vellumo DTP V4"_s);
}

TEST(PageRules, TwipsPerPixelRoundsHalvesToEven)
{
    // Each expectation is zoom times 15, rounded: 0.75 gives 11.25 and so 11, 1.25 gives 18.75 and
    // so 19, and exact halves go to the even neighbour, so 0.5 gives 7.5 and so 8.
    const std::pair<float, int> cases[] = {{0.25F, 4}, {0.5F, 8},   {0.75F, 11},
                                           {1.0F, 15}, {1.25F, 19}, {1.5F, 22}};
    for (const auto& [zoom, twips] : cases) {
        EXPECT_EQ(TwipsPerPixelFor(zoom), twips) << zoom;
    }
}

TEST(PageRules, AggregatesTellClassesFromBoxes)
{
    PageDocument doc;
    RunState run;
    ResetPage(doc, run);
    // A Kind 1 slot at kClassLeft is a text class: it counts as an item but not as a placed box,
    // even when Placed is set.
    doc.TextItems[4].Kind = 1;
    doc.TextItems[4].Left = kClassLeft;
    doc.TextItems[4].Placed = true;
    EXPECT_TRUE(PageHasItems(doc));
    EXPECT_FALSE(PageHasPlacedBoxes(doc));
    // Slot 49 is the last image slot, which shows that the box check reaches the end of the array.
    doc.ImageItems[49].Placed = true;
    EXPECT_TRUE(PageHasPlacedBoxes(doc));
}

TEST(PageRules, DerivedAddresses)
{
    EXPECT_EQ(BackgroundImageUrlFor(u"C:\\Web\\tile.gif"_s), u"file://C:/Web/tile.gif"_s);
    EXPECT_EQ(ImageUrlFor(u"C:\\Pictures\\logo.gif"_s, u"/opt/v"_s),
              u"file://C:/Pictures/logo.gif"_s);
    EXPECT_EQ(ImageUrlFor(u"/home/me/a.jpg"_s, u"/opt/v"_s), u"file:///home/me/a.jpg"_s);
    EXPECT_EQ(ImageUrlFor(u"Q7b3Tp8Gs_logo.gif"_s, u"/usr/share/vellumo-dtp"_s),
              u"file:///usr/share/vellumo-dtp/Q7b3Tp8Gs_logo.gif"_s);

    const struct {
        int start;
        const char16_t* expected;
    } cases[] = {{0, u""}, {1, u"C:\\web\\logo.gif"}, {8, u"logo.gif"}, {15, u"f"}, {16, u""}};
    for (const auto& c : cases) {
        EXPECT_EQ(WebFileNameFor(u"C:\\web\\logo.gif"_s, c.start), QString::fromUtf16(c.expected))
            << c.start;
    }
}

TEST(PageRules, CompletingAReadSetsPlacedNamesAndListFlags)
{
    PageDocument doc;
    RunState run;
    ResetPage(doc, run);
    doc.TextItems[0].Top = 18;  // moved: a box
    doc.TextItems[1].Kind = 1;
    doc.TextItems[1].Left = kClassLeft;
    // A name of "0" is treated like an empty one and replaced by the slot's default name.
    doc.TextItems[2].Name = u"0"_s;
    // The file form stores each double quote as three closing braces; completion decodes
    // ContentForFile into Content.
    doc.TextItems[2].ContentForFile = u"<a href=}}}x}}}>"_s;
    doc.ImageItems[5].Name.clear();
    // A width of 151 is enough for completion to mark this image slot placed.
    doc.ImageItems[5].Width = 151;
    doc.ImageItems[5].ImageFile = u"C:\\web\\logo.gif"_s;
    doc.ImageItems[5].WebFileNameStart = 8;

    CompleteDocumentAfterRead(doc, run, u"/opt/v"_s);

    EXPECT_TRUE(IsTextBox(doc.TextItems[0]));
    EXPECT_TRUE(IsTextClass(doc.TextItems[1]) && doc.TextItems[1].Placed);
    EXPECT_FALSE(doc.TextItems[2].Placed);  // 17, 17, 150, 150 is a free slot
    EXPECT_EQ(doc.TextItems[2].Name, u"text3"_s);
    EXPECT_EQ(doc.TextItems[2].Content, u"<a href=\"x\">"_s);
    EXPECT_EQ(doc.ImageItems[5].Name, u"image6"_s);
    EXPECT_TRUE(doc.ImageItems[5].Placed);
    EXPECT_EQ(doc.ImageItems[5].WebFileName, u"logo.gif"_s);
    EXPECT_EQ(doc.ImageItems[5].ImageUrl, u"file://C:/web/logo.gif"_s);
    EXPECT_EQ(run.TextClassesExist, kTrue);
    EXPECT_EQ(run.TextBoxesExist, kTrue);
    EXPECT_EQ(run.ImageBoxesExist, kTrue);
}

}  // namespace
