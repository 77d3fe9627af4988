// Page setup: the checks of the typed values with their messages, the reduction rule, the stored
// title and image path, and the new geometry on the page and the canvas.
#include "dialogs/page_setup.h"

#include "canvas/canvas_items.h"

#include "../canvas/canvas_test_page.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

// The width and height texts end with two CR LF pairs so that a following text starts on a fresh
// paragraph. The margin text has none because it always comes last.
const QString kWidthText = u"Width must be between 250 and 1200 pixels\r\n\r\n"_s;
const QString kHeightText = u"Height must be between 250 and 5000 pixels\r\n\r\n"_s;
const QString kMarginText = u"Margins must be between 0 and 200 pixels"_s;

// Both bounds of every range are inclusive: width 250..1200, height 250..5000, and each margin
// 0..200.
struct RangeCase {
    PageSetupFields Fields;  // width, height, top, left
    QString Expected;        // empty: accepted
};

// Each RangeCase runs as its own test, so a failing case is reported by itself.
class PageSizeRange : public ::testing::TestWithParam<RangeCase> {};

// The texts of all failing checks are joined in the order width, height, margins. A single margin
// text covers either margin or both.
TEST_P(PageSizeRange, GivesTheFailingTextsInOrder)
{
    const std::optional<Message> message = PageSizeRangeMessage(GetParam().Fields);
    if (GetParam().Expected.isEmpty()) {
        EXPECT_FALSE(message.has_value());
        return;
    }
    ASSERT_TRUE(message.has_value());
    EXPECT_EQ(message->Title, u"Page size out of range"_s);
    EXPECT_EQ(message->Text, GetParam().Expected);
}

// The cases include the exact bounds, one past each bound, all checks failing at once, and texts
// that are not plain digits. " 5", "-1", "1e3" and digits from another script all count as out of
// range.
INSTANTIATE_TEST_SUITE_P(
    Table, PageSizeRange,
    ::testing::Values(
        RangeCase{{u"1200"_s, u"5000"_s, u"200"_s, u"200"_s}, {}},
        RangeCase{{u"250"_s, u"250"_s, u"0"_s, u"0"_s}, {}},
        RangeCase{{u"1201"_s, u"5001"_s, u"0"_s, u"0"_s}, kWidthText + kHeightText},
        RangeCase{{u"249"_s, u"1000"_s, u"0"_s, u"0"_s}, kWidthText},
        RangeCase{{u"700"_s, u"249"_s, u"0"_s, u"0"_s}, kHeightText},
        RangeCase{{u"700"_s, u"1000"_s, u"201"_s, u"0"_s}, kMarginText},
        RangeCase{{u"700"_s, u"1000"_s, u"0"_s, u"201"_s}, kMarginText},
        RangeCase{{u"9999"_s, u"0"_s, u"999"_s, u"999"_s}, kWidthText + kHeightText + kMarginText},
        // An empty field, and whatever a paste leaves that is not a number, is out of range.
        RangeCase{{QString(), u"1000"_s, u"0"_s, u"0"_s}, kWidthText},
        RangeCase{{u"700"_s, u"1e3"_s, u"0"_s, u"0"_s}, kHeightText},
        RangeCase{{u"700"_s, u"1000"_s, u" 5"_s, u"-1"_s}, kMarginText},
        RangeCase{{u"\u0667\u0660\u0660"_s, u"1000"_s, u"0"_s, u"0"_s}, kWidthText}));

// Only plain digits are taken. Leading zeros are fine ("0700" gives 700), but empty text, a sign,
// or the five-digit 12345 give no number.
TEST(PageSetupNumber, TakesOnlyPlainDigits)
{
    EXPECT_EQ(PageSetupNumber(u"0"_s), 0);
    EXPECT_EQ(PageSetupNumber(u"0700"_s), 700);
    EXPECT_EQ(PageSetupNumber(QString()), std::nullopt);
    EXPECT_EQ(PageSetupNumber(u"12345"_s), std::nullopt);
    EXPECT_EQ(PageSetupNumber(u"+700"_s), std::nullopt);
}

