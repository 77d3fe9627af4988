/*
 * Tests the geometry, in twips, of the box preview window. The view is the item's pixel size at 15
 * twips a pixel plus 400, and the item under preview is taken from the run's active slot. Each
 * case is checked against fixed numbers, and the refresh button must fit below the view inside the
 * narrowest window.
 */
#include "generate/box_preview_geometry.h"

#include "model/page_rules.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

struct SizeCase {
    const char* Name;
    bool TextSlot;
    std::int32_t Height;  // page pixels
    std::int16_t Width;
    int ViewHeight;  // twips
    int ViewWidth;
    int WindowHeight;
    int WindowWidth;
};

// The view is the item plus 400 twips, a text view at most 9000 twips high; the window adds
// 1050 below and 320 beside the view and is at least 1300 twips wide.
const SizeCase kSizes[] = {
    {"text 150 x 150", true, 150, 150, 2650, 2650, 3700, 2970},
    {"text 601 high is cut to 600 px", true, 601, 150, 9000, 2650, 10050, 2970},
    {"text 600 high is not cut", true, 600, 150, 9400, 2650, 10450, 2970},
    {"image 601 high is not cut", false, 601, 150, 9415, 2650, 10465, 2970},
    {"image 40 wide", false, 30, 40, 850, 1000, 1900, 1320},
    {"image 20 wide gets the narrowest window", false, 30, 20, 850, 700, 1900, 1300},
    {"text 39 wide is just wider than the narrowest", true, 10, 39, 550, 985, 1600, 1305},
    {"text 38 wide gets the narrowest window", true, 10, 38, 550, 970, 1600, 1300},
};

TEST(BoxPreviewGeometry, SizesFollowTheItem)
{
    for (const SizeCase& c : kSizes) {
        SCOPED_TRACE(c.Name);
        const BoxPreviewGeometry g = BoxPreviewGeometryFor(c.TextSlot, c.Height, c.Width);
        EXPECT_EQ(g.ViewLeft, 100);
        EXPECT_EQ(g.ViewTop, 100);
        EXPECT_EQ(g.ViewHeight, c.ViewHeight);
        EXPECT_EQ(g.ViewWidth, c.ViewWidth);
        EXPECT_EQ(g.WindowHeight, c.WindowHeight);
        EXPECT_EQ(g.WindowWidth, c.WindowWidth);
        // RefreshTop is the view height plus 200; since the view starts at 100, this leaves 100
        // twips between the view's bottom and the button.
        EXPECT_EQ(g.RefreshTop, c.ViewHeight + 200);
        // The button lies inside the narrowest window, below the view.
        EXPECT_LE(g.RefreshLeft + g.RefreshWidth, 1300 - 160);
        EXPECT_LT(g.RefreshTop + g.RefreshHeight, g.WindowHeight);
    }
}

TEST(BoxPreviewGeometry, TheItemUnderPreviewGivesSizeAndCaption)
{
    PageDocument doc;
    RunState run;
    ResetPage(doc, run);
    doc.TextItems[3].Name = u"intro"_s;
    doc.TextItems[3].Height = 700;
    doc.TextItems[3].Width = 300;
    doc.ImageItems[5].Name = u"logo"_s;
    doc.ImageItems[5].Height = 700;
    doc.ImageItems[5].Width = 20;
    run.TxtIndex = 3;
    run.ImgIndex = 5;

    // A text item 700 pixels high would need 10900 twips, so the text view is held at 9000.
    run.TextActive = kTrue;
    EXPECT_EQ(BoxPreviewCaption(doc, run), u" Box Preview - intro"_s);
    EXPECT_EQ(BoxPreviewGeometryOf(doc, run), BoxPreviewGeometryFor(true, 700, 300));
    EXPECT_EQ(BoxPreviewGeometryOf(doc, run).ViewHeight, 9000);

    // The image is not held: 700 × 15 + 400 = 10900. Its 20-pixel width gives a 700-twip view, and
    // the 1020 that results with the 320 beside it is raised to the 1300 minimum.
    run.TextActive = kFalse;
    EXPECT_EQ(BoxPreviewCaption(doc, run), u" Box Preview - logo"_s);
    EXPECT_EQ(BoxPreviewGeometryOf(doc, run).ViewHeight, 700 * 15 + 400);
    EXPECT_EQ(BoxPreviewGeometryOf(doc, run).WindowWidth, 1300);
}

}  // namespace
}  // namespace vellumo
