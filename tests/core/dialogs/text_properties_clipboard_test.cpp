#include "dialogs/text_properties_clipboard.h"

#include "canvas/canvas_items.h"
#include "canvas/canvas_stacking.h"

#include "../canvas/canvas_test_page.h"

using namespace Qt::Literals::StringLiterals;
using namespace vellumo;
using vellumo::testing::CanvasPage;

namespace {

struct PropertyClipboard : CanvasPage {
    void SetUp() override
    {
        CanvasPage::SetUp();
        AddTextBox(0, 100, 50, 200, 120);  // the source: top 100, left 50
        AddTextBox(1, 400, 300, 80, 60);   // the target
        TextItem& source = doc.TextItems[0];
        source.Name = u"source"_s;
        source.FontFace = u"Verdana"_s;
        source.FontSize = 18;
        source.Bold = kTrue;
        source.LetterSpacing = 5;
        source.TextAlign = 2;
        source.BorderLeft = 3;
        source.BackColor = {10, 20, 30};
        source.Order = 5;
        source.AutoHeight = 1;
        source.Content = u"copied never"_s;
        TextItem& target = doc.TextItems[1];
        target.Name = u"target"_s;
        target.Content = u"kept"_s;
        run.TextActive = kTrue;
        run.NumberLocale = u"Euro"_s;
    }

    void Copy(int slot)
    {
        run.TxtIndex = static_cast<std::int16_t>(slot);
        CopyPropertiesToClipboard(doc, run);
    }

