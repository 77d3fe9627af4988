// FrmClassSelect: the text class for the editor's Span and Div commands. Select inserts the
// construction and leaves the window open, so a second Select inserts it once more.
#pragma once

#include "common/tool_window.h"

#include <QPointer>

class QListWidget;

namespace vellumo {

class FrmStory;

class FrmClassSelect : public ToolWindow {
    Q_OBJECT

  public:
    explicit FrmClassSelect(AppContext& app);

    // Serves `editor` with the names of the text classes, sorted, the first one selected.
    void Serve(FrmStory& editor);

  private:
    void Select();

    QPointer<FrmStory> editor_;
    QListWidget* lstClass2_ = nullptr;
};

// Opens the window in front with the current classes; the text class list window closes.
void OpenClassSelectWindow(AppContext& app, FrmStory& editor);

}  // namespace vellumo
