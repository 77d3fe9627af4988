/*
 * Tests the arrange commands and box duplication on a page reset to its defaults. ArrangeBoxes
 * takes a selection whose first entry is the key box, moves or sizes the other boxes to match it,
 * and returns the boxes it changed. DuplicateBoxes copies a selection into free slots or refuses
 * all of it. The fixture places text and image boxes by slot, and Of reads a box back from either
 * list, so each test compares plain Box values.
 */
#include "canvas/arrange.h"

#include "model/page_rules.h"

#include "../qt_printers.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace vellumo;

namespace {

struct Box {
    int Left;
    int Top;
    int Width;
    int Height;
    // Equality and printing let EXPECT_EQ compare whole boxes and show both sides when they
    // differ.
    friend bool operator==(const Box&, const Box&) = default;
    friend std::ostream& operator<<(std::ostream& os, const Box& b)
    {
        return os << '(' << b.Left << ", " << b.Top << ", " << b.Width << ", " << b.Height << ')';
    }
};

// A BoxRef names the list by its flag, true for images, and then the slot. Text slot 0 is the key
// box of every selection here.
constexpr BoxRef kKey{false, 0};
constexpr BoxRef kText1{false, 1};
constexpr BoxRef kImage0{true, 0};

struct ArrangePage : ::testing::Test {
    PageDocument doc;
    RunState run;

    void SetUp() override { ResetPage(doc, run); }  // 700 × 1000, no margins

    void AddText(int slot, Box b)
    {
        TextItem& item = doc.TextItems[slot];
        item.Kind = 0;
        item.Placed = true;
        item.Left = static_cast<std::int16_t>(b.Left);
        item.Top = b.Top;
        item.Width = static_cast<std::int16_t>(b.Width);
        item.Height = b.Height;
    }

    void AddImage(int slot, Box b)
    {
        ImageItem& item = doc.ImageItems[slot];
        item.Placed = true;
        item.Left = static_cast<std::int16_t>(b.Left);
        item.Top = b.Top;
        item.Width = static_cast<std::int16_t>(b.Width);
        item.Height = b.Height;
    }

    Box Of(BoxRef ref) const
    {
        if (ref.Image) {
            const ImageItem& i = doc.ImageItems[ref.Slot];
            return {i.Left, i.Top, i.Width, i.Height};
        }
        const TextItem& t = doc.TextItems[ref.Slot];
        return {t.Left, t.Top, t.Width, t.Height};
    }