    bool Paste(int slot)
    {
        run.TxtIndex = static_cast<std::int16_t>(slot);
        return PastePropertiesFromClipboard(doc, run, model);
    }
};

TEST_F(PropertyClipboard, CopyThenPasteCarriesStylesAndGeometryOnly)
{
    Copy(0);
    EXPECT_EQ(run.PasteAvailable, kTrue);
    ASSERT_TRUE(Paste(1));
    const TextItem& target = doc.TextItems[1];
    EXPECT_EQ(target.FontFace, u"Verdana"_s);
    EXPECT_EQ(target.FontSize, 18);
    EXPECT_EQ(target.Bold, kTrue);
    EXPECT_EQ(target.TextAlign, 2);
    EXPECT_EQ(target.BorderLeft, 3);
    EXPECT_EQ(target.BackColor, (RgbColor{10, 20, 30}));
    EXPECT_EQ(target.Order, 5);
    EXPECT_EQ(target.Top, 100);
    EXPECT_EQ(target.Left, 50);
    EXPECT_EQ(target.Width, 200);
    EXPECT_EQ(target.Height, 120);
    // Not carried: the name, the story, AutoHeight; the letter-spacing texts are derived.
    EXPECT_EQ(target.Name, u"target"_s);
    EXPECT_EQ(target.Content, u"kept"_s);
    EXPECT_EQ(target.AutoHeight, 0);
    EXPECT_EQ(target.LetterSpacingText, u"0,05"_s);
    EXPECT_EQ(target.LetterSpacingCss, u" .05"_s);
}

// The canvas shows the pasted box 300 twips right of and below its stored place, with the
// label's look taken from the pasted styles; the stored Top and Left stay as pasted. (Here the
// source was focused last, as when the target is chosen from the list; a target focused last
// is put back on its stored rectangle by the focused display's redraw.)
TEST_F(PropertyClipboard, PastedBoxShowsThreeHundredTwipsOff)
{
    SetZoom(1.5F);
    Copy(0);
    model.LastFocusedText = 0;
    ASSERT_TRUE(Paste(1));
    const double t = Scale();
    EXPECT_EQ(model.ImgText[1].Rect, (TwipRect{50 * t + 300, 100 * t + 300, 200 * t, 120 * t}));
    EXPECT_EQ(TopLeftOf(model.ShpFocus), (CanvasPoint{50 * t + 300, 100 * t + 300}));
    EXPECT_EQ(StackingOrder(model).back(), (ItemId{ItemKind::ImgText, 1}));
    const CanvasLabel& label = model.LblText[1];
    EXPECT_EQ(label.FontFace, u"Verdana"_s);
    EXPECT_TRUE(label.Bold);
    EXPECT_EQ(label.Align, LabelAlign::Right);
    EXPECT_DOUBLE_EQ(label.PointSize, 18 * 1.5);
    EXPECT_TRUE(label.Filled);
    EXPECT_EQ(label.Fill, (RgbColor{10, 20, 30}));
    EXPECT_EQ(model.LastFocusedText, 1);
}

struct PlacementCase {
    std::int32_t Top;
    std::int16_t Left;
    std::int16_t Width;
    std::int32_t Height;
    float PageHeight;
    std::int32_t PastedTop;
    std::int16_t PastedLeft;
    std::int16_t PastedWidth;
    std::int32_t PastedHeight;
};

class PastePlacementTable : public ::testing::TestWithParam<PlacementCase> {};

// A zero size becomes 150; a box reaching past the bottom or right edge is moved up or left to
// 33 pixels inside it (the page is 700 wide).
TEST_P(PastePlacementTable, ZeroSizeAndPageEdges)
{
    const PlacementCase c = GetParam();
    PageDocument doc;
    RunState run;
    ResetPage(doc, run);
    doc.PageHeight = c.PageHeight;
    TextItem& clip = doc.TextItems[kClipboardSlot];
    clip.Top = c.Top;
    clip.Left = c.Left;
    clip.Width = c.Width;
    clip.Height = c.Height;
    run.PasteAvailable = kTrue;
    doc.TextItems[2].Placed = true;
    run.TxtIndex = 2;
    ASSERT_TRUE(PasteClipboardFields(doc, run));
    const TextItem& pasted = doc.TextItems[2];
    EXPECT_EQ(pasted.Top, c.PastedTop);
    EXPECT_EQ(pasted.Left, c.PastedLeft);
    EXPECT_EQ(pasted.Width, c.PastedWidth);
    EXPECT_EQ(pasted.Height, c.PastedHeight);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PastePlacementTable,
    ::testing::Values(PlacementCase{100, 50, 200, 0, 1000, 100, 50, 200, 150},
                      PlacementCase{100, 50, 0, 80, 1000, 100, 50, 150, 80},
                      // bottom 10 pixels below a page made smaller since the copy
                      PlacementCase{520, 50, 200, 80, 590, 477, 50, 200, 80},
                      PlacementCase{520, 50, 200, 80, 600, 520, 50, 200, 80},
                      PlacementCase{10, 600, 110, 80, 1000, 10, 557, 110, 80},
                      PlacementCase{10, 590, 110, 80, 1000, 10, 590, 110, 80},
                      PlacementCase{980, 0, 0, 0, 1000, 817, 0, 150, 150},
                      // larger than the page: held at its top or left edge
                      PlacementCase{10, 100, 900, 80, 1000, 10, 0, 900, 80},
                      PlacementCase{100, 10, 80, 1200, 1000, 0, 10, 80, 1200}));

TEST_F(PropertyClipboard, NothingIsPastedOntoALockedBoxOrFromAnEmptyClipboard)
{
    const TextItem before = doc.TextItems[1];
    EXPECT_FALSE(Paste(1));  // nothing copied yet
    Copy(0);
    doc.TextItems[1].Locked = kTrue;
    EXPECT_FALSE(Paste(1));
    TextItem expected = before;
    expected.Locked = kTrue;
    EXPECT_EQ(doc.TextItems[1], expected);
    EXPECT_EQ(model.ImgText[1].Rect, (TwipRect{300 * 15, 400 * 15, 80 * 15, 60 * 15}));
}

TEST_F(PropertyClipboard, CopyWithoutAFaceOffersNoPaste)
{
    doc.TextItems[0].FontFace.clear();
    Copy(0);
    EXPECT_EQ(run.PasteAvailable, kFalse);
    EXPECT_FALSE(PasteOffered(doc, run, doc.TextItems[1]));
    doc.TextItems[0].FontFace = u"Arial"_s;
    Copy(0);
    EXPECT_TRUE(PasteOffered(doc, run, doc.TextItems[1]));
    doc.TextItems[1].Locked = kTrue;
    EXPECT_FALSE(PasteOffered(doc, run, doc.TextItems[1]));
}

}  // namespace
