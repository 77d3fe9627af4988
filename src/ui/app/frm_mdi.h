// The main window FrmMDI: the menu bar, the MDI area that holds every tool window, and the
// page view at the bottom of it. The caption is always the run state's main caption.
#pragma once

#include "app/main_menus.h"
#include "canvas/canvas_events.h"

#include <QMainWindow>

class QMdiArea;

namespace vellumo {

struct AppContext;
class PageHost;
class PageView;

class FrmMDI : public QMainWindow {
    Q_OBJECT

  public:
    explicit FrmMDI(AppContext& app);

    QMdiArea& MdiArea() const { return *mdi_; }
    PageView& Page() const { return *view_; }
    const MainMenus& Menus() const { return menus_; }

    // The fifteen menus and the canvas together.
    void SetMainMenusEnabled(bool enabled);
    bool MainMenusEnabled() const;

    // "S&ave": enabled exactly while the page has a file of its own.
    void SetSaveEnabled(bool enabled);
    bool SaveEnabled() const;
    void SetClearExampleEnabled(bool enabled);

    // After the document or the canvas model changed: the view anchored and repainted, the
    // caption and the List entries brought up to date.
    void Refresh();
    // The first layout at start-up anchors the view 350 twips from the right edge and shows it.
    void ShowPageViewAtStartup();
    // The List entries follow whether boxes, classes and image boxes exist.
    void UpdateListEntries();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void ConnectFileCommands();
    void ConnectBoxCommands();
    void ConnectPageCommands();
    void ConnectHelpCommands();
    void CarryOut(const CanvasFollowUp& followUp);
    void Zoom(float zoomFactor);

    AppContext& app_;
    MainMenus menus_;
    QMdiArea* mdi_;
    PageView* view_;
    PageHost* host_;
    bool startupLayoutDone_ = false;
};

}  // namespace vellumo
