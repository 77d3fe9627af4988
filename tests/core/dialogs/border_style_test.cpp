/*
 * Checks the four border styles the border dialog offers, in order with their pictures and keys.
 * Also checks how a style name maps to an index and to a marker position. Finally it checks
 * ChooseSlotBorderStyle, which writes the chosen style into the text slot that run.TxtIndex
 * selects.
 */
#include "dialogs/border_style.h"
#include "dialogs/border_style_slot.h"

#include "../canvas/canvas_test_page.h"

using namespace Qt::Literals::StringLiterals;
using namespace vellumo;
using vellumo::testing::CanvasPage;

namespace {

TEST(BorderStyles, TheFourStylesInOrderWithTheirPicturesAndKeys)
{
    const BorderStyleChoice expected[kBorderStyleCount] = {
        {u"solid"_s, u"ImgSolid"_s, Qt::Key_L},
        {u"dashed"_s, u"ImgDashed"_s, Qt::Key_D},
        {u"double"_s, u"ImgDouble"_s, Qt::Key_O},
        {u"dotted"_s, u"ImgDotted"_s, Qt::Key_T},
    };
    for (int i = 0; i < kBorderStyleCount; ++i) {
        const BorderStyleChoice& choice = BorderStyleChoices()[static_cast<std::size_t>(i)];
        SCOPED_TRACE(expected[i].Style.toStdString());
        EXPECT_EQ(choice.Style, expected[i].Style);
        EXPECT_EQ(choice.Picture, expected[i].Picture);
        EXPECT_EQ(choice.Key, expected[i].Key);
        EXPECT_EQ(BorderStyleIndex(choice.Style), i);
        EXPECT_EQ(BorderMarkerIndexOnOpening(choice.Style), i);
    }
}

TEST(BorderStyles, AStyleOutsideTheFourLeavesTheMarkerBesideDotted)
{
    // Names must match exactly, so Solid with a capital fails, as do unlisted styles and the empty
    // string. The marker then opens at index 3.
    for (const QString& style : {u"groove"_s, u"Solid"_s, u"none"_s, QString()}) {
        SCOPED_TRACE(style.toStdString());
        EXPECT_EQ(BorderStyleIndex(style), std::nullopt);
        EXPECT_EQ(BorderMarkerIndexOnOpening(style), 3);
    }
}

TEST(BorderStyles, PicturesAndTheirFramesDoNotOverlap)
{
    // Each picture's top less the margin must lie at or below the previous picture's bottom plus
    // the margin, so the marker frames of neighbours never overlap.
    for (int i = 1; i < kBorderStyleCount; ++i) {
        EXPECT_GE(BorderPictureTop(i) - kBorderMarkerMargin,
                  BorderPictureTop(i - 1) + kBorderPictureHeight + kBorderMarkerMargin);
    }
}

TEST_F(CanvasPage, AChosenBorderStyleGoesIntoTheSlot)
{
    AddTextBox(1, 20, 20, 150, 100);
    run.TxtIndex = 1;
    ASSERT_TRUE(ChooseSlotBorderStyle(doc, run, model, u"dashed"_s));
    EXPECT_EQ(doc.TextItems[1].BorderStyle, u"dashed"_s);
    // The chosen slot becomes the last focused text box.
    EXPECT_EQ(model.LastFocusedText, 1);

    run.TxtIndex = 7;  // a free slot
    const TextItem before = doc.TextItems[7];
    // A free slot takes no style and the call returns false, leaving the item equal to its copy.
    EXPECT_FALSE(ChooseSlotBorderStyle(doc, run, model, u"dotted"_s));
    EXPECT_EQ(doc.TextItems[7], before);
}

}  // namespace
