// The editors' message windows: FrmMsg serves the text editor, FrmMsg2 the style sheet editor.
// Each is one shared window that is not modal: a new message replaces the one shown, the main
// window stays locked while it is open, and the editor beside it stays usable.
#pragma once

#include "common/tool_window.h"
#include "story/story_messages.h"

#include <QPointer>

class QLabel;

namespace vellumo {

class MessageWindow : public ToolWindow {
    Q_OBJECT

  public:
    MessageWindow(AppContext& app, const QString& windowName);

    // Shows `message`; "OK" closes the window and gives `focusAfterOk` the keyboard focus.
    void ShowMessage(const EditorMessage& message, QWidget* focusAfterOk);
    QString MessageText() const;

  private:
    QLabel* label_;
    QPointer<QWidget> focusAfterOk_;
};

class FrmMsg : public MessageWindow {
    Q_OBJECT

  public:
    explicit FrmMsg(AppContext& app);
};

class FrmMsg2 : public MessageWindow {
    Q_OBJECT

  public:
    explicit FrmMsg2(AppContext& app);
};

// The text editor's message (FrmMsg) at 4500, 3000 twips, in front; `focusAfterOk` is the
// markup box.
void ShowStoryMessage(AppContext& app, EditorMessageKind kind, QWidget* focusAfterOk);
void CloseStoryMessage(AppContext& app);

// The style sheet editor's "  No Text Selected" message (FrmMsg2), placed and locking alike.
void ShowStyleMessage(AppContext& app, QWidget* focusAfterOk);
void CloseStyleMessage(AppContext& app);

}  // namespace vellumo
