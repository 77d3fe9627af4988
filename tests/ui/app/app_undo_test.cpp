// Undo and redo as a person uses them: the steps come from real mouse and key input, are named
// in the Edit menu, and undoing one puts the page, the canvas and the open dialog back.
#include "app_test_support.h"

#include "app/frm_mdi.h"
#include "app/page_undo.h"
#include "canvas/page_view.h"
#include "canvas/screen_geometry.h"
#include "common/tool_windows.h"
#include "story/frm_story.h"

#include <QAction>
#include <QEventLoop>
#include <QLabel>
#include <QTextEdit>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;
using namespace vellumo;
using namespace vellumo::test;

namespace {

void Key(TestProgram& program, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QTest::keyClick(&program.Window().Page(), key, modifiers);
    Idle();
}

void Drag(PageView& view, QPoint from, QPoint to)
{
    QTest::mousePress(&view, Qt::LeftButton, {}, from);
    const QPoint delta = to - from;
    for (int step = 1; step <= 10; ++step) {
        QTest::mouseMove(&view, from + delta * step / 10);
        Idle();  // idle while the button is held: nothing is recorded
    }
    QTest::mouseRelease(&view, Qt::LeftButton, {}, to);
    Idle();
}

}  // namespace

class AppUndoTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void init() { Recorded().Clear(); }

    void aDragIsOneStepUndoneAndRedoneWithTheCanvas()
    {
        TestProgram program;
        Idle();  // started: the history begins with the page as it is
        QAction* undo = program.Action(u"Undo"_s);
        QAction* redo = program.Action(u"Redo"_s);
        QVERIFY(!undo->isEnabled());
        QVERIFY(!redo->isEnabled());

        Key(program, Qt::Key_B, Qt::ControlModifier);
        QCOMPARE(undo->text(), u"&Undo New text1"_s);
        TextItem& box = program.Doc().TextItems[0];
        const int left = box.Left;
        PageView& view = program.Window().Page();
        const QPoint from = ScreenRect(program.App().Canvas.ImgText[0].Rect).center();
        Drag(view, from, from + QPoint(100, 50));
        QVERIFY(box.Left > left);
        const int movedLeft = box.Left;
        QCOMPARE(program.Window().Undo().History().StepCount(), 2);
        QCOMPARE(undo->text(), u"&Undo Move text1"_s);

        Key(program, Qt::Key_Backspace, Qt::AltModifier);
        QCOMPARE(box.Left, left);
        QCOMPARE(program.App().Canvas.ImgText[0].Rect.Left, left * 15);
        QCOMPARE(redo->text(), u"&Redo Move text1"_s);
        QVERIFY(redo->isEnabled());
        QWidget* dialog = program.ToolWindow(u"FrmText"_s);
        QVERIFY(dialog != nullptr);
        QCOMPARE(dialog->findChild<QLabel*>(u"LblLeft"_s)->text(), u"Left: %1"_s.arg(left));

        Key(program, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(box.Left, movedLeft);
        QCOMPARE(program.App().Canvas.ImgText[0].Rect.Left, movedLeft * 15);

        // Undoing the new box takes it off the canvas and out of the list.
        Key(program, Qt::Key_Backspace, Qt::AltModifier);
        Key(program, Qt::Key_Backspace, Qt::AltModifier);
        QVERIFY(!box.Placed);
        QVERIFY(program.App().Canvas.ImgText[0].Parked);
        QCOMPARE(program.Run().TextBoxesExist, kFalse);
        QVERIFY(!undo->isEnabled());
    }

    void aDialogStepIsUndoneInTheDialogToo()
    {
        TestProgram program;
        Idle();  // started: the history begins with the page as it is
        Key(program, Qt::Key_B, Qt::ControlModifier);
        QWidget* dialog = program.ToolWindow(u"FrmText"_s);
        QVERIFY(dialog != nullptr);
        auto* bigger = dialog->findChild<QWidget*>(u"ImgFontBigger"_s);
        QTest::mouseClick(bigger, Qt::LeftButton, {}, QPoint(4, 4));
        Idle();
        QCOMPARE(program.Doc().TextItems[0].FontSize, 11);
        QCOMPARE(program.Action(u"Undo"_s)->text(), u"&Undo Font Size text1"_s);

        Key(program, Qt::Key_Backspace, Qt::AltModifier);
        QCOMPARE(program.Doc().TextItems[0].FontSize, 10);
        QCOMPARE(dialog->findChild<QLabel*>(u"LblFontSize"_s)->text(), u"10 pt"_s);
    }

    // Place Text is one step, with the label following; in the markup box the undo key takes
    // back the typing first and the page's steps after that.
    void placeTextIsUndoneAndTheMarkupBoxUndoesTypingFirst()
    {
        TestProgram program;
        Idle();
        Key(program, Qt::Key_B, Qt::ControlModifier);
        program.Trigger(u"TextEditor"_s);
        auto* editor = FindToolWindow<FrmStory>(program.App());
        QVERIFY(editor != nullptr);
        QTextEdit& box = editor->Markup();
        box.setFocus();
        QTest::keyClicks(&box, u"Hello"_s);
        Idle();
        QCOMPARE(program.Window().Undo().History().StepCount(), 1);  // typing is no page step
        QTest::keyClick(&box, Qt::Key_L, Qt::AltModifier);           // "P&lace Text"
        Idle();
        QCOMPARE(program.Doc().TextItems[0].Content, u"Hello"_s);
        QCOMPARE(program.App().Canvas.LblText[0].Text, u"Hello"_s);
        QCOMPARE(program.Action(u"Undo"_s)->text(), u"&Undo Place Text text1"_s);

        box.setFocus();
        QTest::keyClick(&box, Qt::Key_Backspace, Qt::AltModifier);
        Idle();
        QCOMPARE(box.toPlainText(), QString());  // the typing went first
        QCOMPARE(program.Doc().TextItems[0].Content, u"Hello"_s);
        while (box.document()->isUndoAvailable()) {
            box.undo();
        }
        QTest::keyClick(&box, Qt::Key_Backspace, Qt::AltModifier);
        Idle();
        QCOMPARE(program.Doc().TextItems[0].Content, QString());
        QVERIFY(program.App().Canvas.LblText[0].Text.isEmpty());
        QTest::keyClick(&box, Qt::Key_Y, Qt::ControlModifier);
        Idle();
        QCOMPARE(program.Doc().TextItems[0].Content, u"Hello"_s);
    }

    // The history starts from the page as start-up left it (with a project from the command
    // line read): the idle moments inside start-up's waits are none of the person's, a click
    // or a key that changes nothing is no step, and undoing the first change gives back the
    // page exactly as it started.
    void theHistoryStartsFromTheSettledPage_data()
    {
        QTest::addColumn<bool>("withProject");
        QTest::addColumn<QString>("newBox");
        QTest::newRow("a fresh start") << false << u"text1"_s;
        QTest::newRow("a project on the command line") << true << u"text2"_s;
    }

    void theHistoryStartsFromTheSettledPage()
    {
        QFETCH(bool, withProject);
        QFETCH(QString, newBox);
        const ShortRealWaits waits;
        const QTemporaryDir folder;
        const QString project =
            withProject ? WriteProject(folder.path() + u"/page.vel4"_s, u"fromFile"_s) : QString();
        TestProgram program(project);
        QVERIFY(program.Started());
        const PageDocument settled = program.Doc();
        QCOMPARE(settled.PageTitle, withProject ? u"Written by the test"_s : kProgramTitle);
        QAction* undo = program.Action(u"Undo"_s);

        QTest::mouseClick(&program.Window().Page(), Qt::LeftButton, {}, QPoint(650, 650));
        Key(program, Qt::Key_Shift);
        Key(program, Qt::Key_Backspace, Qt::AltModifier);
        QVERIFY(!undo->isEnabled());
        QVERIFY(program.Doc() == settled);

        Key(program, Qt::Key_B, Qt::ControlModifier);
        QCOMPARE(undo->text(), u"&Undo New "_s + newBox);
        Key(program, Qt::Key_Backspace, Qt::AltModifier);
        QVERIFY(program.Doc() == settled);
        QCOMPARE(program.Doc().TextItems[0].Name, withProject ? u"fromFile"_s : u"text1"_s);
        QCOMPARE(program.Doc().StandardsMode, kTrue);
        QVERIFY(!undo->isEnabled());
    }

    void newClearsTheHistoryAndALockedWindowLocksTheKeys()
    {
        TestProgram program;
        Idle();  // started: the history begins with the page as it is
        Key(program, Qt::Key_B, Qt::ControlModifier);
        const TextItem& box = program.Doc().TextItems[0];
        QVERIFY(box.Placed);
        QVERIFY(program.Action(u"Undo"_s)->isEnabled());
        // Locked, the undo keys do nothing; unlocked, they work again.
        program.Window().SetMainMenusEnabled(false);
        QVERIFY(!program.Action(u"Undo"_s)->isEnabled());
        Key(program, Qt::Key_Backspace, Qt::AltModifier);
        QVERIFY(box.Placed);
        program.Window().SetMainMenusEnabled(true);
        QVERIFY(program.Action(u"Undo"_s)->isEnabled());
        Key(program, Qt::Key_Backspace, Qt::AltModifier);
        QVERIFY(!box.Placed);
        Key(program, Qt::Key_Y, Qt::ControlModifier);
        QVERIFY(box.Placed);

        // New's question locks the main window: the keys do nothing while it is open.
        program.Trigger(u"New2"_s);
        QVERIFY(!program.Action(u"Undo"_s)->isEnabled());
        Key(program, Qt::Key_Backspace, Qt::AltModifier);
        QVERIFY(box.Placed);
        program.Press(u"FrmNew"_s, u"CmdNo"_s);  // do not save the page before New
        Idle();
        QVERIFY(!program.Action(u"Undo"_s)->isEnabled());
        QCOMPARE(program.Window().Undo().History().StepCount(), 0);
    }
};

int main(int argc, char** argv)
{
    return RunAppTest<AppUndoTest>(argc, argv);
}

#include "app_undo_test.moc"
