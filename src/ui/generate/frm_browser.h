// The box preview window (frmBrowser): the text box or image box under edit, rendered by the
// embedded browser engine from the preview file, with a Refresh button below it. While it is
// open BoxPreviewMode is -1; closing it sets 0.
#pragma once

#include "common/tool_window.h"

class QPushButton;

namespace vellumo {

// Where the window opens in the main window's inner area, in twips.
constexpr int kBoxPreviewTwips = 800;

class FrmBrowser : public ToolWindow {
    Q_OBJECT

  public:
    explicit FrmBrowser(AppContext& app);

    // "&Refresh": writes the preview file again, then PreviewRender.
    void Refresh();
    // Sizes the window for the item under preview, shows it and loads the preview file. Writes
    // nothing: callers write the file first.
    void PreviewRender();

    // The engine's view; null when the engine could not be loaded.
    QWidget* BrowserView() const { return view_; }

  protected:
    void OnClosed() override;

  private:
    QWidget* view_ = nullptr;
    QPushButton* refresh_ = nullptr;
};

}  // namespace vellumo
