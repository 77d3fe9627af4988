/*
 * Checks the position-and-size dialog's logic, from the text in an entry field to what lands on
 * the page and the canvas. DimEntryValue turns each field into a number or kUnreadableEntry. The
 * layout functions pick the snap note and the dialog and button heights. The check functions bring
 * entered values within the page and its margins: text boxes are cut to fit, and image boxes are
 * moved. The DimApply fixture drives the two calls a dialog makes in order: Apply stores the
 * checked values and reports whether any were replaced, then Finish snaps them and settles the
 * canvas.
 */
#include "dialogs/position_entry.h"

#include "../canvas/canvas_test_page.h"
#include "canvas/canvas_items.h"
#include "canvas/canvas_layout.h"

using namespace vellumo;
using namespace Qt::Literals::StringLiterals;
using vellumo::testing::CanvasPage;

namespace {

// Only plain ASCII digits read as a value, and leading zeros are allowed, so "0042" is 42. Four
// digits pass, but five digits, a sign, a space, a letter, an empty field or a digit from another
// script each give kUnreadableEntry.
TEST(DimEntry, DigitsAreTheValueAnythingElseIsOutOfRange)
{
    const struct {
        QString Text;
        int Value;
    } cases[] = {
        {u"995"_s, 995},
        {u"0"_s, 0},
        {u"0042"_s, 42},
        {u"9999"_s, 9999},
        {u""_s, kUnreadableEntry},  // left empty
        {u"12a"_s, kUnreadableEntry},
        {u"-5"_s, kUnreadableEntry},
        {u" 5"_s, kUnreadableEntry},
        {u"12345"_s, kUnreadableEntry},
        {u"\u0663"_s, kUnreadableEntry},  // a digit of another script
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DimEntryValue(c.Text), c.Value) << c.Text.toStdString();
    }
}

TEST(DimTexts, CaptionsNotesAndHeights)
{
    EXPECT_EQ(TextDimCaption(u"text1"_s), u" Position and Size - text1"_s);
    EXPECT_EQ(ImageDimCaption(u"logo"_s), u" Position - logo"_s);

    PageDocument doc;
    const QString all = u"A Snapping value of 10 pixels currently applies (see Page Setup "
                        u"dialog). Any entry that is not a multiple of this will be modified "
                        u"accordingly."_s;
    const QString topLeft = u"A Snapping value of 10 pixels currently applies to the Top and Left "
                            u"measurements (see Page Setup dialog). Any Top or Left entry that is "
                            u"not a multiple of this will be modified accordingly."_s;
    // With no snapping there is no note and no extra height, whatever TopLeftOnly says. A snap of
    // 10 adds the general note and 1100 twips to both heights (text 3200 becomes 4300). The longer
    // top-and-left note adds 1315 and 1320 to the text dialog instead, while the image dialog
    // keeps the general note.
    const struct {
        std::int16_t Snap;
        std::int16_t TopLeftOnly;
        DimLayout Text;
        DimLayout Image;
    } cases[] = {
        {0, 0, {QString(), 3200, 2400}, {QString(), 1900, 1100}},
        {0, 1, {QString(), 3200, 2400}, {QString(), 1900, 1100}},
        {10, 0, {all, 4300, 3500}, {all, 3000, 2200}},
        {10, 1, {topLeft, 4515, 3720}, {all, 3000, 2200}},
    };
    for (const auto& c : cases) {
        doc.SnapSize = c.Snap;
        doc.SnapTopLeftOnly = c.TopLeftOnly;
        const DimLayout text = TextDimLayout(doc);
        const DimLayout image = ImageDimLayout(doc);
        EXPECT_EQ(text.SnapNote, c.Text.SnapNote);
        EXPECT_EQ(text.DialogHeightTwips, c.Text.DialogHeightTwips);
        EXPECT_EQ(text.ButtonTopTwips, c.Text.ButtonTopTwips);
        EXPECT_EQ(image.SnapNote, c.Image.SnapNote);
        EXPECT_EQ(image.DialogHeightTwips, c.Image.DialogHeightTwips);
        EXPECT_EQ(image.ButtonTopTwips, c.Image.ButtonTopTwips);
    }

    // The two sentences are joined by a CR LF pair, not a bare newline.
    const Message message = UnacceptableEntryMessage();
    EXPECT_EQ(message.Title, u"Unacceptable entry"_s);
    EXPECT_EQ(message.Text, u"One or more of the entries were out of range.\r\nSafe value(s) "
                            u"have been substituted."_s);
}

