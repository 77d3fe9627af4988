// A damaged or hand-edited project can hold any numbers. Whatever they are, the canvas must lay
// the page out, take every gesture and key, and keep every item drawable.
#include "canvas/auto_height.h"
#include "canvas/canvas_items.h"
#include "canvas/canvas_keys.h"
#include "canvas/canvas_mouse.h"
#include "canvas/focused_box.h"
#include "canvas/page_rebuild.h"
#include "canvas/snapping.h"

#include "canvas_test_page.h"

#include <cmath>
#include <limits>

using namespace Qt::Literals::StringLiterals;
using namespace vellumo;
using vellumo::testing::CanvasPage;
using vellumo::testing::NoPictures;

namespace {

// Limits of the two integer widths in Geometry, so the rows can reach both ends of each stored
// field.
constexpr std::int32_t kMax32 = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int16_t kMax16 = std::numeric_limits<std::int16_t>::max();
constexpr std::int16_t kMin16 = std::numeric_limits<std::int16_t>::min();

// Mirrors the stored field widths of a box: 32-bit top and height, 16-bit left and width.
struct Geometry {
    std::int32_t Top;
    std::int16_t Left;
    std::int16_t Width;
    std::int32_t Height;
};

// Fill gives slot i the row at i modulo the row count, so each row lands on several slots. The
// rows cover negatives, zero, both extremes, a one-pixel box, huge values and a single negative
// side.
const Geometry kAbsurd[] = {
    {-50, -60, -70, -80},
    {0, 0, 0, 0},
    {kMax32, kMax16, kMax16, kMax32},
    {kMin32, kMin16, kMin16, kMin32},
    {5, 5, 1, 1},
    {100000000, 30000, 32000, 2000000000},
    {10, 10, -1, 100},
    {10, 10, 100, -1},
    {-1000000, 600, 32767, 5},
};

struct PageCase {
    std::int16_t Width;
    float Height;
    std::int16_t Margin;
    std::int16_t Grid;
    std::int16_t Snap;
};

// Each page pairs an odd size with an odd margin, grid and snap: negative values, zero, a margin
// larger than the page, a NaN height and an infinite height.
const PageCase kPages[] = {
    {700, 1000, 0, 50, 10},
    {-5, -7, 500, -3, -10},
    {0, 0, kMax16, kMax16, kMax16},
    {kMax16, std::numeric_limits<float>::quiet_NaN(), kMin16, 1, 1},
    {250, std::numeric_limits<float>::infinity(), 200, 200, 50},
};

// The label and slot number are streamed into the failure message so a failing item can be found.
void ExpectDrawable(const CanvasItem& item, const char* what, int slot)
{
    EXPECT_TRUE(CanvasAcceptsPosition(item.Rect.Left)) << what << slot;
    EXPECT_TRUE(CanvasAcceptsPosition(item.Rect.Top)) << what << slot;
    EXPECT_TRUE(CanvasAcceptsSize(item.Rect.Width)) << what << slot;
    EXPECT_TRUE(CanvasAcceptsSize(item.Rect.Height)) << what << slot;
}

struct AbsurdPage : CanvasPage {
    void Fill(const PageCase& page)
    {
        doc.PageWidth = page.Width;
        doc.PageHeight = page.Height;
        doc.MarginLeft = page.Margin;
        doc.MarginTop = page.Margin;
        doc.MarginsVisible = kTrue;
        doc.GridSize = page.Grid;
        doc.SnapSize = page.Snap;
        for (int i = 0; i < kSlotCount; ++i) {
            const Geometry& g = kAbsurd[i % std::size(kAbsurd)];
            TextItem& text = doc.TextItems[i];
            text = {};
            text.Top = g.Top;
            text.Left = g.Left;
            text.Width = g.Width;
            text.Height = g.Height;
            // Font sizes cycle by slot through zero, a negative value and the 16-bit maximum.
            text.FontSize = static_cast<std::int16_t>(i % 3 == 0 ? 0 : i % 3 == 1 ? -9 : kMax16);
            text.FontFace = i % 2 ? u"Nonesuch"_s : u"Verdana"_s;
            // Borders and padding take the 16-bit extremes, so the border and padding shapes get
            // the largest offsets.
            text.BorderLeft = text.BorderTop = text.PaddingRight = kMax16;
            text.PaddingBottom = kMin16;
            text.AutoHeight = 1;
            // Content mixes markup, CR LF paragraph breaks and text ten characters longer per
            // slot, so EstimateAutoHeight meets many lengths.
            text.ContentForFile = u"<p>x</p>\r\n\r\n<li>"_s + QString(i * 10, u'w');
            ImageItem& image = doc.ImageItems[i];
            image = {};
            // The image box takes the same row with its fields crossed, top from height and width
            // from left, so images get combinations the text boxes do not.
            image.Top = g.Height;
            image.Left = g.Width;
            image.Width = g.Left;
            image.Height = g.Top;
            image.ImageFile = u"/pics/x.gif"_s;
        }
        // The values pass through CompleteDocumentAfterRead, the step a loaded project takes,
        // before any canvas code sees them.
        CompleteDocumentAfterRead(doc, run, u"/program"_s);
    }

