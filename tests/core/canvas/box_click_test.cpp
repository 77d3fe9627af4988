/*
 * Tests ClickOnBox, which runs a press and a release on a chosen box and returns both results, and
 * BoxNamed, which finds a box by its name. The fixture puts image box 3 over most of text box 0
 * and selects text box 5, so each test can see whether the selection changed.
 */
#include "canvas/box_click.h"

#include "canvas_test_page.h"

using namespace vellumo;
using namespace Qt::Literals::StringLiterals;
using vellumo::testing::CanvasPage;

namespace {

// An image box lies over most of text box 0 on the canvas; the browser may show the text on top.
class CoveredBox : public CanvasPage {
  protected:
    void SetUp() override
    {
        CanvasPage::SetUp();
        AddTextBox(0, 100, 100, 200, 100);
        AddImageBox(3, 90, 90, 300, 200);
        AddTextBox(5, 400, 300, 100, 100);
        run.TxtIndex = 5;
    }
};

TEST_F(CoveredBox, ACoveredTextBoxIsSelectedAsIfNothingCoveredIt)
{
    const auto [press, release] = ClickOnBox(doc, run, model, {TargetKind::TextBox, 0});
    EXPECT_EQ(run.TxtIndex, 0);
    EXPECT_TRUE(release.LoadTextDialog);
    // The focused display is drawn round the box, which stays where it was.
    EXPECT_EQ(model.ShpBorder.Rect.Left, 1500);
    EXPECT_EQ(doc.TextItems[0].Left, 100);
    EXPECT_EQ(doc.TextItems[0].Top, 100);
    EXPECT_EQ(model.Drag.Capture.Kind, TargetKind::None);
}

TEST_F(CoveredBox, AnImageBoxIsSelectedWithItsDialog)
{
    const auto [press, release] = ClickOnBox(doc, run, model, {TargetKind::ImageBox, 3});
    EXPECT_EQ(run.ImgIndex, 3);
    EXPECT_TRUE(press.OpenImageDialog || release.OpenImageDialog || press.LoadImageDialog ||
                release.LoadImageDialog);
    EXPECT_EQ(doc.ImageItems[3].Left, 90);
}

TEST_F(CoveredBox, NothingHappensForSlotsWithoutABox)
{
    // An empty text slot, an empty image slot, an out-of-range slot, the page and no target all
    // leave text box 5 selected and load no dialog.
    const CanvasTarget nothing[] = {
        {TargetKind::TextBox, 1}, {TargetKind::ImageBox, 0}, {TargetKind::TextBox, 99},
        {TargetKind::Page, 0},    {TargetKind::None, -1},
    };
    for (const CanvasTarget target : nothing) {
        const auto [press, release] = ClickOnBox(doc, run, model, target);
        EXPECT_FALSE(release.LoadTextDialog || release.LoadImageDialog);
        EXPECT_EQ(run.TxtIndex, 5);
    }
}

TEST_F(CoveredBox, PageElementsAreKnownByTheirBoxesNames)
{
    doc.TextItems[0].Name = u"intro"_s;
    doc.ImageItems[3].Name = u"logo"_s;
    doc.TextItems[5].Name = u"note"_s;
    // Names match exactly. A different letter case, an empty name or two names joined by a space
    // all give the default target, meaning no box.
    const struct {
        QString Name;
        CanvasTarget Box;
    } cases[] = {
        {u"intro"_s, {TargetKind::TextBox, 0}},
        {u"logo"_s, {TargetKind::ImageBox, 3}},
        {u"note"_s, {TargetKind::TextBox, 5}},
        {u"Intro"_s, {}},
        {u""_s, {}},
        {u"intro logo"_s, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BoxNamed(doc, c.Name), c.Box) << c.Name.toStdString();
    }
}

}  // namespace
