// FrmHyperlink: the link target and title for the editor's Hyperlink command. It locks the main
// window while open; there is no cancel, its close box abandons the command.
#pragma once

#include "common/tool_window.h"

#include <QPointer>

class QLineEdit;

namespace vellumo {

class FrmStory;

class FrmHyperlink : public ToolWindow {
    Q_OBJECT

  public:
    explicit FrmHyperlink(AppContext& app);

    // Serves `editor`: caption " Hyperlink - " and the selection it captured.
    void Serve(FrmStory& editor);

  private:
    void Apply();

    QPointer<FrmStory> editor_;
    QLineEdit* txtLink_ = nullptr;
    QLineEdit* txtTitle_ = nullptr;
};

// Opens the window for the editor's FVar, in front; an open one takes the new selection.
void OpenHyperlinkWindow(AppContext& app, FrmStory& editor);

}  // namespace vellumo
