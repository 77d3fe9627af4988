// The font chooser driven as a user drives it: a click on a face changes the text box and its
// canvas label at once, the marker follows the box selected on the canvas, and the text
// editor's mode hands over the face only on "Apply and &Close".
#include "../model/test_app.h"

#include "canvas/page_view.h"
#include "canvas/screen_geometry.h"
#include "canvas/web_fonts.h"
#include "canvas/zoom_grid.h"
#include "common/tool_windows.h"
#include "cssedit/cssedit_links.h"
#include "dialogs/dialog_links.h"
#include "dialogs/frm_font.h"
#include "dialogs/frm_font_picture.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

#include <cmath>

using namespace Qt::Literals::StringLiterals;
using namespace vellumo;
using namespace vellumo::testing;

namespace {

int Pixels(int twips)
{
    return static_cast<int>(std::lround(twips / 15.0));
}

// Keys reach the focused control of the active main window only, as in the running program.
bool Activate(TestApp& t)
{
    t.window->activateWindow();
    return QTest::qWaitForWindowActive(t.window.get());
}

int AddTextBox(TestApp& t, const QString& face)
{
    NewTextBox(t.app);
    t.doc.TextItems[t.run.TxtIndex].FontFace = face;
    return t.run.TxtIndex;
}

FacePicture* Face(int index)
{
    return TestApp::Control<FacePicture>(u"FrmFont"_s, u"ImgFace%1"_s.arg(index));
}

int MarkerTop()
{
    const QWidget* marker = TestApp::Control<QWidget>(u"FrmFont"_s, u"ImgMarker"_s);
    return marker != nullptr ? marker->y() : -1;
}

QPushButton* CloseButton()
{
    return TestApp::Control<QPushButton>(u"FrmFont"_s, u"CmdClose"_s);
}

bool HasDarkPixels(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 96) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

class FrmFontTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { InstallWebFontSubstitutes(); }
    void showsTheTwelveFacesAsPicturesOfTheirNames();
    void clickingAFaceChangesTheBoxAndItsLabelAtOnce();
    void markerFollowsTheBoxSelectedOnTheCanvas();
    void editorModeHandsOverTheFaceOnlyOnApply();
    void closeButtonAnswersCtrlSAloneTheFacesEveryCommonKey();
};

void FrmFontTest::showsTheTwelveFacesAsPicturesOfTheirNames()
{
    TestApp t;
    AddTextBox(t, u"Webdings"_s);
    // The text popup's "  Font" entry opens it.
    t.run.PopupOffset = {150, 150};
    ShowTextPopup(t.app);
    QWidget* popup = TestApp::Shown(u"FrmPopupText"_s);
    QVERIFY(popup != nullptr);
    QTest::mouseClick(popup, Qt::LeftButton, {},
                      popup->findChild<QLabel*>(u"LblFont"_s)->geometry().center());
    TestApp::FlushDeletes();
    QCOMPARE(TestApp::Caption(u"FrmFont"_s), u" Web Safe Fonts"_s);
    QCOMPARE(CloseButton()->text(), u"&Close"_s);
    // The pictures 450 twips apart from 150 twips down.
    const int tops[] = {150, 600, 1050, 1500, 1950, 2400, 2850, 3300, 3750, 4200, 4650, 5100};
    for (int i = 0; i < kFontChoiceCount; ++i) {
        FacePicture* picture = Face(i);
        QVERIFY(picture != nullptr);
        QCOMPARE(picture->Face(), FontChoices()[static_cast<std::size_t>(i)].Face);
        QCOMPARE(picture->y(), Pixels(tops[i]));
        QVERIFY2(HasDarkPixels(picture->grab().toImage()), qPrintable(picture->Face()));
    }
    QCOMPARE(MarkerTop(), Pixels(5100 + 80));  // Webdings: 80 twips down its picture

    // Opening again, with another window in front, brings the one chooser to the front.
    auto* chooser = t.window->findChild<FrmFont*>();
    OpenStyleSheetEditor(t.app);
    TestApp::FlushDeletes();
    QMdiArea& area = t.window->MdiArea();
    QVERIFY(area.subWindowList(QMdiArea::StackingOrder).last() != ToolWindowFrame(*chooser));
    OpenFontChooser(t.app);
    TestApp::FlushDeletes();
    QCOMPARE(t.window->findChildren<FrmFont*>(), QList<FrmFont*>{chooser});
    QCOMPARE(area.subWindowList(QMdiArea::StackingOrder).last(), ToolWindowFrame(*chooser));
}

void FrmFontTest::clickingAFaceChangesTheBoxAndItsLabelAtOnce()
{
    TestApp t;
    const int slot = AddTextBox(t, u"Arial"_s);
    OpenFontChooser(t.app);
    FacePicture* georgia = Face(5);
    QTest::mousePress(georgia, Qt::LeftButton);
    QCOMPARE(t.doc.TextItems[slot].FontFace, u"Arial"_s);  // a press alone chooses nothing
    QTest::mouseRelease(georgia, Qt::LeftButton);
    QCOMPARE(t.doc.TextItems[slot].FontFace, u"Georgia"_s);
    QCOMPARE(t.model.LblText[slot].FontFace, u"Georgia"_s);
    QCOMPARE(MarkerTop(), Pixels(2400 + 60));
    QCOMPARE(t.run.FontChooserForStory, kFalse);

    // Letting go away from the picture is no click.
    QTest::mousePress(Face(0), Qt::LeftButton);
    QTest::mouseRelease(Face(0), Qt::LeftButton, {}, QPoint(-20, -20));
    QCOMPARE(t.doc.TextItems[slot].FontFace, u"Georgia"_s);
}