// For the image path, one to three spaces count as nothing and four are kept. For the title, empty
// or two spaces give the default title and four spaces are kept.
TEST(PageSetupTexts, SpacesStandForNothing)
{
    EXPECT_EQ(WebImagePathFrom(u" "_s), QString());
    EXPECT_EQ(WebImagePathFrom(u"   "_s), QString());
    EXPECT_EQ(WebImagePathFrom(u"    "_s), u"    "_s);
    EXPECT_EQ(WebImagePathFrom(u"images/"_s), u"images/"_s);
    EXPECT_EQ(PageTitleFrom(QString()), u"Vellumo DTP V4"_s);
    EXPECT_EQ(PageTitleFrom(u"  "_s), u"Vellumo DTP V4"_s);
    EXPECT_EQ(PageTitleFrom(u"    "_s), u"    "_s);
    EXPECT_EQ(PageTitleFrom(u"My page"_s), u"My page"_s);
}

// A stored size that matches no option gives -1 (grid 30, snap 7). The reduction title is compared
// exactly, including its trailing space.
TEST(PageSetupOptions, FollowTheStoredSizes)
{
    EXPECT_EQ(GridOptionFor(0), 0);
    EXPECT_EQ(GridOptionFor(200), 3);
    EXPECT_EQ(GridOptionFor(30), -1);
    EXPECT_EQ(SnapOptionFor(10), 2);
    EXPECT_EQ(SnapOptionFor(50), 4);
    EXPECT_EQ(SnapOptionFor(7), -1);
    EXPECT_EQ(PageReductionMessage().Title, u"Reduction in page size prohibited "_s);
    EXPECT_EQ(PageReductionMessage().Text,
              u"Page size cannot be reduced because at least one item has already been placed"_s);
}

using testing::CanvasPage;

// PageReduction reuses the CanvasPage fixture under its own name.
class PageReduction : public CanvasPage {};

// A page holding a placed box may not lose height or width. A wider page that is also lower is
// still refused, because its height shrinks. A placed text class at kClassLeft does not count as
// holding the page.
TEST_F(PageReduction, IsRefusedOnlyWhileThePageHoldsBoxes)
{
    const PageSize before{700, 1000};
    const PageGeometry smaller{700, 900, 0, 0};
    const PageGeometry wider{800, 1000, 0, 0};
    const PageGeometry widerButLower{800, 900, 0, 0};
    EXPECT_FALSE(PageReductionRefused(doc, before, smaller));

    doc.TextItems[0].Kind = 1;  // a text class does not hold the page
    doc.TextItems[0].Placed = true;
    doc.TextItems[0].Left = kClassLeft;
    EXPECT_FALSE(PageReductionRefused(doc, before, smaller));

    AddImageBox(0, 100, 100, 50, 50);
    EXPECT_TRUE(PageReductionRefused(doc, before, smaller));
    EXPECT_TRUE(PageReductionRefused(doc, before, widerButLower));
    EXPECT_FALSE(PageReductionRefused(doc, before, wider));
}

// The float height is rounded half to even: 1000.5 gives 1000 and 1001.5 gives 1002.
TEST_F(PageReduction, RemembersTheHeightRoundedHalfToEven)
{
    doc.PageHeight = 1000.5F;
    EXPECT_EQ(CurrentPageSize(doc).Height, 1000);
    doc.PageHeight = 1001.5F;
    EXPECT_EQ(CurrentPageSize(doc).Height, 1002);
}

class PageGeometryApply : public CanvasPage {};

