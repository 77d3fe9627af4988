// What the windows ask of the main window, without knowing it: the main window implements this
// and the AppContext points to it, so that no window includes the main window's folder.
#pragma once

#include <QString>

class QMdiArea;
class QWidget;

namespace vellumo {

class MainWindowServices {
  public:
    // The main menus and the canvas together, locked while a window asks for a decision.
    virtual void SetMainMenusEnabled(bool enabled) = 0;
    // "Bo&x Preview" alone: a text class has no box to preview.
    virtual void SetBoxPreviewCommandEnabled(bool enabled) = 0;
    // After the document or the canvas model changed outside the page view's own handling.
    virtual void Refresh() = 0;
    // Whether "S&ave" is enabled: the page has a file of its own.
    virtual bool SaveEnabled() const = 0;
    // "S&ave" as its menu entry runs it.
    virtual void RunSaveCommand() = 0;
    // A save as SaveAsRequested asks for; false when it was cancelled or failed.
    virtual bool SaveProjectNow() = 0;
    virtual void PreviewInBrowser() = 0;
    virtual void ShowHelpPage(const QString& pageName) = 0;
    // The area the tool windows live in.
    virtual QMdiArea& MdiArea() const = 0;
    // The main window itself, the parent of message boxes and file dialogs.
    virtual QWidget& AsWidget() = 0;

  protected:
    MainWindowServices() = default;
    ~MainWindowServices() = default;
    MainWindowServices(const MainWindowServices&) = delete;
    MainWindowServices& operator=(const MainWindowServices&) = delete;
};

}  // namespace vellumo
