// The editors' message windows: one shared window per editor whose text and caption follow the
// last message, that locks the main window while open, and whose "OK" hands the focus back.
#include "../model/test_app.h"

#include "common/tool_windows.h"
#include "story/frm_msg.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace vellumo;
using namespace vellumo::testing;

namespace {

// Delivers pending events and then the deferred deletes, so a message window closed with
// deleteLater is really gone before the next lookup; without the flush, FindToolWindow could still
// find it.
void Settle()
{
    QCoreApplication::processEvents();
    TestApp::FlushDeletes();
}

}  // namespace

class FrmMsgTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void oneWindowFollowsTheLastMessageAndLocksTheMainWindow()
    {
        TestApp t;
        // A child of the main window that is handed to each message as the widget that gets the
        // focus back when OK is pressed.
        QLineEdit focusTarget(t.window.get());
        focusTarget.show();
        t.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(t.window.get()));
        // Two messages back to back: the second reuses the first's window and replaces its caption
        // and text, so one tool window is open and it shows the second message.
        ShowStoryMessage(t.app, EditorMessageKind::TextNotFound, &focusTarget);
        ShowStoryMessage(t.app, EditorMessageKind::NoTextSelected, &focusTarget);
        Settle();
        auto* message = FindToolWindow<FrmMsg>(t.app);
        QVERIFY(message != nullptr);
        QCOMPARE(OpenToolWindows(t.app).size(), 1);
        QCOMPARE(message->windowTitle(), u"  No Text Selected"_s);
        QCOMPARE(message->MessageText(), u"You must select some text."_s);
        QVERIFY(!t.window->MainMenusEnabled());
        // The frame stands at (200, 300) whatever message it shows.
        QCOMPARE(ToolWindowFrame(*message)->pos(), QPoint(200, 300));

        // OK closes the window, unlocks the main menus and returns the focus to focusTarget;
        // Settle is needed first so the window is deleted.
        message->findChild<QPushButton*>(u"CmdOK"_s)->click();
        Settle();
        QVERIFY(FindToolWindow<FrmMsg>(t.app) == nullptr);
        QVERIFY(t.window->MainMenusEnabled());
        QCOMPARE(QApplication::focusWidget(), &focusTarget);
    }

    void theStyleEditorsMessageIsAWindowOfItsOwn()
    {
        TestApp t;
        // The story editor's message and the style editor's message are two separate window types,
        // FrmMsg and FrmMsg2, so both can be open at once.
        ShowStoryMessage(t.app, EditorMessageKind::NoTextBoxSelected, nullptr);
        ShowStyleMessage(t.app, nullptr);
        Settle();
        QVERIFY(FindToolWindow<FrmMsg>(t.app) != nullptr);
        auto* second = FindToolWindow<FrmMsg2>(t.app);
        QVERIFY(second != nullptr);
        QCOMPARE(second->windowTitle(), u"  No Text Selected"_s);
        CloseStoryMessage(t.app);
        Settle();
        QVERIFY(!t.window->MainMenusEnabled());  // FrmMsg2 still holds the lock
        // Escape closes FrmMsg2, and that releases the last lock on the main window.
        QTest::keyClick(second, Qt::Key_Escape);
        Settle();
        QVERIFY(FindToolWindow<FrmMsg2>(t.app) == nullptr);
        QVERIFY(t.window->MainMenusEnabled());
    }
};

QTEST_MAIN(FrmMsgTest)

#include "frm_msg_test.moc"