// The geometry reads width 900, height 1200, top margin 20, left margin 50. A box left of or above
// the new margins is pushed onto them, and only on the side it crosses: the image keeps top 300
// and only its left changes. The box at 300, 400 lies inside the margins and stays where it is.
TEST_F(PageGeometryApply, MovesBoxesOntoNewMarginsInDocumentAndCanvas)
{
    SetZoom(1.5F);
    AddTextBox(0, 5, 10, 100, 40);     // left of and above the margins
    AddTextBox(1, 300, 400, 100, 40);  // inside them
    AddImageBox(2, 300, 10, 60, 60);   // only left of the left margin
    run.TxtIndex = 0;
    run.TextActive = kTrue;
    doc.MarginsVisible = kTrue;

    ApplyPageGeometry(doc, run, model, {900, 1200, 20, 50});

    EXPECT_EQ(doc.PageWidth, 900);
    EXPECT_EQ(doc.PageHeight, 1200.0F);
    // The canvas view is the page width times the current scale, here at zoom 1.5.
    EXPECT_EQ(model.View.Width, 900.0 * Scale());
    EXPECT_EQ(doc.MarginLeft, 50);
    EXPECT_EQ(doc.MarginTop, 20);
    EXPECT_EQ(model.LineLeftMargin.Rect.Left, 50.0 * Scale());
    EXPECT_EQ(model.LineTopMargin.Rect.Top, 20.0 * Scale());

    const TextItem& moved = doc.TextItems[0];
    EXPECT_EQ(moved.Left, 50);
    EXPECT_EQ(moved.Top, 20);
    EXPECT_EQ(model.ImgText[0].Rect, PixelRect(20, 50, 100, 40));
    // The border shape follows text 0 because it is the active text box, set through run.TxtIndex
    // and TextActive.
    EXPECT_EQ(model.ShpBorder.Rect, PixelRect(20, 50, 100, 40));
    EXPECT_EQ(TopLeftOf(model.ShpFocus), TopLeftOf(model.ImgText[0]));
    EXPECT_EQ(doc.TextItems[1].Left, 400);
    EXPECT_EQ(model.ImgText[1].Rect, PixelRect(300, 400, 100, 40));
    EXPECT_EQ(doc.ImageItems[2].Left, 50);
    EXPECT_EQ(doc.ImageItems[2].Top, 300);
    EXPECT_EQ(model.ImgImage[2].Rect, PixelRect(300, 50, 60, 60));

    // The document holds the new place, so a zoom change keeps the boxes there.
    SetZoom(1.0F);
    // After a zoom change the canvas is rebuilt from the document, so the boxes reappear at their
    // new places.
    EXPECT_EQ(model.ImgText[0].Rect, PixelRect(20, 50, 100, 40));
    EXPECT_EQ(model.ImgImage[2].Rect, PixelRect(300, 50, 60, 60));
}

// Hidden margins leave both margin lines parked. A class keeps its left at kClassLeft and its
// canvas items stay parked, yet its top still moves down to the top margin of 30.
TEST_F(PageGeometryApply, HidesMarginsAndKeepsClassesOffThePage)
{
    doc.TextItems[3].Kind = 1;
    doc.TextItems[3].Placed = true;
    doc.TextItems[3].Left = kClassLeft;
    doc.TextItems[3].Top = 0;
    // The class's canvas items are set up first so that the test can see they stay parked after
    // the change.
    PlaceTextSlotItems(doc, run, model, 3);
    doc.MarginsVisible = kFalse;

    ApplyPageGeometry(doc, run, model, {700, 1000, 30, 30});

    EXPECT_TRUE(model.LineLeftMargin.Parked);
    EXPECT_TRUE(model.LineTopMargin.Parked);
    EXPECT_EQ(doc.TextItems[3].Left, kClassLeft);
    EXPECT_EQ(doc.TextItems[3].Top, 30);
    EXPECT_TRUE(model.ImgText[3].Parked);
    EXPECT_TRUE(model.LblText[3].Parked);
}

}  // namespace
}  // namespace vellumo
