/*
 * Tests how RebuildPageView and ShowDocumentOnCanvas lay a PageDocument onto the CanvasModel. Text
 * boxes get their rect, label text and label style. Image boxes get their rect and picture, and
 * every picture file is checked through a PictureProbe callback. The Rebuild fixture answers that
 * callback from a set of readable paths and records each path asked for, so a test sees both what
 * loaded and what was probed. ShowDocumentOnCanvas can also take the page the canvas last showed,
 * and then relabels only the stories that differ from it. RebuildLabelText and the label style
 * helpers are tested directly.
 */
#include "canvas/page_rebuild.h"

#include "canvas/label_style.h"
#include "model/content_form.h"

#include "canvas_test_page.h"

#include <QSet>

using namespace Qt::Literals::StringLiterals;
using namespace vellumo;
using vellumo::testing::CanvasPage;

namespace {

struct Rebuild : CanvasPage {
    // The paths the probe reports as readable; any other path reads as missing.
    QSet<QString> readable;
    // Every path probed, in order; tests clear it before the step whose probes they count.
    QStringList probed;

    // The callable captures this, so it is only good while the fixture lives. Each call records
    // the path before answering.
    PictureProbe Probe()
    {
        return [this](const QString& path) {
            probed << path;
            return readable.contains(path);
        };
    }

    // Stores the story only in its file form, leaving Content empty; the rebuild has to fill
    // Content from it (seen at the first check of the next test). Left and width are narrowed to
    // the item's 16-bit fields.
    void SetText(int slot, int top, int left, int width, int height, const QString& content)
    {
        TextItem& item = doc.TextItems[slot];
        item.Top = top;
        item.Left = static_cast<std::int16_t>(left);
        item.Width = static_cast<std::int16_t>(width);
        item.Height = height;
        item.ContentForFile = StoryToFileForm(content);
    }

