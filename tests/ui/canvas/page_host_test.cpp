// The page view in the main window: where it is anchored, which keys reach it, and how the
// scroll area around it follows the selection.
#include "../app/app_test_support.h"

#include "app/frm_mdi.h"
#include "app/page_host.h"
#include "canvas/page_view.h"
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

}  // namespace

class PageHostTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void init() { Recorded().Clear(); }
    void clickBesideThePageLeavesTheKeysWithThePage();
    void sizeChangeAnchorsTheViewSixtyTwipsFromTheRight();
    void tabWithAnyModifierWalksTheBoxes_data();
    void tabWithAnyModifierWalksTheBoxes();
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

int main(int argc, char** argv)
{
    return RunAppTest<PageHostTest>(argc, argv);
}

#include "page_host_test.moc"