// One row of the check tables: the margins are set on the page before the check, and Replaced says
// whether any entered value had to change.
struct DimCase {
    const char* What;
    std::int16_t MarginTop;
    std::int16_t MarginLeft;
    BoxDims Entered;  // top, left, width, height
    BoxDims Expected;
    bool Replaced;
};

// On a 700 by 1000 page a text box is clipped. A top or left more than 10 short of the far edge
// (995 > 990, 691 > 690) falls to 0 when the margin is 0. An overhang is cut: 900 + 150 leaves
// height 100, and 650 + 100 leaves width 50. Values below a margin rise to it, and a width of 0
// stands. Empty fields take the margins and the rest of the page: 700 − 7 = 693 and 1000 − 12 =
// 988.
TEST(DimChecks, TextBoxesAreCutToThePage)
{
    const int out = kUnreadableEntry;
    const DimCase cases[] = {
        {"within the page", 0, 0, {40, 60, 200, 100}, {40, 60, 200, 100}, false},
        {"top beyond the last 10 pixels", 0, 0, {995, 10, 100, 150}, {0, 10, 100, 150}, true},
        {"top exactly 10 from the bottom", 0, 0, {990, 10, 100, 10}, {990, 10, 100, 10}, false},
        {"bottom cut to the page", 0, 0, {900, 10, 100, 150}, {900, 10, 100, 100}, true},
        {"left beyond the last 10 pixels", 0, 0, {10, 691, 5, 5}, {10, 0, 5, 5}, true},
        {"right cut to the page", 0, 0, {10, 650, 100, 20}, {10, 650, 50, 20}, true},
        {"left margin", 0, 17, {10, 5, 100, 20}, {10, 17, 100, 20}, true},
        {"top margin", 30, 0, {10, 5, 100, 20}, {30, 5, 100, 20}, true},
        {"a width of 0", 0, 0, {10, 10, 0, 20}, {10, 10, 0, 20}, false},
        {"every field empty", 12, 7, {out, out, out, out}, {12, 7, 693, 988}, true},
        {"an empty width", 0, 0, {10, 100, out, 20}, {10, 100, 600, 20}, true},
    };
    PageDocument doc;
    doc.PageWidth = 700;
    doc.PageHeight = 1000;
    for (const DimCase& c : cases) {
        doc.MarginTop = c.MarginTop;
        doc.MarginLeft = c.MarginLeft;
        const CheckedDims checked = CheckTextBoxDims(doc, c.Entered);
        EXPECT_EQ(checked.Dims, c.Expected) << c.What;
        EXPECT_EQ(checked.Replaced, c.Replaced) << c.What;
    }
}

// Image boxes keep their size and move instead. A bottom past the page gives top 1000 − 150 = 850,
// a right edge past it gives left 700 − 300 = 400, and a box larger than the page stops at 0.
TEST(DimChecks, ImageBoxesMoveUpAndLeftInstead)
{
    const int out = kUnreadableEntry;
    const DimCase cases[] = {
        {"within the page", 0, 0, {40, 60, 150, 150}, {40, 60, 150, 150}, false},
        {"bottom beyond the page", 0, 0, {900, 10, 150, 150}, {850, 10, 150, 150}, true},
        {"right beyond the page", 0, 0, {10, 600, 300, 50}, {10, 400, 300, 50}, true},
        // Larger than the page: held at its top or left edge, never before it.
        {"taller than the page", 0, 0, {10, 10, 50, 1200}, {0, 10, 50, 1200}, true},
        {"wider than the page", 0, 0, {10, 10, 900, 50}, {10, 0, 900, 50}, true},
        {"left margin", 0, 17, {10, 5, 50, 50}, {10, 17, 50, 50}, true},
        {"empty fields", 20, 0, {out, out, 50, 50}, {20, 0, 50, 50}, true},
    };
    PageDocument doc;
    doc.PageWidth = 700;
    doc.PageHeight = 1000;
    for (const DimCase& c : cases) {
        doc.MarginTop = c.MarginTop;
        doc.MarginLeft = c.MarginLeft;
        const CheckedDims checked = CheckImageBoxPosition(doc, c.Entered);
        EXPECT_EQ(checked.Dims, c.Expected) << c.What;
        EXPECT_EQ(checked.Replaced, c.Replaced) << c.What;
    }
}

