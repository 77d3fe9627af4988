// The main window FrmMDI: the menu bar, the MDI area that holds every tool window, and the
// page view at the bottom of it. The caption is always the run state's main caption. The other
// windows reach it only through the MainWindowServices of the AppContext.
#pragma once

#include "app/main_menus.h"
#include "canvas/canvas_events.h"
#include "common/main_window_services.h"

#include <QMainWindow>

class QMdiArea;

namespace vellumo {

struct AppContext;
class PageHost;
class PageUndo;
class RecoveryKeeper;
class PageView;

class FrmMDI : public QMainWindow, public MainWindowServices {
    Q_OBJECT

  public:
    explicit FrmMDI(AppContext& app);

    QMdiArea& MdiArea() const override { return *mdi_; }
    PageView& Page() const { return *view_; }
    const MainMenus& Menus() const { return menus_; }
    QWidget& AsWidget() override { return *this; }

    // The fifteen menus and the canvas together.
    void SetMainMenusEnabled(bool enabled) override;
    void SetBoxPreviewCommandEnabled(bool enabled) override;
    bool MainMenusEnabled() const;

    // "S&ave": enabled exactly while the page has a file of its own.
    void SetSaveEnabled(bool enabled);
    bool SaveEnabled() const override;
    void SetClearExampleEnabled(bool enabled);

    // The commands the tool windows start.
    void RunSaveCommand() override;
    bool SaveProjectNow() override;
    void PreviewInBrowser() override;
    void ShowHelpPage(const QString& pageName) override;

    // After the document or the canvas model changed: the view anchored and repainted, the
    // caption and the List entries brought up to date.
    void Refresh() override;
    // The first layout at start-up anchors the view 350 twips from the right edge and shows it.
    void ShowPageViewAtStartup();
    // The List entries follow whether boxes, classes and image boxes exist.
    void UpdateListEntries();

    // New, Open and the example page replace the page: the undo history starts again.
    void PageReplaced();
    PageUndo& Undo() const { return *undo_; }
    RecoveryKeeper& Recovery() const { return *recovery_; }
    // A save left nothing unsaved: the recovery copy goes.
    void PageSaved();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void ConnectFileCommands();
    void ConnectBoxCommands();
    void ConnectPageCommands();
    void ConnectHelpCommands();
    void ConnectArrangeCommands();
    void CarryOut(const CanvasFollowUp& followUp);
    void Zoom(float zoomFactor);

    AppContext& app_;
    MainMenus menus_;
    QMdiArea* mdi_;
    PageView* view_;
    PageUndo* undo_ = nullptr;
    RecoveryKeeper* recovery_ = nullptr;
    PageHost* host_;
    bool startupLayoutDone_ = false;
};

// The main window behind the services of the context, for the main window's own commands.
FrmMDI& MainWindowOf(const AppContext& app);

}  // namespace vellumo
