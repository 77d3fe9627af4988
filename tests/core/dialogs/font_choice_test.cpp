/*
 * These tests check the font chooser: its table of twelve faces with their font lists and marker
 * offsets, how the face pictures and markers are stacked, the close button caption, and the face
 * applied to a story. They also check how ChooseSlotFontFace writes a chosen face into a text slot
 * and its canvas label. When AutoHeight is set, that function also re-measures the box. The
 * lookups FontChoiceIndex, FontListFor and FontMarkerTopFor must agree with the table's order. The
 * slot tests use the CanvasPage fixture, where AddTextBox and run.TxtIndex pick the slot before
 * the call.
 */
#include "dialogs/font_choice.h"
#include "dialogs/font_choice_slot.h"

#include "canvas/auto_height.h"

#include "../canvas/canvas_test_page.h"

using namespace Qt::Literals::StringLiterals;
using namespace vellumo;
using vellumo::testing::CanvasPage;

namespace {

// A face's marker top is its picture top plus an offset: 40 for the first face, 80 for Webdings
// and 60 for all others.
TEST(FontChoices, TheTwelveFacesInOrderWithTheirFontListsAndMarkerOffsets)
{
    const FontChoice expected[kFontChoiceCount] = {
        {u"Andale Mono"_s, u"andale mono, lucida console, monaco, monospace"_s, 40},
        {u"Arial"_s, u"arial, helvetica, sans-serif"_s, 60},
        {u"Arial Black"_s, u"arial black, gadget, sans-serif"_s, 60},
        {u"Comic Sans MS"_s, u"comic sans ms, cursive"_s, 60},
        {u"Courier New"_s, u"courier new, courier, monospace"_s, 60},
        {u"Georgia"_s, u"georgia, serif"_s, 60},
        {u"Impact"_s, u"impact, charcoal, sans-serif"_s, 60},
        {u"Tahoma"_s, u"tahoma, geneva, sans-serif"_s, 60},
        {u"Times New Roman"_s, u"times new roman, times, serif"_s, 60},
        {u"Trebuchet MS"_s, u"trebuchet ms, helvetica, sans-serif"_s, 60},
        {u"Verdana"_s, u"verdana, geneva, sans-serif"_s, 60},
        {u"Webdings"_s, u"webdings"_s, 80},
    };
    for (int i = 0; i < kFontChoiceCount; ++i) {
        // FontChoices() is indexed with std::size_t, hence the cast from the int loop counter.
        const FontChoice& choice = FontChoices()[static_cast<std::size_t>(i)];
        const FontChoice& want = expected[i];
        SCOPED_TRACE(want.Face.toStdString());
        EXPECT_EQ(choice.Face, want.Face);
        EXPECT_EQ(choice.FontList, want.FontList);
        EXPECT_EQ(choice.MarkerOffset, want.MarkerOffset);
        // The three name lookups must each agree with the face's place in the table.
        EXPECT_EQ(FontChoiceIndex(want.Face), i);
        EXPECT_EQ(FontListFor(want.Face), want.FontList);
        EXPECT_EQ(FontMarkerTopFor(want.Face), FacePictureTop(i) + want.MarkerOffset);
    }
}

TEST(FontChoices, PicturesStandOneUnderTheOtherWithoutOverlapping)
{
    for (int i = 1; i < kFontChoiceCount; ++i) {
        // Each picture starts at least one picture height below the top of the previous one, so
        // the pictures never overlap.
        EXPECT_GE(FacePictureTop(i), FacePictureTop(i - 1) + kFacePictureHeight);
        // The marker stays beside its own picture.
        EXPECT_LT(FontMarkerTop(i - 1) + kFontMarkerSize, FacePictureTop(i) + kFacePicturePitch);
    }
}

TEST(FontChoices, AFaceOutsideTheTwelveHasNoPlaceAndNoFontList)
{
    // Lookup is by exact name: a change of case, a leading space or an empty name all find
    // nothing.
    for (const QString& face : {u"Helvetica"_s, u"arial"_s, u" Arial"_s, QString()}) {
        SCOPED_TRACE(face.toStdString());
        EXPECT_EQ(FontChoiceIndex(face), std::nullopt);
        EXPECT_EQ(FontMarkerTopFor(face), std::nullopt);
        EXPECT_TRUE(FontListFor(face).isEmpty());
    }
}

// kFalse gives a plain close caption and kTrue gives the applying one. With no face chosen, a
// story gets Arial and Arial's font list.
TEST(FontChoices, TheCloseButtonAndTheFaceTheEditorGetsFollowTheMode)
{
    EXPECT_EQ(FontChooserCloseCaption(kFalse), u"&Close"_s);
    EXPECT_EQ(FontChooserCloseCaption(kTrue), u"Apply and &Close"_s);
    EXPECT_EQ(StoryFaceToApply(QString()), u"Arial"_s);
    EXPECT_EQ(StoryFaceToApply(u"Georgia"_s), u"Georgia"_s);
    EXPECT_EQ(FontListFor(StoryFaceToApply(QString())), u"arial, helvetica, sans-serif"_s);
}

TEST_F(CanvasPage, AChosenFaceGoesIntoTheSlotAndOntoItsLabel)
{
    AddTextBox(2, 20, 20, 150, 100);
    run.TxtIndex = 2;
    // The canvas height is read before the call so the test can show it has not moved.
    const double heightBefore = model.ImgText[2].Rect.Height;
    ASSERT_TRUE(ChooseSlotFontFace(doc, run, model, u"Georgia"_s));
    EXPECT_EQ(doc.TextItems[2].FontFace, u"Georgia"_s);
    EXPECT_EQ(model.LblText[2].FontFace, u"Georgia"_s);
    // Without AutoHeight the box keeps its size.
    EXPECT_EQ(doc.TextItems[2].Height, 100);
    EXPECT_EQ(model.ImgText[2].Rect.Height, heightBefore);
    // Choosing a face also records the slot as the last focused text.
    EXPECT_EQ(model.LastFocusedText, 2);
}

TEST_F(CanvasPage, ABoxWhoseHeightFollowsItsTextIsMeasuredInTheNewFace)
{
    AddTextBox(3, 20, 20, 150, 300);
    doc.TextItems[3].AutoHeight = 1;
    run.TxtIndex = 3;
    const QString text(100, u'x');
    model.LblText[3].Text = text;
    ASSERT_TRUE(ChooseSlotFontFace(doc, run, model, u"Verdana"_s));
    // The first two values are the box's 150 and 300 pixels multiplied by 15, and 15 is passed as
    // well.
    const double expected =
        EstimateAutoHeightTwips({2250, 4500, 15, u"Verdana"_s, 10, false, text});
    EXPECT_NEAR(model.ImgText[3].Rect.Height, expected, 1e-9);
    // The document keeps pixels: the measured twips are divided by 15 and rounded.
    EXPECT_EQ(doc.TextItems[3].Height, std::lround(expected / 15));
    // This rules out the test passing only because the measured height happened to equal the old
    // one.
    EXPECT_NE(doc.TextItems[3].Height, 300);
}

// A placed class (Kind 1) takes the face, but its height stays kFreeHeight even with AutoHeight
// set. An untouched slot returns false and is left unchanged, and so is the clipboard slot.
TEST_F(CanvasPage, AClassTakesTheFaceAndAFreeSlotIsLeftAlone)
{
    TextItem& textClass = doc.TextItems[4];
    textClass.Kind = 1;
    textClass.AutoHeight = 1;
    textClass.Placed = true;
    run.TxtIndex = 4;
    EXPECT_TRUE(ChooseSlotFontFace(doc, run, model, u"Impact"_s));
    EXPECT_EQ(textClass.FontFace, u"Impact"_s);
    EXPECT_EQ(textClass.Height, kFreeHeight);

    run.TxtIndex = 5;
    const TextItem before = doc.TextItems[5];
    EXPECT_FALSE(ChooseSlotFontFace(doc, run, model, u"Impact"_s));
    EXPECT_EQ(doc.TextItems[5], before);

    run.TxtIndex = kClipboardSlot;
    EXPECT_FALSE(ChooseSlotFontFace(doc, run, model, u"Impact"_s));
}

}  // namespace
