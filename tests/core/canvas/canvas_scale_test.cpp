/*
 * Checks how a zoom factor sets the twips-per-pixel scale, the window caption, the view size and
 * the size of a new box. It also checks how zooms out of range are clamped. Page values are read
 * back from canvas twips by rounding halves to even and saturating to the field's integer range.
 */
#include "canvas/canvas_scale.h"

#include "canvas_test_page.h"

#include <cmath>
#include <limits>
#include <string>

using namespace Qt::Literals::StringLiterals;
using namespace vellumo;
using vellumo::testing::CanvasPage;

namespace {

// One zoom with the scale, caption suffix and new-box size it must give.
struct ZoomRow {
    float Zoom;
    int TwipsPerPixel;
    QString Suffix;
    // The new-box size for that zoom in twips.
    double NewBoxSize;  // 0: none, the parked size stays
};

// Runs each ZoomRow on a fresh CanvasPage.
class ZoomTable : public CanvasPage, public ::testing::WithParamInterface<ZoomRow> {};

TEST_P(ZoomTable, GivesScaleCaptionAndNewBoxSize)
{
    const ZoomRow row = GetParam();
    SetZoom(row.Zoom);
    EXPECT_EQ(run.TwipsPerPixel, row.TwipsPerPixel);
    EXPECT_EQ(run.MainCaption(), u"Vellumo DTP V4"_s + row.Suffix);
    // The view is 700 × 1000 page pixels at the row's scale.
    EXPECT_EQ(model.View.Width, 700.0 * row.TwipsPerPixel);
    EXPECT_EQ(model.View.Height, 1000.0 * row.TwipsPerPixel);
    const auto size = NewBoxSizeFor(row.Zoom);
    if (row.NewBoxSize == 0) {
        EXPECT_FALSE(size.has_value());
    } else {
        ASSERT_TRUE(size.has_value());
        EXPECT_DOUBLE_EQ(*size, row.NewBoxSize);
    }
}

// The six menu zooms have a new-box size (at 100 %, 2250 twips is 150 pixels × 15); the restored
// zooms 0.6 and 0.333 have none.
INSTANTIATE_TEST_SUITE_P(MenuAndRestoredZooms, ZoomTable,
                         ::testing::Values(ZoomRow{0.25F, 4, u" - Zoom 25%"_s, 602.1429},
                                           ZoomRow{0.5F, 8, u" - Zoom 50%"_s, 1196.8085},
                                           ZoomRow{0.75F, 11, u" - Zoom 75%"_s, 1653.9215},
                                           ZoomRow{1.0F, 15, u" - Zoom 100%"_s, 2250},
                                           ZoomRow{1.25F, 19, u" - Zoom 125%"_s, 2850},
                                           ZoomRow{1.5F, 22, u" - Zoom 150%"_s, 3308.8235},
                                           ZoomRow{0.6F, 9, u" - Zoom 60%"_s, 0},
                                           ZoomRow{0.333F, 5, u" - Zoom 33.3%"_s, 0}),
                         [](const ::testing::TestParamInfo<ZoomRow>& info) {
                             // Names the cases by zoom in thousandths, such as Permille250; lround
                             // keeps 0.333 distinct as 333.
                             return "Permille" + std::to_string(std::lround(info.param.Zoom * 1000));
                         });

TEST_F(CanvasPage, ZoomOutsideTheRangeIsBroughtIntoIt)
{
    const struct {
        float Given;
        float Used;
    } cases[] = {{0.0F, 0.25F},
                 {-3.0F, 0.25F},
                 {7.0F, 1.5F},
                 {std::numeric_limits<float>::quiet_NaN(), 1.0F},
                 {std::numeric_limits<float>::infinity(), 1.5F}};
    for (const auto& c : cases) {
        SetZoom(c.Given);
        EXPECT_EQ(run.ZoomFactor, c.Used) << c.Given;
        // The scale never drops below 4, the value for 25 %.
        EXPECT_GE(run.TwipsPerPixel, 4);
    }
}

TEST(PageValue, RoundsHalvesToEvenAndHoldsTheFieldRange)
{
    const struct {
        double Canvas;
        int Scale;
        std::int32_t Wide;
        std::int16_t Narrow;
    } cases[] = {
        {495, 22, 22, 22},  // 22.5 goes down to even
        {517, 22, 24, 24},  // 23.5 goes up to even
        {506, 22, 23, 23},
        {1070, 15, 71, 71},
        {-495, 22, -22, -22},
        {1e12, 15, std::numeric_limits<std::int32_t>::max(), 32767},
        {-1e12, 15, std::numeric_limits<std::int32_t>::min(), -32768},
        {600000, 15, 40000, 32767},
        {std::nan(""), 15, 0, 0},
        {150, 0, 150, 150},  // no scale yet counts as 1
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PageValue32(c.Canvas, c.Scale), c.Wide) << c.Canvas << " / " << c.Scale;
        EXPECT_EQ(PageValue16(c.Canvas, c.Scale), c.Narrow) << c.Canvas << " / " << c.Scale;
    }
}

TEST(CanvasScale, NeverBelowOne)
{
    RunState run;
    run.TwipsPerPixel = 0;
    // A scale of zero or below reads as 1, so division by the scale stays defined.
    EXPECT_EQ(CanvasScale(run), 1);
    run.TwipsPerPixel = -7;
    EXPECT_EQ(CanvasScale(run), 1);
    run.TwipsPerPixel = 22;
    EXPECT_EQ(CanvasScale(run), 22);
}

}  // namespace
