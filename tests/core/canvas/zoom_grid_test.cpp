/*
 * Covers how the page view follows the zoom and the grid setting. LayoutGrid places or parks the
 * grid lines from doc.GridSize. ToggleGrid hides the grid by setting that size to 0 and keeps the
 * old size in run.SavedGridSize. The fixture's SetZoom relays boxes, labels, margin lines and the
 * view at the new scale. ApplyZoom also reloads pictures through a callback given a file path, and
 * AnchorPageView places the view against a given width using model.RightGap.
 */
#include "canvas/zoom_grid.h"

#include "canvas_test_page.h"

using namespace Qt::Literals::StringLiterals;
using namespace vellumo;
using vellumo::testing::CanvasPage;
using vellumo::testing::NoPictures;

namespace {

TEST_F(CanvasPage, GridLinesStandEveryGridStepWithoutOneAtZero)
{
    const struct {
        float Zoom;
        std::int16_t GridSize;
        double Step;
    } cases[] = {{0.25F, 200, 800}, {1.0F, 50, 750}, {1.5F, 100, 2200}};
    // The scale is twips per pixel: 4 at 25 %, 15 at 100 % and 22 at 150 %. So a 200 px grid at 25
    // % steps 800 twips, and a 100 px grid at 150 % steps 2200. The first line stands one step in,
    // not at 0, and horizontal lines are 18000 twips long at every zoom.
    for (const auto& c : cases) {
        SetZoom(c.Zoom);
        doc.GridSize = c.GridSize;
        LayoutGrid(doc, run, model);
        for (int i = 0; i < kVertLineCount; ++i) {
            EXPECT_EQ(model.VertLine[i].Rect.Left, (i + 1) * c.Step) << i;
        }
        for (int i = 0; i < kHorizLineCount; ++i) {
            EXPECT_EQ(model.Horizline[i].Rect.Top, (i + 1) * c.Step) << i;
            EXPECT_EQ(model.Horizline[i].Rect.Width, 18000) << i;
        }
        EXPECT_TRUE(GridShown(model));
    }
    // Vertical lines 0..20 are longer than the last three.
    EXPECT_EQ(model.VertLine[20].Rect.Height, 75000);
    EXPECT_EQ(model.VertLine[21].Rect.Height, 45000);
}

TEST_F(CanvasPage, GridSizeZeroParksEveryLineAndCountsAsHidden)
{
    doc.GridSize = 50;
    LayoutGrid(doc, run, model);
    // Laying out with 50 first puts the lines on the page, so the test shows that size 0 moves
    // every one of them away.
    doc.GridSize = 0;
    LayoutGrid(doc, run, model);
    for (const CanvasItem& line : model.VertLine) {
        EXPECT_EQ(line.Rect.Left, kParkX);
    }
    for (const CanvasItem& line : model.Horizline) {
        EXPECT_EQ(line.Rect.Top, kParkX);
    }
    EXPECT_FALSE(GridShown(model));
}

TEST_F(CanvasPage, F9HidesTheGridAsAPageSettingAndBringsItsSizeBack)
{
    doc.GridSize = 100;
    LayoutGrid(doc, run, model);

    // Hiding writes 0 into the document, so a saved project keeps the grid hidden, while the size
    // comes back from run.
    ToggleGrid(doc, run, model);
    EXPECT_FALSE(GridShown(model));
    EXPECT_EQ(doc.GridSize, 0);  // saved as hidden with the project
    EXPECT_EQ(run.SavedGridSize, 100);

    ToggleGrid(doc, run, model);
    EXPECT_TRUE(GridShown(model));
    EXPECT_EQ(doc.GridSize, 100);
    // The restored grid is laid out again, with the first line at 100 px × 15 = 1500 twips.
    EXPECT_EQ(model.VertLine[0].Rect.Left, 1500);
}

TEST_F(CanvasPage, F9WithoutAChosenGridChangesNothing)
{
    // With no grid chosen and none saved, both presses leave the size at 0.
    ToggleGrid(doc, run, model);
    ToggleGrid(doc, run, model);
    EXPECT_EQ(doc.GridSize, 0);
    EXPECT_FALSE(GridShown(model));
}

TEST_F(CanvasPage, MarginLinesFollowTheZoomOrPark)
{
    doc.MarginLeft = 17;
    doc.MarginTop = 40;
    doc.MarginsVisible = kTrue;
    SetZoom(1.5F);
    // At 150 % margins scale at 22 twips per pixel, so 17 px gives 374 twips.
    EXPECT_EQ(model.LineLeftMargin.Rect.Left, 17 * 22);
    EXPECT_EQ(model.LineTopMargin.Rect.Top, 40 * 22);
    EXPECT_EQ(model.LineTopMargin.Z, model.TopZ);

    doc.MarginsVisible = kFalse;
    SetZoom(1.0F);
    // With the margins hidden both lines are parked, the top one by its Top.
    EXPECT_EQ(model.LineLeftMargin.Rect.Left, kParkX);
    EXPECT_EQ(model.LineTopMargin.Rect.Top, kParkX);
}

TEST_F(CanvasPage, ZoomRelaysPlacedBoxesAndLeavesNeverPlacedSlotsAlone)
{
    AddTextBox(0, 30, 40, 200, 100);
    // Slot 1 is a box the user left at exactly the new-page geometry: it counts as never placed.
    AddTextBox(1, 17, 17, 150, 150);
    AddImageBox(2, 60, 70, 80, 90);
    // Slot 1's frame is read before the zoom so the test can show it is left untouched.
    const TwipRect neverPlaced = model.ImgText[1].Rect;

    SetZoom(1.5F);
    // Placed boxes are laid out again at 150 %, matching PixelRect at the new scale.
    EXPECT_EQ(model.ImgText[0].Rect, PixelRect(30, 40, 200, 100));
    EXPECT_EQ(model.ImgImage[2].Rect, PixelRect(60, 70, 80, 90));
    EXPECT_EQ(model.ImgText[1].Rect, neverPlaced);
    EXPECT_DOUBLE_EQ(model.LblText[0].PointSize, 15.0);  // FontSize 10 at 150 %
}

TEST_F(CanvasPage, ZoomReloadsPicturesAndKeepsThoseThatCannotBeRead)
{
    AddImageBox(0, 10, 10, 50, 50);
    AddImageBox(1, 10, 100, 50, 50);
    AddImageBox(2, 10, 200, 50, 50);
    doc.ImageItems[0].ImageFile = u"/pics/a.gif"_s;
    doc.ImageItems[1].ImageFile = u"/pics/b.png"_s;
    doc.ImageItems[2].ImageFile = u"Q7b3Tp8Gslogo.gif"_s;
    model.ImgImage[1].PictureFile = u"/pics/old.gif"_s;
    model.ImgImage[1].PictureLoaded = true;
    model.ImgImage[2].PictureFile = u"/program/Q7b3Tp8Gslogo.gif"_s;
    model.ImgImage[2].PictureLoaded = true;

    // ApplyZoom reads the zoom factor from run.
    run.ZoomFactor = 0.5F;
    // The callback answers true for any path, so the outcome shows the rules themselves. Slot 0's
    // GIF is loaded. Slot 1's PNG is not, and its old picture stays. Slot 2, whose name carries no
    // folder, keeps the picture it had.
    ApplyZoom(doc, run, model, [](const QString&) { return true; });
    EXPECT_EQ(model.ImgImage[0].PictureFile, u"/pics/a.gif"_s);
    EXPECT_TRUE(model.ImgImage[0].PictureLoaded);
    EXPECT_EQ(model.ImgImage[1].PictureFile, u"/pics/old.gif"_s);  // a PNG is never shown
    EXPECT_EQ(model.ImgImage[2].PictureFile, u"/program/Q7b3Tp8Gslogo.gif"_s);

    doc.ImageItems[0].ImageFile = u"/pics/missing.gif"_s;
    SetZoom(1.0F);
    // After slot 0's file changes to one that cannot be read, the picture already shown stays.
    EXPECT_EQ(model.ImgImage[0].PictureFile, u"/pics/a.gif"_s);
}

TEST_F(CanvasPage, PageSizeAndAnchorFollowThePage)
{
    doc.PageWidth = 1200;
    doc.PageHeight = 5000;
    doc.PageBackColor = {1, 2, 3};
    SetZoom(1.5F);
    EXPECT_EQ(model.View.Width, 1200 * 22);
    EXPECT_EQ(model.View.Height, 5000 * 22);
    EXPECT_EQ(model.ViewBackColor, (RgbColor{1, 2, 3}));
    AnchorPageView(model, 30000);
    // At 150 % the 1200 px page is 26400 twips wide. Anchoring in a width of 30000 puts the view
    // 60 twips down and 60 from the right edge.
    EXPECT_EQ(model.View.Top, 60);
    EXPECT_EQ(model.View.Left, 30000 - 26400 - 60);
}

// Start-up anchors the view 350 twips from the right; any later change of its size (a zoom,
// reading a project, the page setup) anchors it 60 twips from the right.
TEST_F(CanvasPage, SizeChangeAnchorsSixtyTwipsFromTheRight)
{
    model.RightGap = kStartupRightGap;
    SetZoom(1.0F);  // the same size: the view stays where start-up put it
    AnchorPageView(model, 30000);
    // The unchanged 700 px page at 15 twips per pixel is 10500 twips, and it stays 350 from the
    // right.
    EXPECT_EQ(model.View.Left, 30000 - 10500 - 350);

    SetZoom(0.5F);
    AnchorPageView(model, 30000);
    // At 50 %, 8 twips per pixel, the page is 5600 twips and the gap drops to 60.
    EXPECT_EQ(model.View.Left, 30000 - 5600 - 60);

    model.RightGap = kStartupRightGap;
    doc.PageHeight = 2000;
    ApplyPageSize(doc, run, model);
    AnchorPageView(model, 30000);
    // Only the height changed, yet the size change alone resets the start-up gap to 60.
    EXPECT_EQ(model.View.Left, 30000 - 5600 - 60);
}

}  // namespace
