// The tool windows as windows: their own mnemonics and shortcuts before the menu bar's, Enter and
// Escape on their buttons, the frames of the question and list windows, the About box and the
// program's icon in every title bar.
#include "app_test_support.h"

#include "app/frm_mdi.h"
#include "common/tool_windows.h"
#include "canvas/page_view.h"
#include "model/box_commands.h"

#include <QIcon>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QShortcut>

using namespace Qt::Literals::StringLiterals;
using namespace vellumo;
using namespace vellumo::test;

namespace {

// A text box of that name, placed on the page; returns its slot.
int AddTextBox(TestProgram& program, const QString& name)
{
    // The new box's slot is read back from TxtIndex, so the name lands on the box just made;
    // called twice, it gives two boxes with their own names and slots.
    NewTextBox(program.App());
    program.Doc().TextItems[program.Run().TxtIndex].Name = name;
    return program.Run().TxtIndex;
}

// A menu that a key opened is a popup; it is closed again so the next test starts clean.
bool CloseOpenMenu()
{
    // Returning false when no popup is up lets a test assert that a key opened no menu at all.
    QWidget* popup = QApplication::activePopupWidget();
    if (popup == nullptr) {
        return false;
    }
    // A submenu stacks over its parent, so popups are closed until none is active, and Settle lets
    // the queued closes finish.
    while (QWidget* open = QApplication::activePopupWidget()) {
        open->close();
    }
    Settle();
    return true;
}

bool HasFocus(const QWidget* window)
{
    // The focus counts when it is the window itself or any widget inside it; a null window or no
    // focus at all gives false.
    const QWidget* focus = QApplication::focusWidget();
    return window != nullptr && focus != nullptr &&
           (focus == window || window->isAncestorOf(focus));
}

// Opens the window of that name the way the program opens it, on a page with a text box and
// an image box.
QWidget* Open(TestProgram& program, const QString& name)
{
    // Each window opens on a page holding a text box and an image box, so Cancel can later be
    // checked by both staying placed; a name outside this chain opens nothing and only finds a
    // window already open.
    AppContext& app = program.App();
    AddTextBox(program, u"kept"_s);
    NewImageBox(app);
    if (name == u"FrmNew" || name == u"FrmQueryQuit") {
        program.Trigger(name == u"FrmNew" ? u"New2"_s : u"Exit2"_s);
    } else if (name == u"FrmDeleteBox") {
        ConfirmDeleteText(app);
    } else if (name == u"FrmImageDelete") {
        ConfirmDeleteImage(app);
    } else if (name == u"FrmImageList") {
        ShowImageList(app);
    } else if (name == u"FrmTextClassList") {
        ShowTextList(app, true);
    } else if (name == u"FrmName") {
        RenameTextSlot(app);
    } else if (name == u"FrmDecision") {
        program.Trigger(u"SaveHTML"_s);
    }
    // The showing may be queued, so events run before the frame is looked up.
    Settle();
    return program.ToolWindow(name);
}

bool BothBoxesPlaced(TestProgram& program)
{
    return program.Doc().TextItems[0].Placed && program.Doc().ImageItems[0].Placed;
}

int OpenFramesOf(TestProgram& program, const QString& name)
{
    // Each visible frame whose widget has the name adds one, the bool counting as 0 or 1.
    int count = 0;
    for (const QMdiSubWindow* frame : program.Window().MdiArea().subWindowList()) {
        count += !frame->isHidden() && frame->widget() != nullptr &&
                 frame->widget()->objectName() == name;
    }
    return count;
}

QImage Pixels(const QIcon& icon)
{
    // Both images are brought to ARGB32 at 16 by 16 so the comparison is of pixels, not of
    // formats.
    return icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

class ToolWindowsTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // The recorder is shared by every test, so it is emptied first; a menu a failed test left open
    // is closed after.
    void init() { Recorded().Clear(); }
    void cleanup() { CloseOpenMenu(); }

    void listWindowMnemonicsWinOverTheMenuBar()
    {
        TestProgram program;
        AddTextBox(program, u"alpha"_s);
        // Alpha is the first entry and beta the second; selecting row 1 and pressing Alt+E must
        // make beta the current box, which only the list's Edit button does.
        const int beta = AddTextBox(program, u"beta"_s);
        ShowTextList(program.App(), true);
        QWidget* list = program.ToolWindow(u"FrmTextClassList"_s);
        QVERIFY(list != nullptr);
        auto* entries = list->findChild<QListWidget*>(u"LstClass"_s);
        entries->setFocus();
        QVERIFY(HasFocus(list));
        entries->setCurrentRow(1);

        // "&Edit" beside "T&ext Box", "&Close" beside "Text &Class".
        QTest::keyClick(entries, Qt::Key_E, Qt::AltModifier);
        Settle();
        // No popup means the menu bar's Edit menu did not open instead.
        QVERIFY(!CloseOpenMenu());
        QCOMPARE(int(program.Run().TxtIndex), beta);
        QTest::keyClick(entries, Qt::Key_C, Qt::AltModifier);
        Settle();
        QVERIFY(!CloseOpenMenu());
        QVERIFY(program.ToolWindow(u"FrmTextClassList"_s) == nullptr);
    }

    void questionMnemonicAnswersAtTheFirstPress()
    {
        TestProgram program;
        QWidget* question = Open(program, u"FrmNew"_s);
        QVERIFY(question != nullptr);
        QVERIFY(HasFocus(question));
        // Alt+C is Cancel here, answered at once with no second press and no menu.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
        Settle();
        QVERIFY(!CloseOpenMenu());
        QVERIFY(program.ToolWindow(u"FrmNew"_s) == nullptr);
        QVERIFY(program.Doc().TextItems[0].Placed);  // Cancel kept the page
        QVERIFY(program.Window().MainMenusEnabled());
    }

    // A shortcut of the window's own against a menu's, and a mnemonic typed in a text field.
    void toolWindowKeysWinOverTheMenus()
    {
        TestProgram program;
        auto* window = new QWidget;
        window->setObjectName(u"FrmSample"_s);
        auto* field = new QLineEdit(window);
        auto* close = new QPushButton(u"&Close"_s, window);
        close->move(0, 40);
        // The shortcut adds 1 and the button adds 10, so 1 and then 11 show each key fired exactly
        // once and neither the other.
        int pressed = 0;
        connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_B), window), &QShortcut::activated,
                window, [&pressed] { ++pressed; });
        connect(close, &QPushButton::clicked, window, [&pressed] { pressed += 10; });
        ShowToolWindow(program.App(), window, 0, 0);
        field->setFocus();
        QVERIFY(HasFocus(window));

        QTest::keyClick(field, Qt::Key_B, Qt::ControlModifier);  // also "New" of "T&ext Box"
        QCOMPARE(pressed, 1);
        // The menu's command behind the same Ctrl+B would have placed a box.
        QVERIFY(!program.Doc().TextItems[0].Placed);
        field->setFocus();
        QTest::keyClick(field, Qt::Key_C, Qt::AltModifier);
        QCOMPARE(pressed, 11);
        QVERIFY(!CloseOpenMenu());
        QCOMPARE(field->text(), QString());  // the key that pressed the button types nothing
        window->close();
        Settle();
    }

    // Two buttons with one mnemonic: each press focuses the next of them and clicks neither.
    void aSharedMnemonicMovesTheFocusBetweenItsButtons()
    {
        TestProgram program;
        auto* window = new QWidget;
        window->setObjectName(u"FrmSample"_s);
        // "&Name" and "Fo&nt Color" share the mnemonic N.
        auto* name = new QPushButton(u"&Name"_s, window);
        auto* colour = new QPushButton(u"Fo&nt Color"_s, window);
        colour->move(0, 40);
        int clicks = 0;
        for (QPushButton* button : {name, colour}) {
            connect(button, &QPushButton::clicked, window, [&clicks] { ++clicks; });
        }
        ShowToolWindow(program.App(), window, 0, 0);
        name->setFocus();
        QTest::keyClick(name, Qt::Key_N, Qt::AltModifier);
        QVERIFY(colour->hasFocus());
        QTest::keyClick(colour, Qt::Key_N, Qt::AltModifier);
        QVERIFY(name->hasFocus());
        QCOMPARE(clicks, 0);
        QVERIFY(!CloseOpenMenu());
        window->close();
        Settle();
    }

    // A closed window leaves the keys with the window under it, or with the page.
    void theKeysStayWithTheProgramWhenAToolWindowCloses()
    {
        TestProgram program;
        // The focus is only reported inside the active window, so the main window must be active
        // before any focus is checked.
        program.Window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&program.Window()));
        auto* first = new QWidget;
        first->setObjectName(u"FrmFirst"_s);
        auto* firstField = new QLineEdit(first);
        auto* second = new QWidget;
        second->setObjectName(u"FrmSecond"_s);
        auto* secondField = new QLineEdit(second);
        ShowToolWindow(program.App(), first, 0, 0);
        firstField->setFocus();
        ShowToolWindow(program.App(), second, 600, 600);
        secondField->setFocus();
        QVERIFY(HasFocus(second));

        // The field of the window beneath gets the keys back; with no tool window left, the page
        // gets them.
        ToolWindowFrame(*second)->close();
        Settle();
        QVERIFY(HasFocus(first));
        ToolWindowFrame(*first)->close();
        Settle();
        QCOMPARE(QApplication::focusWidget(), &program.Window().Page());
    }

    void menuMnemonicsStayOutsideTheToolWindows()
    {
        TestProgram program;
        ShowTextList(program.App(), false);
        QVERIFY(program.ToolWindow(u"FrmTextClassList"_s) != nullptr);
        // The list is open but the page has the focus, so Alt+C must go to the menu bar and open
        // the menu held in DummyName, leaving the list open.
        program.Window().Page().setFocus();
        QTest::keyClick(&program.Window().Page(), Qt::Key_C, Qt::AltModifier);
        QCOMPARE(QApplication::activePopupWidget(), program.Window().Menus().DummyName);
        QVERIFY(program.ToolWindow(u"FrmTextClassList"_s) != nullptr);
    }

    void enterPressesTheFocusedAnswer_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("pageKept");
        QTest::addColumn<bool>("running");
        // No on New clears the page; No on Quit ends the program, hiding the main window; Cancel
        // keeps both.
        QTest::newRow("New, No") << u"FrmNew"_s << u"CmdNo"_s << false << true;
        QTest::newRow("New, Cancel") << u"FrmNew"_s << u"CmdCancel"_s << true << true;
        QTest::newRow("Quit, No") << u"FrmQueryQuit"_s << u"CmdNo"_s << true << false;
        QTest::newRow("Quit, Cancel") << u"FrmQueryQuit"_s << u"CmdCancel"_s << true << true;
    }

    void enterPressesTheFocusedAnswer()
    {
        QFETCH(QString, window);
        QFETCH(QString, button);
        QFETCH(bool, pageKept);
        QFETCH(bool, running);
        TestProgram program;
        QWidget* question = Open(program, window);
        QVERIFY(question != nullptr);
        auto* answer = question->findChild<QPushButton*>(button);
        answer->setFocus();
        QCOMPARE(QApplication::focusWidget(), answer);
        // Return goes to the focused button, whichever it is.
        QTest::keyClick(answer, Qt::Key_Return);
        Settle();
        QVERIFY(program.ToolWindow(window) == nullptr);
        QCOMPARE(program.Doc().TextItems[0].Placed, pageKept);
        QCOMPARE(program.Window().isVisible(), running);
        // No dialog means neither answer asked where to save.
        QVERIFY(Recorded().Dialogs.isEmpty());
    }

    void questionAndListFrames_data()
    {
        QTest::addColumn<QString>("window");
        for (const QString& name :
             {u"FrmNew"_s, u"FrmQueryQuit"_s, u"FrmDeleteBox"_s, u"FrmImageDelete"_s,
              u"FrmDecision"_s, u"FrmName"_s, u"FrmTextClassList"_s, u"FrmImageList"_s}) {
            QTest::newRow(qPrintable(name)) << name;
        }
    }

    // No minimise or maximise, in the title bar or its menu; Escape answers Cancel or closes
    // the list.
    void questionAndListFrames()
    {
        QFETCH(QString, window);
        TestProgram program;
        QWidget* open = Open(program, window);
        QVERIFY(open != nullptr);
        // A tool window sits inside a sub-window frame, whose flags decide the title bar buttons.
        auto* frame = qobject_cast<QMdiSubWindow*>(open->parentWidget());
        QVERIFY(frame != nullptr);
        QVERIFY(!(frame->windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(frame->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(frame->windowFlags() & Qt::WindowCloseButtonHint);
        // Entries may be hidden rather than removed, so a hidden Minimize or Maximize passes; the
        // ampersand is stripped to compare the plain text.
        for (const QAction* entry : frame->systemMenu()->actions()) {
            const QString text = entry->text().remove(u'&');
            QVERIFY2(!entry->isVisible() || (text != u"Minimize" && text != u"Maximize"),
                     qPrintable(text));
        }

        // The focus is set on the window so Escape reaches its buttons.
        open->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        Settle();
        QVERIFY(program.ToolWindow(window) == nullptr);
        QVERIFY(program.Window().isVisible());
        QVERIFY(program.Window().MainMenusEnabled());
        // Cancel changes nothing: the box is still there, nothing was saved or asked.
        QVERIFY(BothBoxesPlaced(program));
        QVERIFY(Recorded().Dialogs.isEmpty());
    }

    void aboutShowsTheOneSplashUntilItIsClicked()
    {
        TestProgram program;
        program.Trigger(u"About2"_s);
        // A second About while the splash is up must not open another one.
        program.Trigger(u"About2"_s);
        QCOMPARE(OpenFramesOf(program, u"FrmSplash"_s), 1);
        QWidget* splash = program.ToolWindow(u"FrmSplash"_s);
        QCOMPARE(splash->parentWidget()->pos(), QPoint(40, 33));  // 600 and 500 twips
        // Any click inside the splash closes it.
        QTest::mouseClick(splash, Qt::LeftButton, {}, QPoint(4, 4));
        Settle();
        QCOMPARE(OpenFramesOf(program, u"FrmSplash"_s), 0);
    }

    void everyWindowShowsTheProgramIcon()
    {
        TestProgram program;
        // The program's own 16-pixel icon from the resources, against which the main window and a
        // tool window's frame are compared.
        const QImage own =
            QImage(u":/icons/vellumo-dtp-16.png"_s).convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!own.isNull());
        QVERIFY(!QApplication::windowIcon().isNull());
        QCOMPARE(Pixels(program.Window().windowIcon()), own);
        QWidget* choice = Open(program, u"FrmDecision"_s);
        QVERIFY(choice != nullptr);
        QCOMPARE(Pixels(choice->parentWidget()->windowIcon()), own);
    }
};

int main(int argc, char** argv)
{
    // The private home and offscreen screen are set up before the application object, then the
    // tests run.
    return RunAppTest<ToolWindowsTest>(argc, argv);
}

#include "app_tool_windows_test.moc"
