// Which window is in front and which has the keys after a window closes or is waited for, the
// position windows from the keyboard, and the Edit entry naming what it undoes. Driven with
// real key presses and mouse clicks.
#include "window_catalogue.h"

#include "app/frm_mdi.h"
#include "canvas/page_view.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTextEdit>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;
using namespace vellumo;
using namespace vellumo::test;

namespace {

bool HasKeys(const QWidget* window)
{
    const QWidget* focus = QApplication::focusWidget();
    return window != nullptr && focus != nullptr &&
           (focus == window || window->isAncestorOf(focus));
}

// The tool window whose frame is on top of all the others.
QString FrontWindow(TestProgram& program)
{
    const QList<QMdiSubWindow*> frames =
        program.Window().MdiArea().subWindowList(QMdiArea::StackingOrder);
    for (auto frame = frames.rbegin(); frame != frames.rend(); ++frame) {
        if (!(*frame)->isHidden() && (*frame)->widget() != nullptr) {
            return (*frame)->widget()->objectName();
        }
    }
    return {};
}

QWidget* Focused()
{
    return QApplication::focusWidget();
}

void Key(QKeyCombination key)
{
    QTest::keyClick(Focused(), key.key(), key.keyboardModifiers());
    Settle();
}

void Click(QWidget* widget)
{
    Require(widget != nullptr, "the control exists");
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(3, 3));
    Settle();
}

// A click on the middle of a window's title bar.
void ClickTitleBar(QWidget* window)
{
    QMdiSubWindow* frame = ToolWindowFrame(*window);
    const QPoint bar(frame->width() / 2, frame->widget()->geometry().top() / 2);
    QTest::mousePress(frame, Qt::LeftButton, {}, bar);
    QTest::mouseRelease(frame, Qt::LeftButton, {}, bar);
    Settle();
}

bool CloseOpenMenu()
{
    const bool open = QApplication::activePopupWidget() != nullptr;
    while (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
    }
    Settle();
    return open;
}

// The text editor open first, then the text box dialog in front of it with the keys.
QWidget* EditorBehindTextDialog(TestProgram& program)
{
    FillCataloguePage(program);
    OpenCatalogueWindow(program, u"FrmStory"_s);
    QWidget* dialog = OpenCatalogueWindow(program, u"FrmText"_s);
    Require(dialog != nullptr && HasKeys(dialog), "the text dialog has the keys");
    Require(FrontWindow(program) == u"FrmText", "the text dialog is in front");
    return dialog;
}

}  // namespace

class WindowOrderTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void init() { Recorded().Clear(); }
    void cleanup() { CloseOpenMenu(); }

    void aClosingChooserGivesItsOpenerTheFrontAndTheKeys_data()
    {
        QTest::addColumn<QString>("chooser");
        QTest::newRow("border style") << u"FrmBorderStyle"_s;
        QTest::newRow("position") << u"FrmTextDim"_s;
        QTest::newRow("font") << u"FrmFont"_s;
        QTest::newRow("colour mixer") << u"FrmColor"_s;
    }

    void aClosingChooserGivesItsOpenerTheFrontAndTheKeys()
    {
        QFETCH(QString, chooser);
        TestProgram program;
        QWidget* dialog = EditorBehindTextDialog(program);
        QWidget* opened = OpenCatalogueWindow(program, chooser);
        QVERIFY(opened != nullptr);
        ToolWindowFrame(*opened)->close();  // its close box
        Settle();
        QVERIFY(program.ToolWindow(chooser) == nullptr);
        QCOMPARE(FrontWindow(program), u"FrmText"_s);
        QVERIFY(HasKeys(dialog));
    }

    // A window opened from the page gives the keys back to the page, whatever else is open.
    void aWindowOpenedFromThePageGivesTheKeysBackToIt()
    {
        TestProgram program;
        EditorBehindTextDialog(program);
        PageView& page = program.Window().Page();
        page.setFocus();
        program.Trigger(u"ListClass"_s);
        QWidget* list = program.ToolWindow(u"FrmTextClassList"_s);
        QVERIFY(HasKeys(list));
        Key(QKeyCombination(Qt::Key_Escape));
        QVERIFY(program.ToolWindow(u"FrmTextClassList"_s) == nullptr);
        QCOMPARE(Focused(), &page);
    }

    // Renaming a class with Enter, then Alt+E: the class's Border "Equal" every time.
    void theKeysGoBackToTheDialogAfterRenaming()
    {
        TestProgram program;
        FillCataloguePage(program);
        program.Window().Page().setFocus();
        Key(Qt::CTRL | Qt::Key_W);
        QWidget* dialog = program.ToolWindow(u"FrmText"_s);
        QVERIFY(dialog != nullptr);
        auto* equal = dialog->findChild<QCheckBox*>(u"ChkEqual"_s);
        for (int round = 0; round < 3; ++round) {
            const bool ticked = equal->isChecked();
            Click(dialog->findChild<QWidget*>(u"CmdName"_s));
            QWidget* naming = program.ToolWindow(u"FrmName"_s);
            QVERIFY(naming != nullptr);
            QTest::keyClicks(Focused(), u"n"_s + QString::number(round));
            Key(QKeyCombination(Qt::Key_Return));
            QVERIFY(program.ToolWindow(u"FrmName"_s) == nullptr);
            QVERIFY(HasKeys(dialog));
            Key(Qt::ALT | Qt::Key_E);
            QVERIFY(!CloseOpenMenu());
            QCOMPARE(equal->isChecked(), !ticked);
        }
    }

    // Escape in "Select Text Class" leaves the editor in front of the text box dialog.
    void escapeInClassSelectKeepsTheEditorInFront()
    {
        TestProgram program;
        EditorBehindTextDialog(program);
        auto* editor = FindToolWindow<FrmStory>(program.App());
        BringToolWindowToFront(*editor);
        editor->Markup().setFocus();
        Settle();
        QCOMPARE(FrontWindow(program), u"FrmStory"_s);
        OpenClassSelectWindow(program.App(), *editor);
        Settle();
        QVERIFY(HasKeys(program.ToolWindow(u"FrmClassSelect"_s)));
        Key(QKeyCombination(Qt::Key_Escape));
        QVERIFY(program.ToolWindow(u"FrmClassSelect"_s) == nullptr);
        QCOMPARE(FrontWindow(program), u"FrmStory"_s);
        QVERIFY(HasKeys(editor));
    }

    // The mixer waits for its Color Values: a click on the mixer's title bar brings the values
    // forward; their Enter gives the mixer the front and the keys, and the mixer's close gives
    // them to Link Style, which opened it.
    void aWaitingWindowKeepsTheAwaitedOneInFront()
    {
        TestProgram program;
        EditorBehindTextDialog(program);
        program.Trigger(u"LinkStyle"_s);
        QWidget* link = program.ToolWindow(u"FrmLink"_s);
        QVERIFY(HasKeys(link));
        OpenColourMixer(program.App(), 12, [] {});
        Settle();
        QWidget* mixer = program.ToolWindow(u"FrmColor"_s);
        QVERIFY(HasKeys(mixer));
        Click(mixer->findChild<QWidget*>(u"PicColor"_s));
        QWidget* values = program.ToolWindow(u"FrmColorValues"_s);
        QVERIFY(values != nullptr);
        QVERIFY(!mixer->isEnabled());

        ClickTitleBar(mixer);
        QCOMPARE(FrontWindow(program), u"FrmColorValues"_s);
        QCOMPARE(program.Window().MdiArea().activeSubWindow(), ToolWindowFrame(*values));
        ClickTitleBar(link);
        QCOMPARE(FrontWindow(program), u"FrmLink"_s);  // Link Style itself waits for nothing

        values->activateWindow();
        BringToolWindowToFront(*values);
        values->findChild<QLineEdit*>()->setFocus();
        Key(QKeyCombination(Qt::Key_Return));
        QVERIFY(program.ToolWindow(u"FrmColorValues"_s) == nullptr);
        QCOMPARE(FrontWindow(program), u"FrmColor"_s);
        QVERIFY(mixer->isEnabled());
        QVERIFY(HasKeys(mixer));

        ToolWindowFrame(*mixer)->close();
        Settle();
        QCOMPARE(FrontWindow(program), u"FrmLink"_s);
        QVERIFY(HasKeys(link));
    }

    void positionWindowsOpenFromTheKeyboard_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("position");
        QTest::newRow("text box") << u"FrmText"_s << u"FrmTextDim"_s;
        QTest::newRow("image box") << u"FrmImage"_s << u"FrmImageDim"_s;
    }

    void positionWindowsOpenFromTheKeyboard()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, position);
        TestProgram program;
        FillCataloguePage(program);
        QWidget* open = OpenCatalogueWindow(program, dialog);
        QVERIFY(HasKeys(open));
        Key(Qt::CTRL | Qt::SHIFT | Qt::Key_P);
        QWidget* dimensions = program.ToolWindow(position);
        QVERIFY(dimensions != nullptr);
        QVERIFY(HasKeys(dimensions));
        QVERIFY(!program.Window().MainMenusEnabled());
        Key(QKeyCombination(Qt::Key_Escape));
        ToolWindowFrame(*dimensions)->close();
        Settle();
        QVERIFY(HasKeys(open));
    }

    // While the editor has typing to undo, that is what the entry names and what it undoes;
    // then the page's step comes back into the entry.
    void theUndoEntryNamesTheTypingItUndoes()
    {
        TestProgram program;
        FillCataloguePage(program);
        Idle();
        program.Window().Page().setFocus();
        Key(Qt::CTRL | Qt::Key_B);  // a page step: a new text box
        Idle();
        QAction* undo = program.Action(u"Undo"_s);
        const QString pageStep = undo->text();
        QVERIFY(pageStep.startsWith(u"&Undo "_s));

        program.Trigger(u"TextEditor"_s);
        auto* editor = FindToolWindow<FrmStory>(program.App());
        QTextEdit& markup = editor->Markup();
        markup.setFocus();
        QTest::keyClicks(&markup, u"hello"_s);
        Idle();
        QCOMPARE(undo->text(), u"&Undo Typing"_s);
        QVERIFY(undo->isEnabled());

        undo->trigger();
        Idle();
        QCOMPARE(markup.toPlainText(), QString());
        QCOMPARE(undo->text(), pageStep);
    }
};

int main(int argc, char** argv)
{
    return RunAppTest<WindowOrderTest>(argc, argv);
}

#include "app_window_order_test.moc"