    void ExpectAllDrawable()
    {
        for (int i = 0; i < kSlotCount; ++i) {
            ExpectDrawable(model.ImgText[i], "hit frame ", i);
            ExpectDrawable(model.LblText[i], "label ", i);
            ExpectDrawable(model.ImgImage[i], "image ", i);
            // A label's point size must also stay finite and above zero.
            EXPECT_TRUE(std::isfinite(model.LblText[i].PointSize) &&
                        model.LblText[i].PointSize > 0);
        }
        ExpectDrawable(model.ShpBorder, "border", 0);
        ExpectDrawable(model.ShpPadding, "padding", 0);
        ExpectDrawable(model.ShpFocus, "focus", 0);
        EXPECT_TRUE(CanvasAcceptsSize(model.View.Width));
        EXPECT_TRUE(CanvasAcceptsSize(model.View.Height));
    }

    void HandleEveryBox()
    {
        const CanvasKey keys[] = {CanvasKey::Tab,  CanvasKey::Up,    CanvasKey::Down,
                                  CanvasKey::Left, CanvasKey::Right, CanvasKey::F9};
        for (int i = 0; i < kSlotCount; ++i) {
            for (const CanvasItem* item : {static_cast<const CanvasItem*>(&model.ImgText[i]),
                                           static_cast<const CanvasItem*>(&model.ImgImage[i])}) {
                // Each box is pressed one twip inside its top-left corner, dragged 5000 right and
                // 5000 up, and released there. Each key is then sent once plain and once with the
                // second of the three modifier flags set.
                const CanvasPoint at{item->Rect.Left + 1, item->Rect.Top + 1};
                CanvasMousePress(doc, run, model, at, MouseButton::Left);
                CanvasMouseMove(doc, run, model, {at.X + 5000, at.Y - 5000},
                                ButtonMask(MouseButton::Left));
                CanvasMouseRelease(doc, run, model, {at.X + 5000, at.Y - 5000}, MouseButton::Left,
                                   0);
                for (const CanvasKey key : keys) {
                    HandleCanvasKey(doc, run, model, key, {});
                    HandleCanvasKey(doc, run, model, key, {false, true, false});
                }
            }
            // The height estimate runs after each slot's gestures, on whatever state they left in
            // run.
            EstimateAutoHeight(doc, run, model);
        }
    }
};

TEST_F(AbsurdPage, LaysOutAndTakesEveryGestureWithoutLeavingTheDrawableRange)
{
    for (const PageCase& page : kPages) {
        // Every page is tried at a small, a large and a non-round zoom, starting from a reset page
        // and canvas each time.
        for (const float zoom : {0.25F, 1.5F, 0.9F}) {
            ResetPage(doc, run);
            ResetCanvas(doc, run, model);
            Fill(page);
            run.ZoomFactor = zoom;
            ApplyZoom(doc, run, model, NoPictures());
            RebuildPageView(doc, run, model, u"/program"_s, NoPictures());
            LayoutGrid(doc, run, model);
            // The focused box is drawn and every box handled. A new text box and a new image box
            // are then placed in slot 3, which Fill has already used, before the ranges are
            // checked.
            DrawFocusedTextBoxForced(doc, run, model);
            HandleEveryBox();
            PlaceNewTextBox(doc, run, model, 3);
            PlaceNewImageBox(doc, run, model, 3);
            ExpectAllDrawable();
            // FAIL names the page width and zoom of the first failing combination and ends the
            // test there, so later combinations are not run.
            if (HasFailure()) {
                FAIL() << "page width " << page.Width << ", zoom " << zoom;
            }
        }
    }
}

}  // namespace