// Puts a text box in slot 0 at top 40, left 60, 200 by 100, and an image box in slot 0 at 300,
// 300, 150 by 150, with the run's indexes on both. AddTextBox takes slot, top, left, width,
// height.
struct DimApply : CanvasPage {
    void SetUp() override
    {
        CanvasPage::SetUp();
        AddTextBox(0, 40, 60, 200, 100);
        AddImageBox(0, 300, 300, 150, 150);
        run.TxtIndex = 0;
        run.ImgIndex = 0;
    }

    // Packs a stored item in BoxDims order so it compares directly with entered values.
    BoxDims Stored(const TextItem& item) const
    {
        return {item.Top, item.Left, item.Width, item.Height};
    }
};

// Apply returns false because 14, 25, 101, 99 fit the page, and stores them unsnapped. Finish then
// snaps to 10: 14 becomes 10 and 25 becomes 30, and with TopLeftOnly 0 the size also becomes 100
// by 100. The canvas rectangle and focus marker follow, at 15 times the pixel values.
TEST_F(DimApply, SnappingComesAfterTheChecks)
{
    run.TextActive = kTrue;
    const struct {
        std::int16_t TopLeftOnly;
        BoxDims Expected;
    } cases[] = {
        {0, {10, 30, 100, 100}},
        {1, {10, 30, 101, 99}},
    };
    doc.SnapSize = 10;
    for (const auto& c : cases) {
        doc.SnapTopLeftOnly = c.TopLeftOnly;
        EXPECT_FALSE(ApplyTextDims(doc, run, model, 0, {14, 25, 101, 99}));
        EXPECT_EQ(Stored(doc.TextItems[0]), (BoxDims{14, 25, 101, 99}));
        FinishTextDims(doc, run, model, 0);
        const BoxDims& e = c.Expected;
        EXPECT_EQ(Stored(doc.TextItems[0]), e);
        EXPECT_EQ(model.ImgText[0].Rect, PixelRect(e.Top, e.Left, e.Width, e.Height));
        EXPECT_EQ(TopLeftOf(model.ShpFocus), (CanvasPoint{e.Left * 15.0, e.Top * 15.0}));
    }
}

TEST_F(DimApply, TextBoxTakesTheCheckedValuesOnTheCanvas)
{
    SetZoom(1.5F);
    // 900 + 150 passes the 1000 bottom, so the height is cut to 100 and Apply returns true. The
    // stored item and the canvas both take the cut value before Finish runs.
    EXPECT_TRUE(ApplyTextDims(doc, run, model, 0, {900, 20, 300, 150}));
    EXPECT_EQ(Stored(doc.TextItems[0]), (BoxDims{900, 20, 300, 100}));
    EXPECT_EQ(model.ImgText[0].Rect, PixelRect(900, 20, 300, 100));
    FinishTextDims(doc, run, model, 0);
    EXPECT_EQ(model.LastFocusedText, 0);
    EXPECT_FALSE(model.ShpBorder.Parked);
}

TEST_F(DimApply, AutoHeightKeepsTheStoredHeight)
{
    doc.TextItems[0].AutoHeight = 1;
    // With AutoHeight set, an unreadable height keeps the stored 100 and doesn't count as a
    // replacement.
    EXPECT_FALSE(ApplyTextDims(doc, run, model, 0, {50, 70, 120, kUnreadableEntry}));
    EXPECT_EQ(Stored(doc.TextItems[0]), (BoxDims{50, 70, 120, 100}));
}

TEST_F(DimApply, ImageBoxMovesAndSnaps)
{
    run.TextActive = kFalse;
    // Width and height entries of 0 leave the image at 150 by 150. Since 900 + 150 passes the
    // page, the top becomes 850 and Apply returns true.
    EXPECT_TRUE(ApplyImageDims(doc, run, model, 0, {900, 25, 0, 0}));
    EXPECT_EQ(doc.ImageItems[0].Top, 850);
    EXPECT_EQ(doc.ImageItems[0].Left, 25);
    EXPECT_EQ(model.ImgImage[0].Rect, PixelRect(850, 25, 150, 150));
    EXPECT_EQ(TopLeftOf(model.ShpFocus), TopLeftOf(model.ImgImage[0]));
    EXPECT_FALSE(FinishImageDims(doc, run, model, 0));

    doc.SnapSize = 10;
    // With a snap of 10, Finish reports the change it makes: 14 becomes 10 and 25 becomes 30,
    // while the width stays 150.
    EXPECT_FALSE(ApplyImageDims(doc, run, model, 0, {14, 25, 0, 0}));
    EXPECT_TRUE(FinishImageDims(doc, run, model, 0));
    EXPECT_EQ(doc.ImageItems[0].Top, 10);
    EXPECT_EQ(doc.ImageItems[0].Left, 30);
    EXPECT_EQ(doc.ImageItems[0].Width, 150);
    EXPECT_EQ(model.ImgImage[0].Rect, PixelRect(10, 30, 150, 150));
}