    // Each picture box gets the same top (10) and size (40 × 30), so tests vary only the left edge
    // and the file.
    void SetImage(int slot, int left, const QString& file)
    {
        ImageItem& item = doc.ImageItems[slot];
        item.Top = 10;
        item.Left = static_cast<std::int16_t>(left);
        item.Width = 40;
        item.Height = 30;
        item.ImageFile = file;
    }
};

TEST_F(Rebuild, PlacesTextBoxesWithTheirContentStyleAndLabelText)
{
    // Every size on the canvas below is scaled by 1.5.
    SetZoom(1.5F);
    SetText(0, 20, 30, 200, 100, u"<p>Say \"hi\"</p>"_s);
    doc.TextItems[0].FontFace = u"Georgia"_s;
    doc.TextItems[0].FontSize = 1;
    doc.TextItems[0].TextAlign = 2;
    doc.TextItems[0].Transparent = kTrue;
    SetText(1, 17, 17, 150, 150, u"never placed"_s);
    // A box of Kind 1 at kClassLeft; its canvas left is expected at kClassLeft × 22.0.
    SetText(2, 0, kClassLeft, 150, 150, {});
    doc.TextItems[2].Kind = 1;

    RebuildPageView(doc, run, model, u"/program"_s, Probe());
    EXPECT_EQ(doc.TextItems[0].Content, u"<p>Say \"hi\"</p>"_s);
    EXPECT_EQ(model.ImgText[0].Rect, PixelRect(20, 30, 200, 100));
    EXPECT_EQ(model.LblText[0].Rect, model.ImgText[0].Rect);
    // The paragraph becomes a leading pair of CRLFs and its tags are dropped, while the quotes are
    // kept.
    EXPECT_EQ(model.LblText[0].Text, u"\r\n\r\nSay \"hi\""_s);
    EXPECT_EQ(model.LblText[0].FontFace, u"Georgia"_s);
    EXPECT_DOUBLE_EQ(model.LblText[0].PointSize, 16.5);  // no size set: 11 × 1.5
    // TextAlign 2 gives right alignment; Transparent leaves the label unfilled.
    EXPECT_EQ(model.LblText[0].Align, LabelAlign::Right);
    EXPECT_FALSE(model.LblText[0].Filled);
    // Slot 1 is parked at kParkX and its Content stays empty, though it has a story in file form.
    EXPECT_EQ(model.ImgText[1].Rect.Left, kParkX);
    EXPECT_EQ(model.ImgText[2].Rect.Left, kClassLeft * 22.0);
    EXPECT_TRUE(doc.TextItems[1].Content.isEmpty());
}

TEST_F(Rebuild, RemovesCarriageReturnsOnceMoreThanPlaceText)
{
    // Two carriage returns in a row survive one pass but not two.
    EXPECT_EQ(RebuildLabelText(u"a\r\rb"_s, 0), u"ab"_s);
    // The second argument is the list state: with 1, the list item is written as a numbered line,
    // "N.", indented by seven spaces.
    EXPECT_EQ(RebuildLabelText(u"a\r\n\r\nb"_s, 0), u"a\nb"_s);
    EXPECT_EQ(RebuildLabelText(u"<ul><li>x</li></ul>"_s, 1), u"\r\n\r\n       N.  x\r\r\n"_s);
}

// A read page holds each story once, as Content (the read has taken it from its file form);
// the rebuild keeps it.
TEST_F(Rebuild, KeepsAStoryAlreadyTakenFromItsFileForm)
{
    // An empty story leaves ContentForFile empty; Content is then set directly, as a read leaves
    // it.
    SetText(0, 20, 30, 200, 100, {});
    doc.TextItems[0].Content = u"<p>Say \"hi\"</p>"_s;
    RebuildPageView(doc, run, model, u"/program"_s, Probe());
    EXPECT_EQ(doc.TextItems[0].Content, u"<p>Say \"hi\"</p>"_s);
    EXPECT_TRUE(doc.TextItems[0].ContentForFile.isEmpty());
    EXPECT_EQ(model.LblText[0].Text, u"\r\n\r\nSay \"hi\""_s);
}

// The same rule after reading a page and after an undo or redo put one back: a PNG is never
// shown, an example picture comes from the program folder.
TEST_F(Rebuild, PicturesComeFromTheProgramFolderTheFileOrNowhere)
{
    // Shown is the picture path the box should end with; empty means no picture and PictureLoaded
    // false.
    const struct {
        QString ImageFile;
        bool Readable;
        QString Shown;  // empty: no picture
    } cases[] = {
        {u"Q7b3Tp8Gslogo.gif"_s, true, u"/program/Q7b3Tp8Gslogo.gif"_s},
        {u"Q7b3Tp8Gsmap.png"_s, true, u"/program/Q7b3Tp8Gsmap.png"_s},
        {u"/pics/photo.jpg"_s, true, u"/pics/photo.jpg"_s},
        {u"/pics/photo.png"_s, true, {}},
        {u"/pics/PHOTO.PNG"_s, true, u"/pics/PHOTO.PNG"_s},
        {u"/pics/missing.gif"_s, false, {}},
        {{}, false, {}},
    };
    // Both entry points run over the same cases and must give the same result.
    const struct {
        const char* Name;
        void (*Show)(PageDocument&, RunState&, CanvasModel&, const QString&, const PictureProbe&);
    } shows[] = {
        {"read", [](PageDocument& d, RunState& r, CanvasModel& m, const QString& folder,
                    const PictureProbe& probe) { RebuildPageView(d, r, m, folder, probe); }},
        {"undo", [](PageDocument& d, RunState& r, CanvasModel& m, const QString& folder,
                    const PictureProbe& probe) { ShowDocumentOnCanvas(d, r, m, folder, probe); }},
    };
    for (const auto& show : shows) {
        SCOPED_TRACE(show.Name);
        probed.clear();
        int slot = 0;
        for (const auto& c : cases) {
            // The left edge 50 × slot + 1 gives each box its own rect, checked after the show.
            SetImage(slot, 50 * slot + 1, c.ImageFile);
            if (c.Readable) {
                // The readable path is the one expected to be shown, or the raw name when none is
                // expected. So photo.png is readable and still not shown, while missing.gif is
                // unreadable.
                readable.insert(c.Shown.isEmpty() ? c.ImageFile : c.Shown);
            }
            // A stale picture goes in before each show, so an expected empty PictureFile proves
            // the show clears the old one.
            model.ImgImage[slot].PictureFile = u"/stale.gif"_s;
            model.ImgImage[slot].PictureLoaded = true;
            ++slot;
        }
        show.Show(doc, run, model, u"/program"_s, Probe());
        slot = 0;
        for (const auto& c : cases) {
            const CanvasPicture& box = model.ImgImage[slot];
            EXPECT_EQ(box.PictureFile, c.Shown) << c.ImageFile.toStdString();
            EXPECT_EQ(box.PictureLoaded, !c.Shown.isEmpty()) << c.ImageFile.toStdString();
            EXPECT_EQ(box.Rect, PixelRect(10, 50 * slot + 1, 40, 30));
            ++slot;
        }
        // The lower-case .png is turned down without a probe; the upper-case .PNG case is probed
        // and shown.
        EXPECT_FALSE(probed.contains(u"/pics/photo.png"_s));
    }
}

TEST_F(Rebuild, AnUnreadableFirstPictureDoesNotStopTheRest)
{
    SetImage(0, 10, u"/gone.gif"_s);
    SetImage(1, 100, u"/here.gif"_s);
    SetText(5, 40, 40, 100, 100, u"text"_s);
    readable.insert(u"/here.gif"_s);
    RebuildPageView(doc, run, model, u"/program"_s, Probe());
    EXPECT_FALSE(model.ImgImage[0].PictureLoaded);
    EXPECT_TRUE(model.ImgImage[1].PictureLoaded);
    // A story with no paragraph tags gets no leading CRLFs.
    EXPECT_EQ(model.LblText[5].Text, u"text"_s);
}

// An undone step puts back a whole page: what is no longer placed leaves the canvas, labels come
// from Content, and only a picture whose file changed is read again.
TEST_F(Rebuild, ShowingAPutBackPageReadsOnlyChangedPictures)
{
    SetImage(0, 10, u"/same.gif"_s);
    SetImage(1, 100, u"/old.gif"_s);
    SetText(2, 40, 40, 100, 100, {});
    SetText(3, 200, 40, 100, 100, {});
    readable << u"/same.gif"_s << u"/old.gif"_s << u"/new.gif"_s;
    RebuildPageView(doc, run, model, u"/program"_s, Probe());
    // The first rebuild probed all three files; clearing here counts only the probes of the show
    // that follows.
    probed.clear();

    doc.ImageItems[1].ImageFile = u"/new.gif"_s;
    doc.ImageItems[0].Left = 20;
    doc.TextItems[2].Content = u"<p>Hello</p>"_s;
    // An empty item is a box that is no longer placed.
    doc.TextItems[3] = TextItem{};  // a box that the step had made
    ShowDocumentOnCanvas(doc, run, model, u"/program"_s, Probe());

    // Image 0 moved but kept its file, so only the changed file is probed.
    EXPECT_EQ(probed, QStringList{u"/new.gif"_s});
    // The rect still follows the move: left 20, top 10.
    EXPECT_EQ(model.ImgImage[0].Rect, PixelRect(10, 20, 40, 30));
    EXPECT_EQ(model.ImgImage[0].PictureFile, u"/same.gif"_s);
    EXPECT_EQ(model.ImgImage[1].PictureFile, u"/new.gif"_s);
    EXPECT_EQ(model.LblText[2].Text, u"\r\n\r\nHello"_s);
    EXPECT_TRUE(model.ImgText[3].Parked);
    EXPECT_TRUE(model.LblText[3].Text.isEmpty());
}

// Given the page the canvas showed, only boxes whose story (or list state) differs there, or
// that were not placed there, are labelled anew; the others keep the label they show.
TEST_F(Rebuild, ShowingAPutBackPageLabelsOnlyChangedStories)
{
    // Four boxes with the same story, 60 px apart.
    for (int slot = 0; slot < 4; ++slot) {
        SetText(slot, 40 + 60 * slot, 40, 100, 50, u"<p>Same</p>"_s);
    }
    RebuildPageView(doc, run, model, u"/program"_s, Probe());
    // A copy of the page as the canvas now shows it, passed below as what was shown.
    const PageDocument shown = doc;
    for (int slot = 0; slot < 4; ++slot) {
        // A marker label, so any box that is labelled anew shows up.
        model.LblText[slot].Text = u"as shown"_s;
    }
    doc.TextItems[1].Content = u"<p>Changed</p>"_s;
    // A change in list state alone is enough to label a box anew.
    doc.TextItems[2].ListState = 1;
    doc.TextItems[3].Left = 90;  // moved only
    PageDocument placedNow = shown;
    ShowDocumentOnCanvas(doc, run, model, u"/program"_s, Probe(), &shown);

    EXPECT_EQ(model.LblText[0].Text, u"as shown"_s);
    EXPECT_EQ(model.LblText[1].Text, u"\r\n\r\nChanged"_s);
    EXPECT_NE(model.LblText[2].Text, u"as shown"_s);
    EXPECT_EQ(model.LblText[3].Text, u"as shown"_s);
    // A moved box keeps its label but its rect follows: 90 px × 15.
    EXPECT_EQ(model.LblText[3].Rect.Left, 90 * 15.0);

    // A box that the canvas showed as free is labelled from its story.
    placedNow.TextItems[0] = TextItem{};
    model.LblText[0].Text = u"stale"_s;
    ShowDocumentOnCanvas(doc, run, model, u"/program"_s, Probe(), &placedNow);
    EXPECT_EQ(model.LblText[0].Text, u"\r\n\r\nSame"_s);
}

TEST(LabelStyle, FollowsTheSlotsAlignmentSizeAndBack)
{
    const struct {
        std::int16_t TextAlign;
        LabelAlign Align;
    } aligns[] = {{0, LabelAlign::Left},
                  {1, LabelAlign::Centre},
                  {2, LabelAlign::Right},
                  {3, LabelAlign::Left}};
    for (const auto& a : aligns) {
        EXPECT_EQ(LabelAlignFor(a.TextAlign), a.Align) << a.TextAlign;
    }
    // 10 × 0.75 = 7.5. Size 1 is taken as no size set, the default 11: 11 × 0.5 = 5.5.
    EXPECT_DOUBLE_EQ(LabelPointSize(10, 0.75F), 7.5);
    EXPECT_DOUBLE_EQ(LabelPointSize(1, 0.5F), 5.5);

    CanvasModel model = NewCanvasModel(15);
    TextItem item;
    item.Bold = kTrue;
    item.FontColor = {9, 8, 7};
    item.BackColor = {1, 2, 3};
    item.FontSize = -5;  // a size the view can't use keeps the old one
    StyleLabel(model, model.LblText[0], item, 1.0F);
    EXPECT_TRUE(model.LblText[0].Bold);
    EXPECT_FALSE(model.LblText[0].Italic);
    EXPECT_EQ(model.LblText[0].ForeColor, (RgbColor{9, 8, 7}));
    // The label is filled with BackColor because Transparent is not set.
    EXPECT_TRUE(model.LblText[0].Filled);
    EXPECT_EQ(model.LblText[0].Fill, (RgbColor{1, 2, 3}));
    // 12 is the label's point size before StyleLabel, which a negative size leaves as it was.
    EXPECT_DOUBLE_EQ(model.LblText[0].PointSize, 12);
}

}  // namespace