    // The key box (text slot 0), a text box and an image box.
    void ThreeBoxes()
    {
        AddText(0, {50, 100, 100, 40});
        AddText(1, {200, 300, 60, 20});
        AddImage(0, {400, 500, 80, 80});
    }
};

struct ArrangeCase {
    ArrangeCommand Command;
    Box Text1;
    Box Image0;
};

TEST_F(ArrangePage, AlignAndSizeFollowTheKeyBox)
{
    using enum ArrangeCommand;
    // The key box is at left 50, top 100, 100 by 40. Its right edge is 150, so AlignRight puts the
    // 60-wide text box at 90 and the 80-wide image at 70. Its centre is 100 across and 120 down,
    // giving 70 and 60 for AlignCentres and 110 and 80 for AlignMiddles.
    const ArrangeCase cases[] = {
        {AlignLeft, {50, 300, 60, 20}, {50, 500, 80, 80}},
        {AlignRight, {90, 300, 60, 20}, {70, 500, 80, 80}},
        {AlignTop, {200, 100, 60, 20}, {400, 100, 80, 80}},
        {AlignBottom, {200, 120, 60, 20}, {400, 60, 80, 80}},
        {AlignCentres, {70, 300, 60, 20}, {60, 500, 80, 80}},
        {AlignMiddles, {200, 110, 60, 20}, {400, 80, 80, 80}},
        {SameWidth, {200, 300, 100, 20}, {400, 500, 100, 80}},
        {SameHeight, {200, 300, 60, 40}, {400, 500, 80, 40}},
        {SameSize, {200, 300, 100, 40}, {400, 500, 100, 40}},
    };
    for (const ArrangeCase& c : cases) {
        SCOPED_TRACE(ArrangeStepName(c.Command).toStdString());
        SetUp();
        ThreeBoxes();
        const std::vector<BoxRef> changed = ArrangeBoxes(doc, {kKey, kText1, kImage0}, c.Command);
        // Only the two other boxes count as changed; the key box never moves.
        EXPECT_EQ(changed.size(), 2U);
        EXPECT_EQ(Of(kKey), (Box{50, 100, 100, 40}));
        EXPECT_EQ(Of(kText1), c.Text1);
        EXPECT_EQ(Of(kImage0), c.Image0);
    }
}

TEST_F(ArrangePage, LockedBoxesAndClassesStayWhereTheyAre)
{
    ThreeBoxes();
    doc.TextItems[1].Locked = kTrue;
    TextItem& cls = doc.TextItems[2];
    cls.Kind = 1;
    cls.Placed = true;
    cls.Left = kClassLeft;
    // The locked text box and the class in text slot 2 both stay put. The class keeps the top and
    // size it had after ResetPage, so only the image is reported.
    const std::vector<BoxRef> changed =
        ArrangeBoxes(doc, {kKey, kText1, {false, 2}, kImage0}, ArrangeCommand::SameSize);
    EXPECT_EQ(changed, (std::vector<BoxRef>{kImage0}));
    EXPECT_EQ(Of(kText1), (Box{200, 300, 60, 20}));
    EXPECT_EQ(Of({false, 2}), (Box{kClassLeft, 17, 150, 150}));
}

TEST_F(ArrangePage, NoBoxEndsOutsideThePageOrItsMargins)
{
    struct Case {
        const char* Name;
        int MarginLeft;
        Box Key;
        Box Other;
        ArrangeCommand Command;
        Box Expected;
    };
    using enum ArrangeCommand;
    // Left 650 would end a 200-wide box at 850, so it is held at 700 − 200 = 500. Centring puts
    // the other box at 10 − 100 = −90, raised to 0, or with a margin of 17 at 27 − 100, raised to
    // 17. A 700-wide key box with a margin of 20 gives 680 at left 20.
    const Case cases[] = {
        // Left of a key box at the right edge would put a wide box past it.
        {"right edge", 0, {650, 10, 50, 50}, {0, 300, 200, 50}, AlignLeft, {500, 300, 200, 50}},
        // Centred on a narrow key box at the left edge: no negative position.
        {"left edge", 0, {0, 10, 20, 20}, {300, 300, 200, 50}, AlignCentres, {0, 300, 200, 50}},
        {"margin", 17, {17, 10, 20, 20}, {300, 300, 200, 50}, AlignCentres, {17, 300, 200, 50}},
        // The key box's width is more than the page inside the margin.
        {"wide", 20, {0, 10, 700, 20}, {300, 300, 100, 50}, SameWidth, {20, 300, 680, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp();
        doc.MarginLeft = static_cast<std::int16_t>(c.MarginLeft);
        AddText(0, c.Key);
        AddText(1, c.Other);
        ArrangeBoxes(doc, {kKey, kText1}, c.Command);
        EXPECT_EQ(Of(kText1), c.Expected);
    }
}

TEST_F(ArrangePage, AutoHeightBoxKeepsItsHeight)
{
    ThreeBoxes();
    doc.TextItems[1].AutoHeight = 1;
    // An auto-height box takes the key box's width of 100 but keeps its own height of 20.
    ArrangeBoxes(doc, {kKey, kText1}, ArrangeCommand::SameSize);
    EXPECT_EQ(Of(kText1), (Box{200, 300, 100, 20}));
}

TEST_F(ArrangePage, DistributeLeavesEqualGapsBetweenTheOutermostBoxes)
{
    // Gaps of (400 − 200) / 3 pixels between boxes 0 … 400 wide in all.
    AddText(0, {130, 0, 30, 10});
    // By left edge, text 1 spans 0..50, the image 100..120, the key 130..160 and text 2 300..400.
    // The widths add to 200, so each gap is 66.67. The image goes to 50 + 66.67, rounded to 117,
    // the key to 116.67 + 20 + 66.67, rounded to 203, and the outer boxes stay.
    AddText(1, {0, 0, 50, 10});
    AddText(2, {300, 0, 100, 10});
    AddImage(0, {100, 0, 20, 10});
    const std::vector<BoxRef> boxes{kKey, kText1, {false, 2}, kImage0};
    ArrangeBoxes(doc, boxes, ArrangeCommand::DistributeHorizontally);
    EXPECT_EQ(Of(kText1).Left, 0);
    EXPECT_EQ(Of(kImage0).Left, 117);
    EXPECT_EQ(Of(kKey).Left, 203);  // the key box is one of the row like any other
    EXPECT_EQ(Of({false, 2}).Left, 300);

    // A locked box keeps its place; the others still go where equal gaps put them.
    AddImage(0, {100, 0, 20, 10});
    // Only the image and the key are put back, since the outer text boxes never moved.
    AddText(0, {130, 0, 30, 10});
    doc.ImageItems[0].Locked = kTrue;
    ArrangeBoxes(doc, boxes, ArrangeCommand::DistributeHorizontally);
    EXPECT_EQ(Of(kImage0).Left, 100);
    // The key still lands at 203, not at 100 + 20 + 66.67 ≈ 187, so boxes after a locked one
    // follow the equal-gap sequence rather than the locked box's actual place.
    EXPECT_EQ(Of(kKey).Left, 203);

    // Vertically, and two boxes are not enough to distribute.
    AddText(0, {0, 20, 10, 10});
    // Tops 0, 20 and 100 with height 10 span 0..110. The heights take 30, leaving two gaps of 40,
    // so the key moves from 20 to 50.
    AddText(1, {0, 0, 10, 10});
    AddText(2, {0, 100, 10, 10});
    ArrangeBoxes(doc, {kKey, kText1, {false, 2}}, ArrangeCommand::DistributeVertically);
    EXPECT_EQ(Of(kKey).Top, 50);
    // With two boxes the command changes nothing and returns an empty list, matching the
    // MinimumBoxes of 3 checked below.
    EXPECT_TRUE(ArrangeBoxes(doc, {kKey, kText1}, ArrangeCommand::DistributeVertically).empty());
}

TEST_F(ArrangePage, FrontAndBackSetTheOrderOfEverySelectedBox)
{
    ThreeBoxes();
    doc.TextItems[1].Locked = kTrue;  // the order is no move
    ArrangeBoxes(doc, {kKey, kText1, kImage0}, ArrangeCommand::BringToFront);
    // BringToFront gives every selected box an Order of 5, the locked one too, while SendToBack
    // gives 1 only to the boxes selected at that time.
    EXPECT_EQ(doc.TextItems[0].Order, 5);
    EXPECT_EQ(doc.TextItems[1].Order, 5);
    EXPECT_EQ(doc.ImageItems[0].Order, 5);
    ArrangeBoxes(doc, {kImage0}, ArrangeCommand::SendToBack);
    EXPECT_EQ(doc.ImageItems[0].Order, 1);
    EXPECT_EQ(doc.TextItems[0].Order, 5);
}

TEST_F(ArrangePage, DuplicateCopiesPropertiesAndStoryUnderTheSlotsOwnName)
{
    AddText(0, {50, 100, 100, 40});
    doc.TextItems[0].Name = u"intro"_s;
    doc.TextItems[0].Content = u"Fresh <b>bread</b>"_s;
    doc.TextItems[0].FontSize = 28;
    AddText(1, {640, 960, 60, 40});  // at the bottom-right corner
    AddImage(0, {400, 500, 80, 80});
    doc.ImageItems[0].Name = u"logo"_s;
    doc.ImageItems[0].ImageFile = u"/pictures/logo.gif"_s;

    // Copies fill the first free slots of each list in selection order: text 2 and 3, then image
    // 1. Each copy is named from its new slot, as text3 and image2, not from its source box.
    const DuplicateResult result = DuplicateBoxes(doc, run, {kKey, kText1, kImage0});
    ASSERT_EQ(result.Refused, DuplicateResult::Refusal::None);
    const std::vector<BoxRef> copies{{false, 2}, {false, 3}, {true, 1}};
    EXPECT_EQ(result.Copies, copies);
    const TextItem& copy = doc.TextItems[2];
    EXPECT_TRUE(copy.Placed);
    EXPECT_EQ(copy.Name, u"text3"_s);
    EXPECT_EQ(copy.Content, u"Fresh <b>bread</b>"_s);
    EXPECT_EQ(copy.FontSize, 28);
    // Each copy is offset 10 pixels right and down, so the key's copy goes from 50, 100 to 60,
    // 110. The corner box's copy would end at 710 by 1010, so it is held back at 640, 960.
    EXPECT_EQ(Of({false, 2}), (Box{60, 110, 100, 40}));
    EXPECT_EQ(Of({false, 3}), (Box{640, 960, 60, 40}));  // held inside the page
    EXPECT_EQ(doc.ImageItems[1].Name, u"image2"_s);
    EXPECT_EQ(doc.ImageItems[1].ImageFile, u"/pictures/logo.gif"_s);
    EXPECT_EQ(Of({true, 1}), (Box{410, 510, 80, 80}));
    EXPECT_EQ(doc.TextItems[0].Name, u"intro"_s);
    EXPECT_EQ(run.ImageBoxesExist, kTrue);
}

TEST_F(ArrangePage, DuplicateIsRefusedWholeWhenTheSlotsCannotTakeEveryCopy)
{
    for (int i = 0; i < kSlotCount; ++i) {
        AddText(i, {10 * i, 0, 10, 10});
    }
    AddImage(0, {0, 500, 10, 10});
    const PageDocument before = doc;
    EXPECT_EQ(DuplicateBoxes(doc, run, {kKey, kImage0}).Refused,
              DuplicateResult::Refusal::TextLimit);
    EXPECT_EQ(doc, before);

    SetUp();
    for (int i = 0; i < kSlotCount - 1; ++i) {
        AddImage(i, {10 * i, 0, 10, 10});
    }
    AddText(0, {0, 500, 10, 10});
    // One image slot is free, two images are selected.
    const DuplicateResult result = DuplicateBoxes(doc, run, {kImage0, {true, 1}, kKey});
    // The text copy is not made either, so text slot 1 stays unplaced.
    EXPECT_EQ(result.Refused, DuplicateResult::Refusal::ImageLimit);
    EXPECT_FALSE(doc.TextItems[1].Placed);
}

TEST(ArrangeEntries, CaptionsStepNamesAndQuestion)
{
    EXPECT_EQ(ArrangeEntries().size(), 14U);
    // The caption has an ampersand before one letter, and the step name has none.
    EXPECT_EQ(ArrangeEntryFor(ArrangeCommand::SameHeight).Caption, u"Same H&eight"_s);
    EXPECT_EQ(ArrangeStepName(ArrangeCommand::SameHeight), u"Same Height"_s);
    EXPECT_EQ(ArrangeStepName(ArrangeCommand::SendToBack), u"Send to Back"_s);
    EXPECT_EQ(ArrangeEntryFor(ArrangeCommand::DistributeVertically).MinimumBoxes, 3);
    EXPECT_EQ(DeleteSelectionQuestion(4), u"Delete the 4 selected boxes?"_s);
}

}  // namespace
