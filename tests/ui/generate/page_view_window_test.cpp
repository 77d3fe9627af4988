// The Page View as a user drives it: F10 shows the generated page in the browser engine beside
// the canvas, every change shows at once, a click on a box there selects it on the canvas, and
// the window is where it was left at the next start.
#include "../model/test_app.h"
#include "engine_page_answers.h"

#include "app/page_undo.h"
#include "canvas/page_rebuild.h"
#include "canvas/page_view.h"
#include "canvas/screen_geometry.h"
#include "common/tool_windows.h"
#include "generate/browser_engine.h"
#include "generate/frm_page_view.h"
#include "generate/page_view_links.h"

#include <QCheckBox>
#include <QImage>
#include <QMdiSubWindow>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QEventLoop>

#include <memory>
#include <optional>

using namespace Qt::Literals::StringLiterals;
using namespace vellumo;
using namespace vellumo::testing;

namespace {

// Lets the program handle the input and then wait in an event loop that blocks, as in the
// running program: the moment a user action ends and the page is shown again.
void Idle()
{
    QEventLoop loop;
    QTimer::singleShot(20, &loop, &QEventLoop::quit);
    loop.exec();
}

struct ViewedPage {
    TestApp t;
    QTemporaryDir previews;

    ViewedPage()
    {
        t.app.PreviewFolder = previews.path();
        TextItem& shop = AddTextBox(0, u"shop"_s, 40, 60, 200, 100);
        shop.Content = u"<p>Crumb &amp; Co. <b>fresh bread</b></p>"_s;
        shop.BorderSidesApart = kFalse;
        shop.BorderWidth = 3;
        shop.BorderStyle = u"dashed"_s;
        AddTextBox(1, u"hours"_s, 300, 400, 150, 80);
        QImage picture(40, 30, QImage::Format_ARGB32);
        picture.fill(QColor(200, 120, 40, 128));
        const QString file = previews.filePath(u"loaf.png"_s);
        Require(picture.save(file), "the picture is written");
        ImageItem& image = t.doc.ImageItems[0];
        image.Name = u"loaf"_s;
        image.ImageFile = file;
        image.ImageUrl = ImageUrlFor(file, {});
        image.Top = 500;
        image.Left = 100;
        image.Width = 40;
        image.Height = 30;
        image.Placed = true;
        t.run.ImageBoxesExist = kTrue;
        PageView& view = t.window->Page();
        RebuildPageView(t.doc, t.run, t.model, QString(), view.PictureLoader());
        view.ShowChanges();
        t.window->Undo().Start();
        // The main window's keys (F10) reach it only while it is the active window.
        t.window->activateWindow();
        Require(QTest::qWaitForWindowActive(t.window.get()), "the main window is active");
    }

    TextItem& AddTextBox(int slot, const QString& name, int top, int left, int width, int height)
    {
        TextItem& item = t.doc.TextItems[slot];
        item.Name = name;
        item.Top = top;
        item.Left = static_cast<std::int16_t>(left);
        item.Width = static_cast<std::int16_t>(width);
        item.Height = height;
        item.Content = u"<p>"_s + name + u"</p>"_s;
        item.Placed = true;
        t.run.TextBoxesExist = kTrue;
        return item;
    }

    FrmPageView* Window() { return FindToolWindow<FrmPageView>(t.app); }

    // Opens the window large enough to show the whole page at 100 %.
    void Open()
    {
        TogglePageView(t.app);
        Require(Window() != nullptr, "the Page View opens");
        ToolWindowFrame(*Window())->setGeometry(0, 0, 900, 700);
    }

    QWidget& View()
    {
        FrmPageView* window = Window();
        Require(window != nullptr && window->BrowserView() != nullptr, "the Page View shows");
        return *window->BrowserView();
    }

    // The part of the engine's view that takes the mouse.
    QWidget& MouseTarget()
    {
        QWidget* target = View().focusProxy();
        Require(target != nullptr, "the view has a part that takes the mouse");
        return *target;
    }

    // Presses inside the box on the canvas, moves in small steps and releases.
    void Drag(const TwipRect& box, QPoint delta)
    {
        PageView& view = t.window->Page();
        const QPoint from = ScreenRect(box).topLeft() + QPoint(10, 10);
        QTest::mousePress(&view, Qt::LeftButton, {}, from);
        for (int step = 1; step <= 4; ++step) {
            QTest::mouseMove(&view, from + delta * step / 4);
        }
        QTest::mouseRelease(&view, Qt::LeftButton, {}, from + delta);
        Idle();
    }

    static void Require(bool condition, const char* what)
    {
        if (!condition) {
            qFatal("test precondition failed: %s", what);
        }
    }
};

}  // namespace

class PageViewWindowTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase();
    void f10ShowsTheWholePageAsTheBrowserDoes();
    void aDragOnTheCanvasShowsAtOnce();
    void theScaleFollowsTheCanvasOrTheWidth();
    void aClickOnABoxSelectsItOnTheCanvas();
    void theWindowIsWhereItWasLeftAtTheNextStart();

  private:
    QTemporaryDir settings_;
};

// The window's place is kept in the settings store: the tests keep theirs apart.
void PageViewWindowTest::initTestCase()
{
    QVERIFY(settings_.isValid());
    qputenv("XDG_CONFIG_HOME", settings_.path().toLocal8Bit());
}

