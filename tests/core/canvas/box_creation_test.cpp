/*
 * Tests placing new text boxes, text classes and image boxes, and parking slots on delete or a new
 * page. A new box goes to its slot's offset unless run.LastPagePoint holds a released page point.
 * Every image box takes that point, but the first text box to use it clears it. Placement then
 * snaps the box, keeps it inside the page and margins, moves the focus shape onto it and asks the
 * view to show it.
 */
#include "canvas/box_creation.h"

#include "canvas/canvas_mouse.h"
#include "model/slots.h"

#include "canvas_test_page.h"

using namespace Qt::Literals::StringLiterals;
using namespace vellumo;
using vellumo::testing::CanvasPage;

namespace {

TEST_F(CanvasPage, NewTextBoxesStepTenPixelsPerSlotAt100Percent)
{
    // Slot n starts at 10 × (n + 1) pixels on both axes at 100 percent and is 150 pixels square.
    for (int slot = 0; slot < 3; ++slot) {
        PlaceNewTextBox(doc, run, model, slot);
        const TextItem& item = doc.TextItems[slot];
        EXPECT_EQ(item.Top, 10 * (slot + 1));
        EXPECT_EQ(item.Left, 10 * (slot + 1));
        EXPECT_EQ(item.Width, 150);
        EXPECT_EQ(item.Height, 150);
        EXPECT_TRUE(IsTextBox(item));
        EXPECT_EQ(model.ImgText[slot].Rect, PixelRect(10 * (slot + 1), 10 * (slot + 1), 150, 150));
        EXPECT_EQ(model.LblText[slot].Rect, model.ImgText[slot].Rect);
    }
    EXPECT_EQ(run.TxtIndex, 2);
    EXPECT_EQ(run.TextActive, kTrue);
    EXPECT_EQ(run.TextBoxesExist, kTrue);
    EXPECT_EQ(model.ShpFocus.Fill, kTextFocusColor);
    // 450 twips is the last box's 30 pixels at 15 twips per pixel, so the focus follows the box
    // placed last and sits on top.
    EXPECT_EQ(model.ShpFocus.Rect.Left, 450);
    EXPECT_EQ(model.ShpFocus.Z, model.TopZ);
}

TEST_F(CanvasPage, NewBoxesStartInsideTheMarginsAndFitInsideThePage)
{
    doc.MarginLeft = 40;
    doc.MarginTop = 20;
    // At 150 percent the test expects 22 twips per pixel, so the margins become 880 and 440 twips
    // and slot 1 adds 300 more.
    SetZoom(1.5F);
    PlaceNewTextBox(doc, run, model, 1);
    EXPECT_EQ(model.ImgText[1].Rect.Left, 40 * 22 + 300);
    EXPECT_EQ(model.ImgText[1].Rect.Top, 20 * 22 + 300);
    EXPECT_DOUBLE_EQ(model.ImgText[1].Rect.Width, 3308.8235);

    // A release near the bottom-right corner: the box moves back until it ends on the edges.
    run.LastPagePoint = {{690 * 22.0, 995 * 22.0}, 22};
    // The release point is 690, 995 page pixels. A 150-pixel box there would pass both edges, so
    // it is moved back to end at 700 and 1000.
    PlaceNewImageBox(doc, run, model, 0);
    const CanvasItem& box = model.ImgImage[0];
    EXPECT_DOUBLE_EQ(box.Rect.Left + box.Rect.Width, 700 * 22);
    EXPECT_DOUBLE_EQ(box.Rect.Top + box.Rect.Height, 1000 * 22);
    EXPECT_EQ(doc.ImageItems[0].Left, 550);  // (15400 - 3308.8235) / 22 = 549.6
    EXPECT_EQ(doc.ImageItems[0].Width, 150);
}

// A new box may be made where the view doesn't show (at the last point clicked, after
// scrolling away): the view is asked to show the box as it was finally placed, snapped too.
TEST_F(CanvasPage, NewBoxesAskToBeShown)
{
    doc.SnapSize = 10;
    // With a snap of 10, the point 103, 807 becomes left 100 and top 810. PixelRect takes the top
    // first here, as the expected 810, 100 shows.
    run.LastPagePoint = {{103 * 15.0, 807 * 15.0}, 15};
    PlaceNewImageBox(doc, run, model, 0);
    ASSERT_TRUE(model.RevealRect.has_value());
    EXPECT_EQ(*model.RevealRect, PixelRect(810, 100, 150, 150));
    EXPECT_EQ(*model.RevealRect, model.ImgImage[0].Rect);

    model.RevealRect.reset();
    PlaceNewTextBox(doc, run, model, 0);
    ASSERT_TRUE(model.RevealRect.has_value());
    EXPECT_EQ(*model.RevealRect, model.ImgText[0].Rect);

    model.RevealRect.reset();
    PlaceNewTextClass(doc, run, model, 1);  // a class has nothing on the page to show
    EXPECT_FALSE(model.RevealRect.has_value());
}

TEST_F(CanvasPage, AReleaseOnThePagePlacesTheNextTextBoxOnceAndEveryImageBox)
{
    // 3000, 4500 twips are 200, 300 pixels at 100 percent. Both image boxes take that point, and
    // the first text box takes it too and then clears it, so text slot 1 falls back to 20.
    CanvasMousePress(doc, run, model, {3000, 4500}, MouseButton::Left);
    CanvasMouseRelease(doc, run, model, {3000, 4500}, MouseButton::Left, 0);
    PlaceNewImageBox(doc, run, model, 0);
    PlaceNewImageBox(doc, run, model, 1);
    EXPECT_EQ(model.ImgImage[0].Rect.Left, 3000);
    EXPECT_EQ(model.ImgImage[1].Rect.Top, 4500);
    EXPECT_EQ(model.ImgImage[1].ToolTip, u"Right click to delete"_s);
    EXPECT_EQ(model.ShpFocus.Fill, kImageFocusColor);

    PlaceNewTextBox(doc, run, model, 0);
    PlaceNewTextBox(doc, run, model, 1);
    EXPECT_EQ(doc.TextItems[0].Left, 200);
    EXPECT_EQ(doc.TextItems[0].Top, 300);
    EXPECT_EQ(doc.TextItems[1].Left, 20);  // back to the slot-based place
    EXPECT_EQ(run.LastPagePoint, PagePoint{});
}

TEST_F(CanvasPage, ThePagePointFollowsAZoomChange)
{
    SetZoom(0.5F);
    run.LastPagePoint = {{800, 1600}, 8};  // 100, 200 page pixels
    // At 125 percent the test expects 19 twips per pixel, so 100, 200 page pixels come back as
    // 1900, 3800 twips.
    SetZoom(1.25F);
    EXPECT_EQ(NewBoxPosition(doc, run, 0), (CanvasPoint{1900, 3800}));
}

TEST_F(CanvasPage, NewBoxSnapsWhenSnappingIsOn)
{
    doc.SnapSize = 25;
    // With a snap of 25, 140 snaps to 150 and 10 to 0. The text box clears the point, so the image
    // then goes to its slot place of 10 pixels.
    run.LastPagePoint = {{140 * 15.0, 10 * 15.0}, 15};
    PlaceNewTextBox(doc, run, model, 0);
    EXPECT_EQ(doc.TextItems[0].Left, 150);
    EXPECT_EQ(doc.TextItems[0].Top, 0);
    EXPECT_EQ(doc.TextItems[0].Width, 150);
    PlaceNewImageBox(doc, run, model, 0);
    EXPECT_EQ(doc.ImageItems[0].Left, 0);  // 10 px snaps down
    EXPECT_EQ(model.ShpFocus.Rect.Left, 0);
}

TEST_F(CanvasPage, NewTextClassWaitsOffThePage)
{
    model.ShpBorder.Rect.Left = 300;
    PlaceNewTextClass(doc, run, model, 4);
    EXPECT_EQ(doc.TextItems[4].Kind, 1);
    EXPECT_EQ(doc.TextItems[4].Left, kClassLeft);
    EXPECT_TRUE(doc.TextItems[4].Placed);
    EXPECT_EQ(run.TextClassesExist, kTrue);
    // The class's canvas items and the focus shape go to kClassParkX, while the border shape goes
    // to kParkX.
    EXPECT_EQ(model.ImgText[4].Rect.Left, kClassParkX);
    EXPECT_EQ(model.LblText[4].Rect.Left, kClassParkX);
    EXPECT_EQ(model.ShpFocus.Rect.Left, kClassParkX);
    EXPECT_EQ(model.ShpBorder.Rect.Left, kParkX);
    // At every zoom the stored Left keeps the class off the page.
    SetZoom(0.25F);
    EXPECT_GT(model.ImgText[4].Rect.Left, model.View.Width);
}

TEST_F(CanvasPage, DeletingParksTheSlotAndRestartsTheTabWalk)
{
    PlaceNewTextBox(doc, run, model, 0);
    PlaceNewImageBox(doc, run, model, 0);
    model.LblText[0].Text = u"Hello"_s;
    model.LblText[0].Fill = {1, 2, 3};
    model.ImgImage[0].PictureFile = u"/a.gif"_s;
    model.ImgImage[0].PictureLoaded = true;
    model.TabPosition = 7;

    // Parking clears the label's text and fill and sets TabPosition to -1 so the tab walk starts
    // again. The image slot also drops its loaded picture.
    ParkDeletedTextSlot(model, 0);
    EXPECT_EQ(model.ImgText[0].Rect.Left, kParkX);
    EXPECT_EQ(model.LblText[0].Rect.Left, kParkX);
    EXPECT_TRUE(model.LblText[0].Text.isEmpty());
    EXPECT_EQ(model.LblText[0].Fill, kWhite);
    EXPECT_EQ(model.ShpFocus.Rect.Left, kParkX);
    EXPECT_EQ(model.TabPosition, -1);

    model.TabPosition = 7;
    ParkDeletedImageSlot(model, 0);
    EXPECT_EQ(model.ImgImage[0].Rect.Left, kParkX);
    EXPECT_FALSE(model.ImgImage[0].PictureLoaded);
    EXPECT_EQ(model.TabPosition, -1);
}

TEST_F(CanvasPage, NewPageParksEverythingAtThe150PixelSize)
{
    SetZoom(1.25F);
    PlaceNewTextBox(doc, run, model, 0);
    PlaceNewImageBox(doc, run, model, 0);
    model.LblText[0].Text = u"Hello"_s;
    run.TxtIndex = 0;
    ResetPage(doc, run);
    ResetCanvas(doc, run, model);
    for (int i = 0; i < kSlotCount; ++i) {
        // 2850 twips is 150 pixels at 19 twips per pixel, the 125 percent scale, and the view is
        // 700 pixels at that scale; afterwards no text box is recorded as last focused.
        EXPECT_EQ(model.ImgText[i].Rect, (TwipRect{kParkX, model.ImgText[i].Rect.Top, 2850, 2850}));
        EXPECT_EQ(model.ImgImage[i].Rect.Left, kParkX);
        EXPECT_EQ(model.ImgImage[i].Rect.Width, 2850);
        EXPECT_TRUE(model.LblText[i].Text.isEmpty());
    }
    EXPECT_EQ(model.ShpFocus.Rect.Left, kParkX);
    EXPECT_EQ(model.LastFocusedText, -1);
    EXPECT_EQ(model.View.Width, 700 * 19);
}

}  // namespace
