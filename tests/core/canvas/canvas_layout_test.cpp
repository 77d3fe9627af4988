#include "canvas/canvas_layout.h"

#include "canvas_test_page.h"

using namespace vellumo;
using vellumo::testing::CanvasPage;

namespace {

TEST_F(CanvasPage, StoringATextBoxRoundsItsFrameToPixelsHalvesToEven)
{
    SetZoom(1.5F);
    AddTextBox(0, 10, 10, 100, 100);
    run.TxtIndex = 0;
    model.ImgText[0].Rect = {495, 517, 2211, 2189};  // 22.5, 23.5, 100.5, 99.5 pixels
    StoreTextBoxGeometry(doc, run, model);
    const TextItem& item = doc.TextItems[0];
    EXPECT_EQ(item.Left, 22);
    EXPECT_EQ(item.Top, 24);
    EXPECT_EQ(item.Width, 100);
    EXPECT_EQ(item.Height, 100);
    EXPECT_EQ(model.LblText[0].Rect, model.ImgText[0].Rect);
    EXPECT_EQ(model.ShpFocus.Rect.Left, 495);
    EXPECT_EQ(model.ShpFocus.Rect.Top, 517);
}

TEST_F(CanvasPage, StoringAnImageBoxTakesOnlyItsPosition)
{
    AddImageBox(2, 10, 10, 120, 80);
    run.ImgIndex = 2;
    model.ImgImage[2].Rect = {450, 600, 9000, 9000};
    StoreImageBoxGeometry(doc, run, model);
    const ImageItem& item = doc.ImageItems[2];
    EXPECT_EQ(item.Left, 30);
    EXPECT_EQ(item.Top, 40);
    EXPECT_EQ(item.Width, 120);  // an image's size is its picture's
    EXPECT_EQ(item.Height, 80);
    EXPECT_EQ(model.ShpFocus.Rect.Left, 450);
}

TEST_F(CanvasPage, RelayoutPutsTheMarkerOnTheSelectionAndRedrawsTheDisplay)
{
    AddTextBox(0, 10, 20, 100, 100);
    AddImageBox(1, 200, 300, 50, 50);
    doc.TextItems[0].BorderLeft = 5;
    run.TxtIndex = 0;
    run.ImgIndex = 1;
    run.TextActive = kFalse;
    SetZoom(0.5F);
    EXPECT_EQ(model.ShpFocus.Rect.Left, 300 * 8);
    EXPECT_EQ(model.ShpPadding.Rect.Left, 25 * 8);  // the display stays while an image is selected
    run.TextActive = kTrue;
    SetZoom(1.0F);
    EXPECT_EQ(model.ShpFocus.Rect.Left, 20 * 15);
}

// After reading the example page nothing is selected but TextActive is 0 and ImgIndex names
// its picture: a zoom change puts the marker there, and it must be blue, not the red it had.
TEST_F(CanvasPage, MarkerPlacedByARelayoutTakesTheColourOfWhatItMarks)
{
    AddTextBox(0, 10, 20, 100, 100);
    AddImageBox(0, 200, 300, 50, 50);
    const struct {
        Flag TextActive;
        RgbColor Before;
        RgbColor After;
        double Left;
    } cases[] = {
        {kFalse, kTextFocusColor, kImageFocusColor, 300 * 8},
        {kTrue, kImageFocusColor, kTextFocusColor, 20 * 8},
    };
    for (const auto& c : cases) {
        run.TextActive = c.TextActive;
        model.ShpFocus.Fill = c.Before;
        SetZoom(0.5F);
        EXPECT_EQ(model.ShpFocus.Rect.Left, c.Left);
        EXPECT_EQ(model.ShpFocus.Fill, c.After);
    }

    // On a selected text class the marker waits off the page with the class's items.
    doc.TextItems[1].Placed = true;
    doc.TextItems[1].Kind = 1;
    doc.TextItems[1].Left = kClassLeft;
    run.TextActive = kTrue;
    run.TxtIndex = 1;
    SetZoom(0.25F);
    EXPECT_EQ(model.ShpFocus.Rect.Left, kClassLeft * 4);
    EXPECT_TRUE(model.ShpFocus.Parked);
}

}  // namespace
