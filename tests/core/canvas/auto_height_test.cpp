/*
 * Tests the auto-height estimate in twips, first directly through EstimateAutoHeightTwips and then
 * through EstimateAutoHeight. The second writes the result into the box's canvas rectangles and
 * its stored pixel height.
 */
#include "canvas/auto_height.h"

#include "canvas_test_page.h"

using namespace Qt::Literals::StringLiterals;
using namespace vellumo;
using vellumo::testing::CanvasPage;

namespace {

struct EstimateCase {
    const char* What;
    double Width;   // twips
    double Height;  // twips
    QString Face;
    std::int16_t FontSize;
    bool Bold;
    QString Text;
    double Expected;  // twips
};

TEST(AutoHeightEstimate, FollowsTheAreaLineAndCapRules)
{
    const QString hundred(100, u'x');
    const QString breaks = u"ab\r\n\r\ncd\r\n\r\nef"_s;
    // One Arial line is size × 15 × 1.45 twips, so 10 pt gives 217.5, and a size of 1, counted as
    // 12, gives 261. The paragraph case holds two breaks and so makes three lines.
    const EstimateCase cases[] = {
        {"100 characters of 10 pt Arial in 150 px", 2250, 0, u"Arial"_s, 10, false, hundred, 1070},
        {"empty box taller than a line keeps its height",
         2250,
         600,
         u"Arial"_s,
         10,
         false,
         {},
         600},
        {"empty box lower than a line grows to one", 2250, 100, u"Arial"_s, 10, false, {}, 217.5},
        {"no font size counts as 12", 2250, 0, u"Arial"_s, 1, false, {}, 12 * 15 * 1.45},
        {"Verdana sets lines further apart", 2250, 0, u"Verdana"_s, 10, false, {}, 240},
        {"bold widens by the face's bold factor", 2250, 0, u"Arial"_s, 10, true, hundred,
         1070 * 1.177},
        {"each paragraph break adds a line", 100000, 0, u"Arial"_s, 10, false, breaks, 217.5 * 3},
        {"a narrow box stops at 2000 twips", 150, 0, u"Arial"_s, 10, false, hundred, 2000},
        {"zero width leaves the height to the later steps", 0, 1500, u"Arial"_s, 10, false, hundred,
         1500},
        {"a face outside the twelve is estimated like Arial", 2250, 0, u"Fantasy Font"_s, 10, false,
         hundred, 1070},
        {"faces match without regard to letter case", 2250, 0, u"times new roman"_s, 10, false,
         hundred, 1070 * 0.858 * 1.103},
    };
    for (const EstimateCase& c : cases) {
        // The 15 passed here is the twips per pixel, so a width of 2250 is the 150 pixels the
        // first case names.
        const double h =
            EstimateAutoHeightTwips({c.Width, c.Height, 15, c.Face, c.FontSize, c.Bold, c.Text});
        EXPECT_NEAR(h, c.Expected, 1e-6) << c.What;
    }
}

TEST(AutoHeightEstimate, ParagraphBreaksOverlap)
{
    // CR LF CR LF CR LF holds two overlapping paragraph breaks.
    const double h =
        EstimateAutoHeightTwips({100000, 0, 15, u"Arial"_s, 10, false, u"\r\n\r\n\r\n"_s});
    // The middle CR LF pair is shared by both breaks, so two breaks make three lines of 217.5.
    EXPECT_NEAR(h, 217.5 * 3, 1e-6);
}

TEST_F(CanvasPage, EstimateSizesTheBoxAndStoresItsHeightAndWidth)
{
    AddTextBox(3, 20, 20, 150, 300);
    run.TxtIndex = 3;
    model.LblText[3].Text = QString(100, u'x');
    EstimateAutoHeight(doc, run, model);
    // 1070 twips over 15 is 71.33 pixels, stored as 71, and the width stays 150.
    EXPECT_EQ(doc.TextItems[3].Height, 71);
    EXPECT_EQ(doc.TextItems[3].Width, 150);
    EXPECT_NEAR(model.ImgText[3].Rect.Height, 1070, 1e-9);
    EXPECT_NEAR(model.LblText[3].Rect.Height, 1070, 1e-9);

    model.LblText[3].Text.clear();
    // Height 1 and a 15-twip rectangle make the box lower than one line, so it grows to 217.5
    // twips.
    doc.TextItems[3].Height = 1;
    model.ImgText[3].Rect.Height = 15;
    EstimateAutoHeight(doc, run, model);
    EXPECT_EQ(doc.TextItems[3].Height, 14);  // one line, 14.5 pixels, halves to even
}

TEST_F(CanvasPage, NarrowBoxIsCappedAt133Pixels)
{
    AddTextBox(0, 20, 20, 10, 50);
    run.TxtIndex = 0;
    model.LblText[0].Text = QString(500, u'x');
    EstimateAutoHeight(doc, run, model);
    EXPECT_EQ(model.ImgText[0].Rect.Height, 2000);
    // The 2000-twip cap is 133.33 pixels at 15 twips per pixel, stored as 133.
    EXPECT_EQ(doc.TextItems[0].Height, 133);
}

}  // namespace