void FrmFontTest::markerFollowsTheBoxSelectedOnTheCanvas()
{
    TestApp t;
    const int andale = AddTextBox(t, u"Andale Mono"_s);
    const int unknown = AddTextBox(t, u"Fantasy"_s);
    const int courier = AddTextBox(t, u"Courier New"_s);
    t.run.TxtIndex = static_cast<std::int16_t>(andale);
    OpenFontChooser(t.app);
    QCOMPARE(MarkerTop(), Pixels(150 + 40));  // Andale Mono: 40 twips down

    const auto clickBox = [&t](int slot) {
        PageView& view = t.window->Page();
        QTest::mouseClick(&view, Qt::LeftButton, {},
                          ScreenRect(t.model.ImgText[slot].Rect).topLeft() + QPoint(5, 5));
        TestApp::FlushDeletes();
    };
    clickBox(courier);
    QCOMPARE(t.run.TxtIndex, courier);
    QCOMPARE(MarkerTop(), Pixels(1950 + 60));
    clickBox(unknown);  // a face outside the twelve leaves the marker where it is
    QCOMPARE(t.run.TxtIndex, unknown);
    QCOMPARE(MarkerTop(), Pixels(1950 + 60));
}

void FrmFontTest::editorModeHandsOverTheFaceOnlyOnApply()
{
    TestApp t;
    const int slot = AddTextBox(t, u"Arial"_s);
    QStringList applied;
    const auto record = [&applied](const QString& face) { applied << face; };

    OpenFontChooserForStory(t.app, record);
    QCOMPARE(t.run.FontChooserForStory, kTrue);
    QCOMPARE(CloseButton()->text(), u"Apply and &Close"_s);
    CloseButton()->click();  // nothing chosen yet: Arial
    TestApp::FlushDeletes();
    QCOMPARE(applied, QStringList{u"Arial"_s});
    QCOMPARE(TestApp::Shown(u"FrmFont"_s), nullptr);
    QCOMPARE(t.run.FontChooserForStory, kFalse);

    OpenFontChooserForStory(t.app, record);
    QTest::mouseClick(Face(8), Qt::LeftButton);
    QCOMPARE(t.run.StoryFontFace, u"Times New Roman"_s);
    QCOMPARE(t.doc.TextItems[slot].FontFace, u"Arial"_s);  // the text box is left alone
    // The close box inserts nothing, and the next chooser from the text box works on the box.
    ToolWindowFrame(*TestApp::Shown(u"FrmFont"_s))->close();
    TestApp::FlushDeletes();
    QCOMPARE(applied.size(), 1);
    QCOMPARE(t.run.FontChooserForStory, kFalse);
    OpenFontChooser(t.app);
    QCOMPARE(CloseButton()->text(), u"&Close"_s);

    // From the text box's chooser, the editor's command reopens it in its own mode; asked
    // again, Apply writes into the editor's latest selection, with the face chosen for the
    // editor before.
    OpenFontChooserForStory(t.app, record);
    TestApp::FlushDeletes();
    QCOMPARE(CloseButton()->text(), u"Apply and &Close"_s);
    QStringList appliedLater;
    OpenFontChooserForStory(t.app, [&appliedLater](const QString& face) { appliedLater << face; });
    CloseButton()->click();
    QCOMPARE(applied.size(), 1);
    QCOMPARE(appliedLater, QStringList{u"Times New Roman"_s});
    applied << appliedLater;
    QCOMPARE(FontListFor(applied.last()), u"times new roman, times, serif"_s);
}

void FrmFontTest::closeButtonAnswersCtrlSAloneTheFacesEveryCommonKey()
{
    TestApp t;
    QVERIFY(Activate(t));
    AddTextBox(t, u"Arial"_s);
    t.doc.GridSize = 10;  // F9 takes the grid away and brings it back
    LayoutGrid(t.doc, t.run, t.model);
    OpenFontChooser(t.app);
    QPushButton* close = CloseButton();
    close->setFocus();
    QTest::keyClick(close, Qt::Key_F9);
    QCOMPARE(t.doc.GridSize, 10);

    FacePicture* arial = Face(1);
    QTest::mouseClick(arial, Qt::LeftButton);
    QCOMPARE(TestApp::Shown(u"FrmFont"_s)->focusWidget(), arial);
    QTest::keyClick(arial, Qt::Key_F9);
    QCOMPARE(t.doc.GridSize, 0);
    QTest::keyClick(arial, Qt::Key_F9);
    QCOMPARE(t.doc.GridSize, 10);
}

QTEST_MAIN(FrmFontTest)
#include "frm_font_test.moc"
