// Undo and the windows around the page: the box dialog a New step opened, Page Setup and
// Background reopened with the page's values, the box preview, a held key, and the style sheet
// editor's text taking the undo key before the page.
#include "app_test_support.h"

#include "app/frm_mdi.h"
#include "app/page_undo.h"
#include "canvas/page_view.h"

#include <QAction>
#include <QCheckBox>
#include <QEventLoop>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;
using namespace vellumo;
using namespace vellumo::test;

namespace {

void Key(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QTest::keyClick(target, key, modifiers);
    Idle();
}

void PageKey(TestProgram& program, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    Key(&program.Window().Page(), key, modifiers);
}

void UndoOnThePage(TestProgram& program)
{
    PageKey(program, Qt::Key_Backspace, Qt::AltModifier);
}

int StepCount(TestProgram& program)
{
    return program.Window().Undo().History().StepCount();
}

QString PreviewFile(TestProgram& program)
{
    return QString::fromLatin1(FileBytes(program.DataFolder() + u"/preview.html"_s));
}

void SendKey(QWidget* target, QEvent::Type type, Qt::Key key, bool autoRepeat)
{
    QKeyEvent event(type, key, Qt::NoModifier, QString(), autoRepeat);
    QApplication::sendEvent(target, &event);
}

}  // namespace

class AppUndoWindowsTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void init() { Recorded().Clear(); }

    // The dialog of a box that an undo takes off the page closes with it.
    void undoingANewBoxClosesItsDialog_data()
    {
        QTest::addColumn<Qt::Key>("newKey");  // with Ctrl
        QTest::addColumn<QString>("dialog");
        QTest::newRow("text box") << Qt::Key_B << u"FrmText"_s;
        QTest::newRow("image box") << Qt::Key_F << u"FrmImage"_s;
    }

    void undoingANewBoxClosesItsDialog()
    {
        QFETCH(Qt::Key, newKey);
        QFETCH(QString, dialog);
        TestProgram program;
        Idle();
        PageKey(program, newKey, Qt::ControlModifier);
        QVERIFY(program.ToolWindow(dialog) != nullptr);
        QCOMPARE(StepCount(program), 1);

        UndoOnThePage(program);
        QVERIFY(!program.Doc().TextItems[0].Placed);
        QVERIFY(!program.Doc().ImageItems[0].Placed);
        QVERIFY(program.ToolWindow(dialog) == nullptr);
    }

    // Page Setup and Background read the page when they open: an undo opens them afresh,
    // showing the page as it is again.
    void pageSetupIsReopenedByAnUndo()
    {
        TestProgram program;
        Idle();
        program.Trigger(u"PageSetup"_s);
        QPointer<QWidget> first = program.ToolWindow(u"FrmPageSize"_s);
        QVERIFY(first != nullptr);
        auto* visible = first->findChild<QCheckBox*>(u"ChkVisible"_s);
        const bool before = visible->isChecked();
        QTest::mouseClick(visible, Qt::LeftButton, {}, QPoint(6, visible->height() / 2));
        Idle();
        QCOMPARE(program.Doc().MarginsVisible == kTrue, !before);

        UndoOnThePage(program);
        QCOMPARE(program.Doc().MarginsVisible == kTrue, before);
        QVERIFY(first == nullptr);
        QWidget* again = program.ToolWindow(u"FrmPageSize"_s);
        QVERIFY(again != nullptr);
        QCOMPARE(again->findChild<QCheckBox*>(u"ChkVisible"_s)->isChecked(), before);
    }

    void backgroundIsReopenedByAnUndo()
    {
        TestProgram program;
        Idle();
        program.Trigger(u"Background"_s);
        QPointer<QWidget> first = program.ToolWindow(u"FrmBackground"_s);
        QVERIFY(first != nullptr);
        QVERIFY(first->findChild<QRadioButton*>(u"OptNoImage"_s)->isChecked());
        const std::int16_t before = program.Doc().BackgroundImageMode;
        QTest::mouseClick(first->findChild<QRadioButton*>(u"OptRepeated"_s), Qt::LeftButton);
        Idle();
        QVERIFY(program.Doc().BackgroundImageMode != before);

        UndoOnThePage(program);
        QCOMPARE(program.Doc().BackgroundImageMode, before);
        QVERIFY(first == nullptr);
        QWidget* again = program.ToolWindow(u"FrmBackground"_s);
        QVERIFY(again != nullptr);
        QVERIFY(again->findChild<QRadioButton*>(u"OptNoImage"_s)->isChecked());
        QVERIFY(!again->findChild<QRadioButton*>(u"OptRepeated"_s)->isChecked());
    }

    // The box preview shows the box as the undo left it.
    void theBoxPreviewFollowsAnUndo()
    {
        TestProgram program;
        Idle();
        PageKey(program, Qt::Key_B, Qt::ControlModifier);
        // Some text, so that the box has a font size; a key's release records it as a step.
        program.Doc().TextItems[0].Content = u"<p>Hi</p>"_s;
        PageKey(program, Qt::Key_Shift);
        program.Trigger(u"TextPreview"_s);
        QVERIFY(program.ToolWindow(u"frmBrowser"_s) != nullptr);
        QVERIFY(PreviewFile(program).contains(u"font-size: 10pt"_s));
        QWidget* dialog = program.ToolWindow(u"FrmText"_s);
        QTest::mouseClick(dialog->findChild<QWidget*>(u"ImgFontBigger"_s), Qt::LeftButton, {},
                          QPoint(4, 4));
        Idle();
        program.Press(u"frmBrowser"_s, u"CmdRefresh"_s);  // a dialog's change shows on Refresh
        QVERIFY(PreviewFile(program).contains(u"font-size: 11pt"_s));

        UndoOnThePage(program);  // an undo shows at once
        QCOMPARE(program.Doc().TextItems[0].FontSize, 10);
        QVERIFY(program.ToolWindow(u"frmBrowser"_s) != nullptr);
        QVERIFY(PreviewFile(program).contains(u"font-size: 10pt"_s));
        QVERIFY(!PreviewFile(program).contains(u"font-size: 11pt"_s));
    }

    // A key held down sends repeats; the whole hold is one step, undone by one undo.
    void aHeldKeysRepeatsAreOneStep()
    {
        TestProgram program;
        Idle();
        PageKey(program, Qt::Key_B, Qt::ControlModifier);
        const TextItem& box = program.Doc().TextItems[0];
        const int left = box.Left;
        const int steps = StepCount(program);
        PageView* view = &program.Window().Page();

        SendKey(view, QEvent::KeyPress, Qt::Key_Right, false);
        Idle();
        for (int repeat = 0; repeat < 5; ++repeat) {
            SendKey(view, QEvent::KeyRelease, Qt::Key_Right, true);
            SendKey(view, QEvent::KeyPress, Qt::Key_Right, true);
            Idle();
        }
        SendKey(view, QEvent::KeyRelease, Qt::Key_Right, false);
        Idle();
        QVERIFY(box.Left > left + 5);  // six moves to the right
        QCOMPARE(StepCount(program), steps + 1);

        UndoOnThePage(program);
        QCOMPARE(box.Left, left);
        QVERIFY(box.Placed);
    }

    // In the style sheet editor the undo key takes back its typing first, then the page's step.
    void altBackspaceInTheStyleSheetEditor()
    {
        TestProgram program;
        Idle();
        PageKey(program, Qt::Key_B, Qt::ControlModifier);
        program.Trigger(u"StyleSheet"_s);
        auto* text = program.ToolWindow(u"FrmStyle"_s)->findChild<QPlainTextEdit*>(u"RTBCSS"_s);
        QVERIFY(text != nullptr);
        const QString opening = text->toPlainText();
        text->setFocus();
        QTest::keyClicks(text, u"xyz"_s);
        Idle();
        QVERIFY(text->toPlainText() != opening);
        QCOMPARE(StepCount(program), 1);  // typing in the editor is no page step

        Key(text, Qt::Key_Backspace, Qt::AltModifier);
        QCOMPARE(text->toPlainText(), opening);
        QVERIFY(program.Doc().TextItems[0].Placed);
        while (text->document()->isUndoAvailable()) {
            text->undo();
        }
        Key(text, Qt::Key_Backspace, Qt::AltModifier);
        QVERIFY(!program.Doc().TextItems[0].Placed);
        QCOMPARE(text->toPlainText(), opening);
    }
};

int main(int argc, char** argv)
{
    return RunAppTest<AppUndoWindowsTest>(argc, argv);
}

#include "app_undo_windows_test.moc"
