// The page view in the main window: where it is anchored, which keys reach it, and how the
// scroll area around it follows the selection.
#include "../app/app_test_support.h"

#include "app/frm_mdi.h"
#include "app/page_host.h"
#include "canvas/page_view.h"
#include "canvas/screen_geometry.h"
#include "canvas/zoom_grid.h"

#include <QScrollBar>

using namespace Qt::Literals::StringLiterals;
using namespace vellumo;
using namespace vellumo::test;

namespace {

PageHost& HostOf(TestProgram& program)
{
    auto* host = program.Window().findChild<PageHost*>();
    Require(host != nullptr, "the page host exists");
    return *host;
}

// The main window in front with the keyboard on the page view, as after start-up.
void ActivatePage(TestProgram& program)
{
    program.Window().activateWindow();
    Require(QTest::qWaitForWindowActive(&program.Window()), "the main window is active");
    program.Window().Page().setFocus();
    Settle();
}

// A page 3000 pixels tall in a window that shows about a fifth of it, with a text box at the
// top and one near the bottom.
QString WriteTallProject(const QString& path)
{
    PageDocument doc;
    RunState run;
    ResetPage(doc, run);
    doc.PageHeight = 3000;
    for (const auto& [slot, top] : {std::pair{0, 20}, std::pair{1, 2500}}) {
        TextItem& box = doc.TextItems[slot];
        box.Name = u"box%1"_s.arg(slot);
        box.Top = top;
        box.Left = 100;
        box.Width = 200;
        box.Height = 100;
    }
    Require(SaveProjectFile(doc, path).Ok(), "the tall project could be written");
    return path;
}

// Whether all of the item shows in the scroll area.
bool InSight(TestProgram& program, const CanvasItem& item)
{
    const QWidget& area = *HostOf(program).viewport();
    const QRect box = ScreenRect(item.Rect);
    const QRect shown(program.Window().Page().mapTo(&area, box.topLeft()), box.size());
    return area.rect().contains(shown);
}

}  // namespace

class PageHostTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void init() { Recorded().Clear(); }
    void clickBesideThePageLeavesTheKeysWithThePage();
    void sizeChangeAnchorsTheViewSixtyTwipsFromTheRight();
    void tabWithAnyModifierWalksTheBoxes_data();
    void tabWithAnyModifierWalksTheBoxes();
    void boxSelectedByTabOrMadeOutOfSightIsScrolledIntoIt();
};

void PageHostTest::clickBesideThePageLeavesTheKeysWithThePage()
{
    TestProgram program;
    ActivatePage(program);
    PageView& view = program.Window().Page();
    QCOMPARE(QApplication::focusWidget(), &view);
    program.Doc().GridSize = 50;

    // Above the page, which is anchored 60 twips (4 pixels) below the top.
    QTest::mouseClick(HostOf(program).widget(), Qt::LeftButton, {}, QPoint(view.x() + 10, 1));
    Settle();
    QCOMPARE(QApplication::focusWidget(), &view);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
    QCOMPARE(program.Doc().GridSize, 0);
}

void PageHostTest::sizeChangeAnchorsTheViewSixtyTwipsFromTheRight()
{
    TestProgram program;
    const PageView& view = program.Window().Page();
    const QWidget& area = *HostOf(program).viewport();
    const auto rightGap = [&] { return area.width() - view.geometry().right() - 1; };
    QCOMPARE(rightGap(), 23);  // 350 twips at start-up
    program.Trigger(u"z75"_s);
    QCOMPARE(rightGap(), 4);  // 60 twips

    PageDocument doc;
    RunState run;
    ResetPage(doc, run);
    doc.PageWidth = 500;
    const QString path = program.Folder() + u"/narrow.vel4"_s;
    QVERIFY(SaveProjectFile(doc, path).Ok());
    program.Trigger(u"z100"_s);
    HostOf(program).SetRightGap(kStartupRightGap);
    QCOMPARE(rightGap(), 23);
    program.OpenThroughDialog(path);
    QCOMPARE(view.width(), 500);
    QCOMPARE(rightGap(), 4);
}

void PageHostTest::tabWithAnyModifierWalksTheBoxes_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Tab") << Qt::Key_Tab << Qt::KeyboardModifiers();
    QTest::newRow("Shift+Tab") << Qt::Key_Backtab << Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::newRow("Ctrl+Tab") << Qt::Key_Tab << Qt::KeyboardModifiers(Qt::ControlModifier);
    QTest::newRow("Ctrl+Shift+Tab") << Qt::Key_Backtab << (Qt::ControlModifier | Qt::ShiftModifier);
    QTest::newRow("Alt+Tab") << Qt::Key_Tab << Qt::KeyboardModifiers(Qt::AltModifier);
}

void PageHostTest::tabWithAnyModifierWalksTheBoxes()
{
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    TestProgram program;
    // A text box in slot 0 and a text class in slot 1.
    program.OpenThroughDialog(WriteProject(program.Folder() + u"/two.vel4"_s, u"box"_s, true));
    ActivatePage(program);
    program.Run().TextActive = kTrue;
    program.Run().TxtIndex = 0;
    // Through the window, as the keyboard delivers keys, to the page view that has the focus.
    QWindow* window = program.Window().windowHandle();
    QTest::keyClick(window, key, modifiers);
    QCOMPARE(program.Run().TxtIndex, 1);
    QTest::keyClick(window, key, modifiers);  // slot 2 is free
    QCOMPARE(program.App().Canvas.TabPosition, -1);
}

void PageHostTest::boxSelectedByTabOrMadeOutOfSightIsScrolledIntoIt()
{
    TestProgram program;
    program.Window().showNormal();
    program.Window().resize(900, 700);
    program.OpenThroughDialog(WriteTallProject(program.Folder() + u"/tall.vel4"_s));
    ActivatePage(program);
    PageView& view = program.Window().Page();
    QScrollBar& vertical = *HostOf(program).verticalScrollBar();
    CanvasModel& canvas = program.App().Canvas;
    vertical.setValue(0);
    QVERIFY(!InSight(program, canvas.ImgText[1]));

    program.Run().TextActive = kTrue;
    program.Run().TxtIndex = 0;
    canvas.TabPosition = 0;
    QTest::keyClick(&view, Qt::Key_Tab);
    Settle();
    QCOMPARE(program.Run().TxtIndex, 1);
    QVERIFY(InSight(program, canvas.ImgText[1]));

    // A click on the empty page near the bottom, then back up: a new image box goes where the
    // click was.
    const QPoint nearBottom(400, view.height() - 150);
    vertical.setValue(vertical.maximum());
    QTest::mouseClick(&view, Qt::LeftButton, {}, nearBottom);
    vertical.setValue(0);
    program.Trigger(u"NewImageBox"_s);
    QCOMPARE(ScreenRect(canvas.ImgImage[0].Rect).topLeft(), nearBottom);
    QVERIFY(InSight(program, canvas.ImgImage[0]));

    // Selecting with the mouse doesn't scroll: the box is under the pointer already.
    const int scrolled = vertical.value();
    QTest::mouseClick(&view, Qt::LeftButton, {}, ScreenRect(canvas.ImgImage[0].Rect).center());
    Settle();
    QCOMPARE(vertical.value(), scrolled);
}

int main(int argc, char** argv)
{
    return RunAppTest<PageHostTest>(argc, argv);
}

#include "page_host_test.moc"
