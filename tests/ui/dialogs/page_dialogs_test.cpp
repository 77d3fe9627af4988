// The page-wide dialogs driven as a user drives them: page setup giving the page a new size and
// margins, the link style check boxes, the scrollbar presets and options, and the background
// modes and picture.
#include "../app/app_test_support.h"

#include "app/frm_mdi.h"
#include "canvas/canvas_layout.h"
#include "canvas/page_view.h"
#include "common/tool_windows.h"
#include "dialogs/frm_background.h"
#include "dialogs/frm_color.h"
#include "dialogs/frm_color_values.h"
#include "dialogs/frm_link.h"
#include "dialogs/frm_link_swatch.h"
#include "dialogs/frm_scroll.h"
#include "dialogs/frm_scroll_picture.h"
#include "dialogs/page_setup.h"
#include "model/box_commands.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTimer>

#include <functional>

using namespace Qt::Literals::StringLiterals;
using namespace vellumo;
using namespace vellumo::test;

namespace {

// A text box and an image box at left 10, top 5; the text box is selected.
void AddBoxesNearTheCorner(TestProgram& program)
{
    // Both boxes are placed at the same spot inside the page corner, so the page setup test can
    // check that each one is pulled to the new margins of 50 and 20.
    AppContext& app = program.App();
    NewImageBox(app);
    // The box just made is found through Run().ImgIndex, read right after NewImageBox; the text
    // box below is found through TxtIndex in the same way.
    ImageItem& image = program.Doc().ImageItems[program.Run().ImgIndex];
    image.Left = 10;
    image.Top = 5;
    NewTextBox(app);
    TextItem& text = program.Doc().TextItems[program.Run().TxtIndex];
    text.Left = 10;
    text.Top = 5;
    // Left and Top are written straight into the document, so the canvas is laid out and refreshed
    // afterwards to bring its rectangles in line before any dialog reads them.
    RelayoutCanvas(app.Doc, app.Run, app.Canvas, program.Window().Page().PictureLoader());
    RefreshCanvas(app);
}

// Select all and Delete empty the field first, so the typed text replaces the old value instead of
// being added to it; the keys pass through the field's own input checks, which is how "9x00"
// becomes "900".
void Retype(QWidget* window, const QString& field, const QString& text)
{
    auto* edit = window->findChild<QLineEdit*>(field);
    Require(edit != nullptr, "the field exists");
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// Require stops the test with its message when the window or control is missing, so no caller ever
// dereferences a null pointer.
template <typename Control> Control* Find(QWidget* window, const QString& name)
{
    Require(window != nullptr, "the window is open");
    auto* control = window->findChild<Control*>(name);
    Require(control != nullptr, "the control exists");
    return control;
}

// A click on the indicator of a check box or option, or inside a swatch.
void Click(QWidget* control)
{
    // The point 6 pixels in from the left, at half the height, falls on the indicator of a check
    // box or option and inside a swatch.
    QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(6, control->height() / 2));
}

// Runs `onPaint` before each paint of the watched widget.
class PaintWatcher : public QObject {
  public:
    // The callback is moved into the watcher and runs on every paint event the filter sees.
    explicit PaintWatcher(std::function<void()> onPaint) : onPaint_(std::move(onPaint)) {}

  protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            onPaint_();
        }
        // Returning false lets every event, paint included, reach the widget, so the watcher only
        // observes and the widget still draws.
        return false;
    }

  private:
    std::function<void()> onPaint_;
};

QColor PixelAt(QWidget* picture, QPoint point)
{
    // The widget is grabbed as rendered, so the colour checked is the one actually painted and not
    // just the one stored in the document.
    return picture->grab().toImage().pixelColor(point);
}

}  // namespace

class PageDialogsTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Runs before each test slot; clearing the record keeps messages, dialogs and opened links of
    // one test out of the counts of the next.
    void init() { Recorded().Clear(); }

    void pageSetupGivesNewSizeAndMovesBoxesToTheMargins()
    {
        TestProgram program;
        AddBoxesNearTheCorner(program);
        // Canvas positions are document positions multiplied by this scale; with a scale of 15 the
        // page widget is expected at qRound(900 * 15 / 15) = 900 pixels wide.
        const int scale = program.Run().TwipsPerPixel;
        program.Trigger(u"PageSetup"_s);
        QWidget* setup = program.ToolWindow(u"FrmPageSize"_s);
        QVERIFY(setup != nullptr);
        QCOMPARE(setup->windowTitle(), u" Page Setup"_s);
        // 700 is the width the document starts with; the refusal test below expects the same width
        // to survive.
        QCOMPARE(Find<QLineEdit>(setup, u"TxtWidth"_s)->text(), u"700"_s);

        // Letters are refused, Backspace works.
        Retype(setup, u"TxtWidth"_s, u"9x00"_s);
        // Of the four keys typed, the letter is refused and the three digits remain.
        QCOMPARE(Find<QLineEdit>(setup, u"TxtWidth"_s)->text(), u"900"_s);
        // Backspace takes off the last 0 and typing 0 puts it back, so the editing keys are shown
        // to pass the field's checks.
        QTest::keyClick(Find<QLineEdit>(setup, u"TxtWidth"_s), Qt::Key_Backspace);
        QTest::keyClicks(Find<QLineEdit>(setup, u"TxtWidth"_s), u"0"_s);
        Retype(setup, u"TxtHeight"_s, u"1200"_s);
        Retype(setup, u"TxtMarginLeft"_s, u"50"_s);
        Retype(setup, u"TxtMarginTop"_s, u"20"_s);
        Retype(setup, u"TxtTitle"_s, u"A \"new\" page"_s);
        // The double quotes typed into the title are dropped by the field.
        QCOMPARE(Find<QLineEdit>(setup, u"TxtTitle"_s)->text(), u"A new page"_s);
        // A default path of blanks only ends up as an empty string in WebImagePath.
        Find<QPlainTextEdit>(setup, u"TxtDefaultPath"_s)->setPlainText(u"   "_s);
        program.Press(u"FrmPageSize"_s, u"CmdClose"_s);

        // No message recorded means every value was accepted and the window closed.
        QVERIFY(Recorded().Messages.isEmpty());
        QVERIFY(program.ToolWindow(u"FrmPageSize"_s) == nullptr);
        const PageDocument& doc = program.Doc();
        QCOMPARE(doc.PageWidth, 900);
        QCOMPARE(doc.PageHeight, 1200.0F);
        QCOMPARE(doc.PageTitle, u"A new page"_s);
        QCOMPARE(doc.WebImagePath, QString());
        const TextItem& text = doc.TextItems[program.Run().TxtIndex];
        const ImageItem& image = doc.ImageItems[program.Run().ImgIndex];
        // Both boxes started at left 10, top 5, inside the new margins, so each is moved to
        // exactly 50 and 20.
        QCOMPARE(text.Left, 50);
        QCOMPARE(text.Top, 20);
        QCOMPARE(image.Left, 50);
        QCOMPARE(image.Top, 20);
        const CanvasModel& canvas = program.App().Canvas;
        QCOMPARE(canvas.ImgText[program.Run().TxtIndex].Rect.Left, 50.0 * scale);
        QCOMPARE(canvas.ImgImage[program.Run().ImgIndex].Rect.Top, 20.0 * scale);
        QCOMPARE(program.Window().Page().width(), qRound(900.0 * scale / 15));
    }

    void pageSetupRefusesValuesOutOfRangeAndAReduction()
    {
        TestProgram program;
        AddBoxesNearTheCorner(program);
        program.Trigger(u"PageSetup"_s);
        QWidget* setup = program.ToolWindow(u"FrmPageSize"_s);
        // 1201 is out of range, so the first close is refused with a warning and the window stays
        // open for a correction.
        Retype(setup, u"TxtWidth"_s, u"1201"_s);
        Find<QPlainTextEdit>(setup, u"TxtDefaultPath"_s)->setPlainText(u"images/"_s);
        program.Press(u"FrmPageSize"_s, u"CmdClose"_s);
        QCOMPARE(Recorded().Messages.size(), 1);
        QCOMPARE(Recorded().Messages[0].Title, u"Page size out of range"_s);
        QCOMPARE(Recorded().Messages[0].Icon, MessageIcon::Warning);
        QVERIFY(program.ToolWindow(u"FrmPageSize"_s) != nullptr);
        QCOMPARE(program.Doc().PageWidth, 700);
        QCOMPARE(program.Doc().WebImagePath, u"images/"_s);  // taken even so

        Retype(setup, u"TxtWidth"_s, u"800"_s);
        Retype(setup, u"TxtHeight"_s, u"900"_s);
        Retype(setup, u"TxtMarginLeft"_s, u"30"_s);
        program.Press(u"FrmPageSize"_s, u"CmdClose"_s);
        QCOMPARE(Recorded().Messages.size(), 2);
        // The title is taken from PageReductionMessage() so the test follows that message rather
        // than repeating its text.
        QCOMPARE(Recorded().Messages[1].Title, PageReductionMessage().Title);
        QCOMPARE(program.Doc().PageWidth, 700);
        // Width and height keep their old values while the left margin of 30 is taken, and the
        // window closes after the message.
        QCOMPARE(program.Doc().PageHeight, 1000.0F);
        QCOMPARE(program.Doc().MarginLeft, 30);
        QVERIFY(program.ToolWindow(u"FrmPageSize"_s) == nullptr);
    }

    void ie5ModeStaysWhenPageSetupIsClosedByItsCloseBox()
    {
        TestProgram program;
        // Standards mode is on at the start, so the kFalse checked at the end comes from the click
        // on the IE5 option.
        QCOMPARE(program.Doc().StandardsMode, kTrue);
        program.Trigger(u"PageSetup"_s);
        QWidget* setup = program.ToolWindow(u"FrmPageSize"_s);
        Click(Find<QRadioButton>(setup, u"OptionIE5"_s));
        QVERIFY(!Find<QRadioButton>(setup, u"OptionCompliant"_s)->isChecked());
        Retype(setup, u"TxtWidth"_s, u"1000"_s);
        // Closing the frame is what the title bar close box does; Settle lets the close finish
        // before the window is looked up again.
        ToolWindowFrame(*setup)->close();
        Settle();
        QVERIFY(program.ToolWindow(u"FrmPageSize"_s) == nullptr);
        QCOMPARE(program.Doc().StandardsMode, kFalse);
        QCOMPARE(program.Doc().PageWidth, 700);  // typed values are dropped
    }

    void linkCheckBoxesAndSwatchesChangeTheDocument()
    {
        TestProgram program;
        program.Trigger(u"LinkStyle"_s);
        QWidget* link = program.ToolWindow(u"FrmLink"_s);
        QVERIFY(link != nullptr);
        // The link window locks the main menus while it is open; they come back only when its own
        // Close is pressed.
        QVERIFY(!program.Window().MainMenusEnabled());
        QCOMPARE(program.Run().ColourTarget, 12);

        // Each click on the same check box toggles the visited weight between "bold" and "normal".
        Click(Find<QCheckBox>(link, u"CheckVisitedBold"_s));
        QCOMPARE(program.Doc().LinkStyle.Visited.Weight, u"bold"_s);
        Click(Find<QCheckBox>(link, u"CheckVisitedBold"_s));
        QCOMPARE(program.Doc().LinkStyle.Visited.Weight, u"normal"_s);

        // The hover background colour is kept aside to show that ticking and clearing Transparent
        // does not lose it.
        const RgbColor back = program.Doc().LinkStyle.Hover.BackColor;
        auto* transparent = Find<QCheckBox>(link, u"ChkHoverBack"_s);
        Click(transparent);
        QCOMPARE(program.Doc().LinkStyle.Hover.Transparent, kTrue);
        QVERIFY(Find<QWidget>(link, u"PictureHoverBackground"_s)->isHidden());
        Click(transparent);
        QCOMPARE(program.Doc().LinkStyle.Hover.Transparent, kFalse);
        QVERIFY(!Find<QWidget>(link, u"PictureHoverBackground"_s)->isHidden());
        QCOMPARE(program.Doc().LinkStyle.Hover.BackColor, back);
        // A marked background swatch loses its marker with the tick: clearing the tick shows
        // the swatch again, unmarked.
        auto* hoverBack = Find<ColourSwatch>(link, u"PictureHoverBackground"_s);
        // A click inside the swatch marks it as the colour being mixed.
        Click(hoverBack);
        QVERIFY(hoverBack->IsMarked());
        Click(transparent);
        Click(transparent);
        QVERIFY(hoverBack->isVisible());
        QVERIFY(!hoverBack->IsMarked());

        // Choosing another swatch moves the colour target from 12 to 16.
        Click(Find<QWidget>(link, u"PictureVisitedBackground"_s));
        QCOMPARE(program.Run().ColourTarget, 16);

        // The values dialog of the mixer closing leaves the menus locked for the link window.
        auto* mixer = FindToolWindow<FrmColor>(program.App());
        QVERIFY(mixer != nullptr);
        QTest::mouseClick(Find<QWidget>(mixer, u"PicColor"_s), Qt::LeftButton);
        auto* values = FindToolWindow<FrmColorValues>(program.App());
        QVERIFY(values != nullptr);
        // The link window is still open, so closing the values dialog must leave the menus locked.
        values->CloseWindow();
        QVERIFY(!program.Window().MainMenusEnabled());

        // What the mixer writes, PaintForm3 shows.
        program.Doc().LinkStyle.Link.Decoration = u"underline"_s;
        // The values are written straight into the document; PaintForm3 repaints the check boxes
        // and swatches from it.
        program.Doc().LinkStyle.Link.TextColor = {10, 20, 30};
        FindToolWindow<FrmLink>(program.App())->PaintForm3();
        QVERIFY(Find<QCheckBox>(link, u"CheckLinkUnderline"_s)->isChecked());
        QCOMPARE(PixelAt(Find<QWidget>(link, u"PictureLinkText"_s), QPoint(10, 10)),
                 QColor(10, 20, 30));

        program.Press(u"FrmLink"_s, u"CmdClose"_s);
        QVERIFY(program.Window().MainMenusEnabled());
    }

    void scrollbarPresetRecoloursThePicture()
    {
        TestProgram program;
        program.Trigger(u"Scroll"_s);
        QWidget* scroll = program.ToolWindow(u"FrmScroll"_s);
        QVERIFY(scroll != nullptr);
        QVERIFY(!program.Window().MainMenusEnabled());
        QWidget* picture = Find<QWidget>(scroll, u"PicScrollbar"_s);

        // Preset 1 writes the scheme colours, selects the 3D light part and repaints the picture
        // with them.
        Click(Find<QWidget>(scroll, u"PicPreset1"_s));
        const ScrollbarScheme& scheme = program.Doc().ScrollbarScheme;
        QCOMPARE(scheme.Light3dColor, (RgbColor{253, 134, 134}));
        QCOMPARE(scheme.FaceColor, (RgbColor{217, 115, 115}));
        QCOMPARE(program.Run().ColourTarget, 5);
        QVERIFY(Find<QRadioButton>(scroll, u"OptLight3d"_s)->isChecked());
        QCOMPARE(PixelAt(picture, QPoint(20, 70)), QColor(217, 115, 115));   // button face
        QCOMPARE(PixelAt(picture, QPoint(1, 50)), QColor(253, 134, 134));    // outer edge
        QCOMPARE(PixelAt(picture, QPoint(48, 100)), QColor(235, 125, 125));  // track

        // A part chosen flashes and is then mixed in its own colour again.
        Click(Find<QRadioButton>(scroll, u"OptTrack"_s));
        QCOMPARE(program.Run().ColourTarget, 11);
        program.Doc().ScrollbarScheme.TrackColor = {1, 2, 3};
        FindToolWindow<FrmScroll>(program.App())->ScrollMix();
        QCOMPARE(PixelAt(picture, QPoint(48, 100)), QColor(1, 2, 3));
        QCOMPARE(PixelAt(picture, QPoint(20, 70)), QColor(217, 115, 115));

        // Preview in Browser switches the scheme on.
        QVERIFY(!Find<QCheckBox>(scroll, u"ChkActivate"_s)->isChecked());
        QCOMPARE(program.Doc().ScrollbarActive, kFalse);
        // Preview both switches the scheme on, ticking its check box, and opens one page in the
        // browser.
        program.Press(u"FrmScroll"_s, u"CmdPreview"_s);
        QCOMPARE(program.Doc().ScrollbarActive, kTrue);
        QVERIFY(Find<QCheckBox>(scroll, u"ChkActivate"_s)->isChecked());
        QCOMPARE(Recorded().Opened.size(), 1);

        program.Press(u"FrmScroll"_s, u"CmdClose"_s);
        QVERIFY(program.Window().MainMenusEnabled());
    }

    void aChosenPartFlashesRedWithoutAnsweringEvents()
    {
        TestProgram program;
        program.Trigger(u"Scroll"_s);
        QWidget* scroll = program.ToolWindow(u"FrmScroll"_s);
        auto* picture = Find<ScrollbarPicture>(scroll, u"PicScrollbar"_s);
        QList<RgbColor> painted;
        // Each paint records the face colour, so the short flash colour is caught even though it
        // is gone by the time the click returns.
        PaintWatcher watcher([&] { painted << picture->PartColourShown(ScrollbarPart::Face); });
        picture->installEventFilter(&watcher);
        bool answered = false;
        // A zero timer queued before the click fires only when events are processed; it is still
        // unfired after the flash, which shows the flash ran no event loop.
        QTimer::singleShot(0, this, [&] { answered = true; });

        // The flash holds for its 350 ms in one step: nothing ran between its start and end.
        SteppedWaitClock clock;
        QList<std::int64_t> steps;
        // Each time value the clock reports is collected; a single 350 means the whole flash was
        // one wait.
        clock.OnStep = [&](std::int64_t now) { steps << now; };
        Find<QRadioButton>(scroll, u"OptFace"_s)->click();
        QCOMPARE(steps, QList<std::int64_t>{350});

        QVERIFY(!answered);
        QVERIFY(painted.contains(kFlashColour));
        QCOMPARE(picture->PartColourShown(ScrollbarPart::Face),
                 program.Doc().ScrollbarScheme.FaceColor);
        QCOMPARE(program.Run().ColourTarget, 9);
        // Settle runs the event loop, letting the queued timer fire at last.
        Settle();
        QVERIFY(answered);
    }

    void backgroundModesAndPictureFile()
    {
        TestProgram program;
        program.Trigger(u"Background"_s);
        QWidget* background = program.ToolWindow(u"FrmBackground"_s);
        QVERIFY(background != nullptr);
        // Unlike the link and scrollbar windows, the background window leaves the main menus
        // enabled.
        QVERIFY(program.Window().MainMenusEnabled());
        QVERIFY(Find<QRadioButton>(background, u"OptNoImage"_s)->isChecked());
        QVERIFY(!Find<QPushButton>(background, u"CmdOpenFile"_s)->isEnabled());

        Click(Find<QRadioButton>(background, u"OptRepeated"_s));
        QCOMPARE(program.Doc().BackgroundImageMode, 3);
        // In repeated mode the back colour button is disabled, while the open file button is
        // enabled.
        QVERIFY(!Find<QPushButton>(background, u"CmdBackColor"_s)->isEnabled());
        Click(Find<QRadioButton>(background, u"OptRepeatX"_s));
        QCOMPARE(program.Doc().BackgroundImageMode, 4);
        QVERIFY(Find<QPushButton>(background, u"CmdOpenFile"_s)->isEnabled());

        // The queued answer is handed to the next file dialog as the chosen file; the second press
        // finds none left and counts as cancelled.
        Recorded().DialogAnswers.append(u"/srv/web/tile.gif"_s);
        program.Press(u"FrmBackground"_s, u"CmdOpenFile"_s);
        QCOMPARE(Recorded().Dialogs.size(), 1);
        QCOMPARE(Recorded().Dialogs[0].Filter, u"Image Files (*.gif *.jpg *.jpeg)"_s);
        QCOMPARE(Recorded().Dialogs[0].DefaultSuffix, u"gif"_s);
        QCOMPARE(program.Doc().BackgroundImageFile, u"/srv/web/tile.gif"_s);
        QCOMPARE(program.Doc().BackgroundImageUrl, u"file:///srv/web/tile.gif"_s);
        QCOMPARE(Find<QLabel>(background, u"LblFile"_s)->text(), u"/srv/web/tile.gif"_s);
        program.Press(u"FrmBackground"_s, u"CmdOpenFile"_s);  // cancelled: nothing changes
        QCOMPARE(program.Doc().BackgroundImageFile, u"/srv/web/tile.gif"_s);

        // Going back to no image keeps the file name, so choosing a picture mode again can reuse
        // it.
        Click(Find<QRadioButton>(background, u"OptNoImage"_s));
        QCOMPARE(program.Doc().BackgroundImageMode, 1);
        QCOMPARE(program.Doc().BackgroundImageFile, u"/srv/web/tile.gif"_s);

        program.Press(u"FrmBackground"_s, u"CmdBackColor"_s);
        QCOMPARE(program.Run().ColourTarget, 18);
        program.Doc().PageBackColor = {0, 64, 128};
        // ShowBackColour copies the document's page colour to the canvas background, as the mixer
        // would after a change.
        FindToolWindow<FrmBackground>(program.App())->ShowBackColour();
        QCOMPARE(program.App().Canvas.ViewBackColor, (RgbColor{0, 64, 128}));
    }
};

// The test class is handed to RunAppTest, and its result becomes the exit code of the test
// program.
int main(int argc, char** argv)
{
    return RunAppTest<PageDialogsTest>(argc, argv);
}

#include "page_dialogs_test.moc"
