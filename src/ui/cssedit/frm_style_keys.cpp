// The editor's keys. The window sees every key before the text does. Any key pressed with Ctrl
// alone held disables the text until a key is released, so that none of the text control's own
// Ctrl shortcuts acts; Ctrl+S, A, C, X, V, E and H are the window's commands, which enable the
// text again first. F1, F9 and F12 are the keys every tool window shares. Every other Ctrl key
// goes on to the main window's menus: Ctrl+Z stays Save As here too.
#include "cssedit/frm_style.h"
#include "cssedit/style_editing.h"

#include "common/app_context.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextCursor>

#include <functional>

namespace vellumo {

// While the text is held, any key release in the program ends the hold: the release may reach
// another window. So does a dialog that opens over the main window (Save As from Ctrl+Z), or
// the main window losing the keyboard: the key releases that follow may never reach this
// window, since Qt drops keys aimed at a blocked window.
class KeyReleaseWatch : public QObject {
  public:
    KeyReleaseWatch(QWidget* window, std::function<void()> onRelease)
        : QObject(window), window_(window), onRelease_(std::move(onRelease))
    {
    }

    // Installing twice keeps one filter.
    void Start() { qApp->installEventFilter(this); }
    void Stop() { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        const bool mainWindowLeft =
            watched == window_->window() &&
            (type == QEvent::WindowBlocked || type == QEvent::WindowDeactivate);
        if (type == QEvent::KeyRelease || mainWindowLeft) {
            onRelease_();
        }
        return false;
    }

  private:
    QWidget* window_;
    std::function<void()> onRelease_;
};

namespace {

bool IsSharedKey(int key)
{
    return key == Qt::Key_F1 || key == Qt::Key_F9 || key == Qt::Key_F12;
}

}  // namespace

void FrmStyle::SetUpKeys()
{
    keyRelease_ = new KeyReleaseWatch(this, [this] { ReleaseEditor(); });
}

// Before any control sees a key, Qt asks the focused one whether it wants it for itself (the
// ShortcutOverride); only a key nobody wants goes to the shortcuts, the menus among them. The
// window's own keys are claimed here, so the key press comes to PreviewKey whichever control
// has the focus. Any other key with Ctrl alone is kept from the text and goes on to the menus.
bool FrmStyle::ClaimShortcut(QKeyEvent& event)
{
    if (StyleKeyCommandFor(event.key(), event.modifiers()) != StyleKeyCommand::None ||
        IsSharedKey(event.key())) {
        event.accept();
        return true;
    }
    if (CtrlAlone(event.key(), event.modifiers())) {
        event.ignore();
        return true;
    }
    return false;
}

bool FrmStyle::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride && !IsClosed()) {
        return ClaimShortcut(static_cast<QKeyEvent&>(*event));
    }
    return ToolWindow::eventFilter(watched, event);
}

bool FrmStyle::PreviewKey(QKeyEvent& event)
{
    if (!CtrlAlone(event.key(), event.modifiers())) {
        return false;  // F1, F9 and F12 are the shared keys, the rest are the text's
    }
    HoldEditorWhileKeyIsDown();
    const StyleKeyCommand command = StyleKeyCommandFor(event.key(), event.modifiers());
    if (command == StyleKeyCommand::SaveProject) {
        FocusEditor();
        HandleCommonKeys(App(), event, objectName());
    } else if (command != StyleKeyCommand::None) {
        FocusEditor();
        RunKeyCommand(command);
    }
    return true;  // the held text takes no key
}

void FrmStyle::RunKeyCommand(StyleKeyCommand command)
{
    switch (command) {
    case StyleKeyCommand::SelectAll:
        rtbCss_->selectAll();
        break;
    case StyleKeyCommand::Copy:
        Copy();
        break;
    case StyleKeyCommand::Cut:
        Cut();
        break;
    case StyleKeyCommand::Paste:
        Paste();
        break;
    case StyleKeyCommand::CaretToEnd:
        rtbCss_->moveCursor(QTextCursor::End);
        break;
    case StyleKeyCommand::CaretToStart:
        rtbCss_->moveCursor(QTextCursor::Start);
        break;
    case StyleKeyCommand::SaveProject:
    case StyleKeyCommand::None:
        break;
    }
}

void FrmStyle::HoldEditorWhileKeyIsDown()
{
    if (rtbCss_->isEnabled()) {
        refocusOnRelease_ = rtbCss_->hasFocus();
        // The window keeps the keys meanwhile: a disabled control loses the focus, and Qt
        // would hand it to no control at all, so that the next key missed PreviewKey.
        if (refocusOnRelease_) {
            setFocus(Qt::OtherFocusReason);
        }
        rtbCss_->setEnabled(false);
    }
    keyRelease_->Start();
}

// The text comes back with the focus it had, unless another window of the program took the
// focus meanwhile.
void FrmStyle::ReleaseEditor()
{
    keyRelease_->Stop();
    const bool refocus = refocusOnRelease_;
    refocusOnRelease_ = false;
    if (rtbCss_->isEnabled()) {
        return;  // a command took the text back already
    }
    rtbCss_->setEnabled(true);
    const QWidget* focus = QApplication::focusWidget();
    // A dialog of its own (Save As from Ctrl+Z) gives the focus back to the text when it closes.
    const bool stillHere =
        focus == nullptr || focus == this || isAncestorOf(focus) || focus->window() != window();
    if (refocus && stillHere) {
        rtbCss_->setFocus();
    }
}

}  // namespace vellumo