// A position dialog edits the slot it opened for, even when another box has been chosen from a
// list since: that box and the selection's focus marker stay as they were.
TEST_F(DimApply, TheDialogsSlotTakesTheValuesWhateverIsSelected)
{
    AddTextBox(1, 400, 300, 100, 50);
    AddImageBox(1, 600, 400, 150, 150);
    doc.SnapSize = 10;
    run.TextActive = kTrue;
    run.TxtIndex = 1;  // text2 chosen after text1's dialog opened
    // The focus marker sits on text2, so the checks after Finish show that snapping slot 0 doesn't
    // move it.
    SelectWithFocusMarker(model, model.ImgText[1]);

    EXPECT_FALSE(ApplyTextDims(doc, run, model, 0, {14, 25, 101, 99}));
    FinishTextDims(doc, run, model, 0);
    EXPECT_EQ(Stored(doc.TextItems[0]), (BoxDims{10, 30, 100, 100}));
    EXPECT_EQ(model.ImgText[0].Rect, PixelRect(10, 30, 100, 100));
    EXPECT_EQ(model.LblText[0].Rect.Left, model.ImgText[0].Rect.Left);
    EXPECT_EQ(model.LblText[0].Rect.Top, model.ImgText[0].Rect.Top);
    // text2 keeps its stored place and stays the last focused text.
    EXPECT_EQ(Stored(doc.TextItems[1]), (BoxDims{400, 300, 100, 50}));
    EXPECT_EQ(TopLeftOf(model.ShpFocus), TopLeftOf(model.ImgText[1]));
    EXPECT_EQ(model.LastFocusedText, 1);

    run.TextActive = kFalse;
    run.ImgIndex = 1;
    SelectWithFocusMarker(model, model.ImgImage[1]);
    EXPECT_FALSE(ApplyImageDims(doc, run, model, 0, {14, 25, 0, 0}));
    EXPECT_TRUE(FinishImageDims(doc, run, model, 0));
    EXPECT_EQ(doc.ImageItems[0].Top, 10);
    EXPECT_EQ(doc.ImageItems[0].Left, 30);
    EXPECT_EQ(model.ImgImage[0].Rect, PixelRect(10, 30, 150, 150));
    EXPECT_EQ(doc.ImageItems[1].Top, 600);
    EXPECT_EQ(TopLeftOf(model.ShpFocus), TopLeftOf(model.ImgImage[1]));
}

// A box deleted while its position dialog was open stays deleted: nothing is written into its
// slot, so it can't come back as a placed box with new-page properties.
TEST_F(DimApply, ADeletedSlotIsLeftAlone)
{
    // Overwriting both slots with default items frees them; the copies hold that state for
    // comparison after every call.
    doc.TextItems[0] = TextItem{};
    doc.ImageItems[0] = ImageItem{};
    const TextItem freeText = doc.TextItems[0];
    const ImageItem freeImage = doc.ImageItems[0];
    EXPECT_FALSE(ApplyTextDims(doc, run, model, 0, {14, 25, 101, 99}));
    FinishTextDims(doc, run, model, 0);
    // SetDimAutoHeight also reports no change for a free slot.
    EXPECT_FALSE(SetDimAutoHeight(doc, run, model, 0, true));
    EXPECT_FALSE(ApplyImageDims(doc, run, model, 0, {900, 25, 0, 0}));
    EXPECT_FALSE(FinishImageDims(doc, run, model, 0));
    EXPECT_EQ(Stored(doc.TextItems[0]), Stored(freeText));
    EXPECT_EQ(doc.TextItems[0].AutoHeight, freeText.AutoHeight);
    EXPECT_FALSE(doc.TextItems[0].Placed);
    EXPECT_EQ(doc.ImageItems[0].Top, freeImage.Top);
    EXPECT_EQ(doc.ImageItems[0].Left, freeImage.Left);
    EXPECT_FALSE(doc.ImageItems[0].Placed);
}

}  // namespace
