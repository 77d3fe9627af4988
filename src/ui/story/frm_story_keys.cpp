// The editor's keys. They are actions of the window, so that while the focus is in the editor
// they win over the main window's shortcuts and menu mnemonics (Alt+F is find here, the File
// menu elsewhere). F1, F9 and F12 are the common keys of every tool window.
//
// Any key pressed with Ctrl alone disables the markup box until a key is released, so that
// the box's own Ctrl shortcuts (its undo on Ctrl+Z above all, which is Save As in the main
// menu) do nothing; the keyboard focus waits on the window meanwhile and goes back to the box.
#include "common/app_context.h"
#include "story/frm_story.h"
#include "story/markup_box.h"
#include "story/story_services.h"

#include <QAction>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTextCursor>

namespace vellumo {
namespace {

bool IsCtrlAlone(const QKeyEvent& key)
{
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    // The Ctrl key's own press may or may not carry its modifier yet.
    return modifiers == Qt::ControlModifier ||
           (key.key() == Qt::Key_Control && modifiers == Qt::NoModifier);
}

bool IsPlainEnter(const QKeyEvent& key)
{
    return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) &&
           (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

QKeyCombination CombinationOf(const QKeyEvent& key)
{
    return QKeyCombination(key.modifiers() & ~Qt::KeypadModifier, Qt::Key(key.key()));
}

}  // namespace

void FrmStory::AddKeys()
{
    const auto caret = [this](QTextCursor::MoveOperation where) {
        FocusMarkupBox();
        richTextBox1_->moveCursor(where);
    };
    keys_ = {
        {Qt::ALT | Qt::Key_F, [this] { Find(); }},
        {Qt::CTRL | Qt::Key_S, [this] { SaveByKey(); }},
        {Qt::CTRL | Qt::Key_A,
         [this] {
             FocusMarkupBox();
             richTextBox1_->selectAll();
         }},
        {Qt::CTRL | Qt::Key_C, [this] { CutCopyPasteByKey(StoryCopy); }},
        {Qt::CTRL | Qt::Key_X, [this] { CutCopyPasteByKey(StoryCut); }},
        {Qt::CTRL | Qt::Key_V,
         [this] {
             FocusMarkupBox();
             Paste();
         }},
        {Qt::CTRL | Qt::Key_E, [caret] { caret(QTextCursor::End); }},
        {Qt::CTRL | Qt::Key_H, [caret] { caret(QTextCursor::Start); }},
        {QKeyCombination(Qt::Key_F11), [this] { TagHighlight(*richTextBox1_); }},
        {QKeyCombination(Qt::Key_F2), [this] { InsertBreak(false); }},
        {QKeyCombination(Qt::Key_F3), [this] { Wrap(WrapCommand::Para); }},
        {QKeyCombination(Qt::Key_F7), [this] { OpenFontColor(); }},
        {QKeyCombination(Qt::Key_F8), [this] { OpenFontFace(); }},
    };
    for (const EditorKey& key : keys_) {
        auto* action = new QAction(this);
        action->setShortcut(QKeySequence(key.Key));
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(action, &QAction::triggered, this, [run = key.Run] { run(); });
        addAction(action);
    }
}

// A key that a control claimed for its own editing (Ctrl+A in the find box) still runs the
// editor's command.
bool FrmStory::PreviewKey(QKeyEvent& event)
{
    const QKeyCombination pressed = CombinationOf(event);
    for (const EditorKey& key : keys_) {
        if (key.Key == pressed) {
            key.Run();
            return true;
        }
    }
    return false;
}

bool FrmStory::eventFilter(QObject* watched, QEvent* event)
{
    const bool inMarkup = watched == richTextBox1_;
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // The held box claims none of its shortcuts: they go on to the window and the menus.
        if (inMarkup && markupHeld_) {
            event->ignore();
            return true;
        }
        break;
    case QEvent::KeyPress: {
        auto& key = static_cast<QKeyEvent&>(*event);
        if (IsCtrlAlone(key)) {
            HoldMarkupBox();
        }
        if (IsPlainEnter(key) && inMarkup) {
            return false;  // a new line, not the default button
        }
        if (IsPlainEnter(key) && watched == text1_) {
            Find();
            return true;
        }
        // A key that reached the held box does nothing there.
        return ToolWindow::eventFilter(watched, event) || (inMarkup && markupHeld_);
    }
    case QEvent::KeyRelease:
        ReleaseMarkupBox();
        break;
    default:
        break;
    }
    return ToolWindow::eventFilter(watched, event);
}

void FrmStory::HoldMarkupBox()
{
    if (markupHeld_) {
        return;
    }
    markupHeld_ = true;
    if (richTextBox1_->hasFocus()) {
        // Disabling the focused box would pass the focus on to the next control, maybe out of
        // the editor; it waits on the window instead.
        setFocus(Qt::OtherFocusReason);
    }
    richTextBox1_->setEnabled(false);
}

void FrmStory::ReleaseMarkupBox()
{
    if (!markupHeld_) {
        return;
    }
    markupHeld_ = false;
    richTextBox1_->setEnabled(true);
    if (hasFocus()) {
        richTextBox1_->setFocus(Qt::OtherFocusReason);
    }
}

// The focus waits on the window only while the box is held; at any other time (the editor
// coming back in front, a dialog closing) it goes on to the box.
void FrmStory::focusInEvent(QFocusEvent* event)
{
    ToolWindow::focusInEvent(event);
    if (!markupHeld_) {
        richTextBox1_->setFocus(event->reason());
    }
}

// Leaving the editor with Ctrl down (Ctrl+Z opening Save As) ends the hold; the release will
// come to another window.
void FrmStory::focusOutEvent(QFocusEvent* event)
{
    ToolWindow::focusOutEvent(event);
    if (markupHeld_) {
        markupHeld_ = false;
        richTextBox1_->setEnabled(true);
    }
}

void FrmStory::SaveByKey()
{
    if (!SaveEnabled(App()) || App().MainWindow == nullptr) {
        return;
    }
    App().MainWindow->RunSaveCommand();
    FocusMarkupBox();
}

void FrmStory::CutCopyPasteByKey(void (*command)(AppContext&, QTextEdit&))
{
    FocusMarkupBox();
    command(App(), *richTextBox1_);
}

}  // namespace vellumo
