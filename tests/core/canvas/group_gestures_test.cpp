#include "canvas/group_gestures.h"

#include "canvas/canvas_keys.h"
#include "canvas/canvas_mouse.h"
#include "canvas/selection.h"

#include "canvas_test_page.h"

using namespace vellumo;
using vellumo::testing::CanvasPage;

namespace {

constexpr MouseButtons kLeftHeld = ButtonMask(MouseButton::Left);
constexpr KeyModifiers kShift{.Shift = true};
constexpr BoxRef kA{false, 0};
constexpr BoxRef kB{false, 1};
constexpr BoxRef kC{true, 0};
constexpr CanvasPoint kInA{1520, 1520};
constexpr CanvasPoint kInB{4520, 1520};
constexpr CanvasPoint kInC{1520, 6020};

// Text boxes A and B side by side at 100 and 300 px, image box C under A at 400 px; each
// 100 × 100 px at 100 %.
struct Group : CanvasPage {
    void SetUp() override
    {
        CanvasPage::SetUp();
        AddTextBox(0, 100, 100, 100, 100);
        AddTextBox(1, 100, 300, 100, 100);
        AddImageBox(0, 400, 100, 100, 100);
    }
    void Click(CanvasPoint point, KeyModifiers modifiers = {})
    {
        CanvasMousePress(doc, run, model, point, MouseButton::Left, modifiers);
        CanvasMouseRelease(doc, run, model, point, MouseButton::Left, 0);
    }
    void Drag(CanvasPoint from, CanvasPoint to)
    {
        CanvasMousePress(doc, run, model, from, MouseButton::Left);
        CanvasMouseMove(doc, run, model, to, kLeftHeld);
        CanvasMouseRelease(doc, run, model, to, MouseButton::Left, 0);
    }
    std::vector<BoxRef> Selected() const { return SelectedBoxes(doc, run, model); }
    void SelectAll()
    {
        Click(kInA);
        Click(kInB, kShift);
        Click(kInC, kShift);
        Click(kInA, kShift);  // out
        Click(kInA, kShift);  // in again, the key box
    }
};

TEST_F(Group, ShiftClickTogglesAndTheLastBoxClickedIsTheKeyBox)
{
    Click(kInA);
    EXPECT_EQ(Selected(), (std::vector<BoxRef>{kA}));
    Click(kInB, kShift);
    EXPECT_EQ(Selected(), (std::vector<BoxRef>{kB, kA}));
    EXPECT_EQ(run.TxtIndex, 1);
    EXPECT_EQ(model.ImgText[1].Rect.Left, 4500);  // a Shift+click moves nothing
    Click(kInC, kShift);
    EXPECT_EQ(Selected(), (std::vector<BoxRef>{kC, kA, kB}));
    EXPECT_EQ(run.TextActive, kFalse);
    EXPECT_EQ(model.ShpFocus.Fill, kImageFocusColor);
    Click(kInA, kShift);
    EXPECT_EQ(Selected(), (std::vector<BoxRef>{kC, kB}));
    // The key box leaves: the first remaining box takes its place.
    Click(kInC, kShift);
    EXPECT_EQ(Selected(), (std::vector<BoxRef>{kB}));
    EXPECT_EQ(run.TextActive, kTrue);
    EXPECT_EQ(run.TxtIndex, 1);
}

TEST_F(Group, RubberBandSelectsTheBoxesItTouches)
{
    SetUp();
    AddImageBox(0, 400, 250, 100, 100);  // C now reaches under B
    run.TextActive = kTrue;
    run.TxtIndex = 0;
    CanvasMousePress(doc, run, model, {3100, 1000}, MouseButton::Left, kShift);
    CanvasMouseMove(doc, run, model, {4000, 4000}, kLeftHeld);
    ASSERT_TRUE(model.RubberBand.has_value());
    EXPECT_EQ(*model.RubberBand, (TwipRect{3100, 1000, 900, 3000}));
    CanvasMouseMove(doc, run, model, {4500, 6000}, kLeftHeld);  // touching B and C at a corner
    CanvasMouseRelease(doc, run, model, {4500, 6000}, MouseButton::Left, 0);
    EXPECT_FALSE(model.RubberBand.has_value());
    // A was the key box but is not touched: the first box touched becomes the key box.
    EXPECT_EQ(Selected(), (std::vector<BoxRef>{kB, kC}));
    EXPECT_EQ(model.ImgText[1].Rect.Left, 4500);

    // A band over the empty page leaves only the key box.
    Click({9000, 9000}, kShift);
    EXPECT_EQ(Selected(), (std::vector<BoxRef>{kB}));
}

TEST_F(Group, DraggingAMemberMovesTheSelectionButNeverALockedBox)
{
    doc.ImageItems[0].Locked = kTrue;
    SelectAll();
    ASSERT_EQ(Selected(), (std::vector<BoxRef>{kA, kB, kC}));
    Drag(kInA, {kInA.X + 150, kInA.Y + 300});
    EXPECT_EQ(model.ImgText[1].Rect, (TwipRect{4650, 1800, 1500, 1500}));
    EXPECT_EQ(doc.TextItems[0].Left, 110);
    EXPECT_EQ(doc.TextItems[0].Top, 120);
    EXPECT_EQ(doc.TextItems[1].Left, 310);
    EXPECT_EQ(doc.TextItems[1].Top, 120);
    EXPECT_EQ(doc.ImageItems[0].Left, 100);
    EXPECT_EQ(doc.ImageItems[0].Top, 400);
    EXPECT_EQ(Selected().size(), 3U);
    EXPECT_EQ(model.ShpFocus.Rect.Left, 1650);
    EXPECT_TRUE(model.Guides.empty());
}

TEST_F(Group, SelectionStaysInsideThePageTogetherAndSnapsByTheKeyBox)
{
    Click(kInA);
    Click(kInB, kShift);
    Click(kInA);  // a plain click on a member: A alone
    EXPECT_EQ(Selected(), (std::vector<BoxRef>{kA}));
    Click(kInB, kShift);
    Click(kInA, kShift);
    Click(kInA, kShift);
    ASSERT_EQ(Selected().size(), 2U);

    // 500 px to the right: B stops at the page's right edge and A keeps its distance.
    Drag(kInA, {kInA.X + 7500, kInA.Y});
    EXPECT_EQ(doc.TextItems[0].Left, 400);
    EXPECT_EQ(doc.TextItems[1].Left, 600);

    // 13 px back with a 10 px grid: A goes to 390, and B with it.
    doc.SnapSize = 10;
    const CanvasPoint inA{6020, 1520};
    Drag(inA, {inA.X - 195, inA.Y});
    EXPECT_EQ(doc.TextItems[0].Left, 390);
    EXPECT_EQ(doc.TextItems[1].Left, 590);
}

TEST_F(Group, KeysWorkOnTheWholeSelection)
{
    doc.ImageItems[0].Locked = kTrue;
    SelectAll();
    HandleCanvasKey(doc, run, model, CanvasKey::Right, {});
    EXPECT_EQ(doc.TextItems[0].Left, 101);
    EXPECT_EQ(doc.TextItems[1].Left, 301);
    EXPECT_EQ(doc.ImageItems[0].Left, 100);
    EXPECT_TRUE(HandleCanvasKey(doc, run, model, CanvasKey::Delete, {}).DeleteSelection);

    HandleCanvasKey(doc, run, model, CanvasKey::Tab, {});
    EXPECT_EQ(Selected().size(), 1U);
    EXPECT_FALSE(HandleCanvasKey(doc, run, model, CanvasKey::Delete, {}).DeleteSelection);

    Click(kInB, kShift);
    Click({9000, 9000});  // a plain click on the empty page
    EXPECT_EQ(Selected().size(), 1U);
}

}  // namespace
