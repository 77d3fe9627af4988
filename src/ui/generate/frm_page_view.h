// The Page View window (FrmPageView): the whole generated page in the embedded browser engine,
// shown again whenever a change ends, at the canvas zoom or fitted to the window's width. The
// box under the pointer is outlined; a click on a box selects it on the canvas. (The canvas
// itself is the page view of the main window, PageView; this window shows the browser's page.)
#pragma once

#include "common/tool_window.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QPoint>

class QCheckBox;
class QLabel;

namespace vellumo {

class BoxOutline;

class FrmPageView : public ToolWindow {
    Q_OBJECT

  public:
    explicit FrmPageView(AppContext& app);

    // Generates the page and shows it when it differs from what the view shows. Changes that
    // come while the engine still renders the last one are gathered into one more load.
    void ShowPage();

    bool FitWidth() const;
    void SetFitWidth(bool fit);
    // The exit has noted that the window was open; its closing with the main window must not
    // note otherwise.
    void KeepOpenState() { openStateKept_ = true; }

    // The engine's view; null when the engine could not be loaded.
    QWidget* BrowserView() const { return view_; }
    // How many pages the view has finished loading, for whoever waits for the next one.
    int PagesShown() const { return pagesShown_; }

  protected:
    void OnClosed() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private Q_SLOTS:
    void PageLoaded(bool ok);

  private:
    void ApplyZoom();
    double ShownZoom() const;
    void WatchViewChild(QObject* child);
    void PointerAt(QPoint position);
    void ClickAt(QPoint position);
    void FindBoxAt(QPoint position, bool click);

    QCheckBox* fitWidth_ = nullptr;
    QLabel* problem_ = nullptr;
    QWidget* view_ = nullptr;
    BoxOutline* outline_ = nullptr;
    QByteArray shown_;
    bool everShown_ = false;
    bool loading_ = false;
    bool changedWhileLoading_ = false;
    QElapsedTimer loadStarted_;
    int pagesShown_ = 0;
    bool probing_ = false;
    bool probeAgain_ = false;
    QPoint pointer_;
    QPoint pressedAt_;
    bool openStateKept_ = false;
};

}  // namespace vellumo