void PageViewWindowTest::f10ShowsTheWholePageAsTheBrowserDoes()
{
    ViewedPage page;
    QTest::keyClick(page.t.window.get(), Qt::Key_F10);
    QVERIFY(page.Window() != nullptr);
    QCOMPARE(page.Window()->windowTitle(), u"Page View"_s);
    // A mnemonic that no menu of the menu bar has, so that Alt+F stays File's in the window.
    QCOMPARE(page.Window()->findChild<QCheckBox*>(u"ChkFitWidth"_s)->text(), u"Fit t&o width"_s);
    QWidget& view = page.View();
    for (const QString& box : {u"shop 60 40 200 100"_s, u"hours 400 300 150 80"_s,
                               u"loaf 100 500 40 30"_s}) {
        QCOMPARE(ShownBox(view, box), box);
    }
    const QString text = u"Crumb & Co. fresh bread|700|dashed 3px|40"_s;
    QCOMPARE(AnswerOnceShown(
                 view,
                 u"(function(){var s=document.querySelector('div.shop'),c=getComputedStyle(s);"
                 u"var i=document.querySelector('img');"
                 u"return [s.innerText.trim(),getComputedStyle(s.querySelector('b')).fontWeight,"
                 u"c.borderTopStyle+' '+c.borderTopWidth,i.complete?i.naturalWidth:0]"
                 u".join('|');})()"_s,
                 text),
             text);
    // The menus stay free while it is open, and F10 closes it.
    QVERIFY(page.t.window->MainMenusEnabled());
    QTest::keyClick(page.t.window.get(), Qt::Key_F10);
    QTRY_VERIFY(page.Window() == nullptr);
}

void PageViewWindowTest::aDragOnTheCanvasShowsAtOnce()
{
    ViewedPage page;
    page.Open();
    QCOMPARE(ShownBox(page.View(), u"hours 400 300 150 80"_s), u"hours 400 300 150 80"_s);
    const int shown = page.Window()->PagesShown();
    page.Drag(page.t.model.ImgText[1].Rect, QPoint(30, 20));
    QCOMPARE(page.t.doc.TextItems[1].Left, 430);
    QCOMPARE(ShownBox(page.View(), u"hours 430 320 150 80"_s), u"hours 430 320 150 80"_s);
    // The whole drag is one new page, not one for each step of the mouse.
    QCOMPARE(page.Window()->PagesShown(), shown + 1);

    // Undo shows the box back where it was.
    page.t.window->Undo().UndoStep();
    QCOMPARE(ShownBox(page.View(), u"hours 400 300 150 80"_s), u"hours 400 300 150 80"_s);
}

void PageViewWindowTest::theScaleFollowsTheCanvasOrTheWidth()
{
    ViewedPage page;
    page.Open();
    QWidget& view = page.View();
    QCOMPARE(view.property("zoomFactor").toDouble(), 1.0);
    page.t.window->Menus().ZoomEntries[5]->trigger();  // 150 %
    page.t.window->Undo().RecordNow();
    QCOMPARE(view.property("zoomFactor").toDouble(), 1.5);

    page.t.doc.PageWidth = 400;
    page.Window()->findChild<QCheckBox*>(u"ChkFitWidth"_s)->setChecked(true);
    const double fitted = (view.width() - 20) / 400.0;
    QCOMPARE(view.property("zoomFactor").toDouble(), fitted);
}

void PageViewWindowTest::aClickOnABoxSelectsItOnTheCanvas()
{
    ViewedPage page;
    page.Open();
    QCOMPARE(ShownBox(page.View(), u"hours 400 300 150 80"_s), u"hours 400 300 150 80"_s);
    QTest::mouseClick(&page.MouseTarget(), Qt::LeftButton, {}, QPoint(475, 340));
    QTRY_COMPARE(page.t.run.TxtIndex, 1);
    QTRY_COMPARE(TestApp::Caption(u"FrmText"_s), u"Text Box Properties - hours"_s);
    // The focus marker is drawn round it on the canvas, which did not move it.
    QCOMPARE(page.t.model.ShpBorder.Rect.Left, 400 * 15.0);
    QCOMPARE(page.t.doc.TextItems[1].Left, 400);

    QTest::mouseClick(&page.MouseTarget(), Qt::LeftButton, {}, QPoint(120, 515));
    QTRY_COMPARE(page.t.run.TextActive, kFalse);
    QCOMPARE(page.t.run.ImgIndex, 0);
    QVERIFY(TestApp::Caption(u"FrmImage"_s).endsWith(u"loaf"_s));
}

void PageViewWindowTest::theWindowIsWhereItWasLeftAtTheNextStart()
{
    QRect frame;
    {
        ViewedPage page;
        TogglePageView(page.t.app);
        page.Window()->SetFitWidth(true);
        QMdiSubWindow* shown = ToolWindowFrame(*page.Window());
        shown->setGeometry(30, 40, 420, 380);
        frame = shown->geometry();
        RememberPageView(page.t.app);
    }
    ViewedPage next;
    RestorePageView(next.t.app);
    QVERIFY(next.Window() != nullptr);
    QVERIFY(next.Window()->FitWidth());
    QCOMPARE(ToolWindowFrame(*next.Window())->geometry(), frame);

    // Closed by the person, it stays closed at the next start.
    TogglePageView(next.t.app);
    QVERIFY(next.Window() == nullptr);
    ViewedPage third;
    RestorePageView(third.t.app);
    QVERIFY(third.Window() == nullptr);
}

QTEST_MAIN(PageViewWindowTest)
#include "page_view_window_test.moc"
