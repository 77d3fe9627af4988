// The shared operations of app_context.h: each asks the main window through its services, and
// does nothing while there is no main window yet.
#include "common/app_context.h"

#include "common/tool_window.h"
#include "common/tool_windows.h"

#include <algorithm>

namespace vellumo {

QWidget* MainWindowWidget(const AppContext& app)
{
    return app.MainWindow != nullptr ? &app.MainWindow->AsWidget() : nullptr;
}

void DisableMainMenus(AppContext& app)
{
    if (app.MainWindow != nullptr) {
        app.MainWindow->SetMainMenusEnabled(false);
    }
}

void EnableMainMenus(AppContext& app)
{
    // A window that closes while another one still asks for a decision (the values dialog of a
    // mixer opened from the link style window) must not free the canvas under that one.
    const QList<QWidget*> windows = OpenToolWindows(app);
    const bool stillLocked = std::ranges::any_of(windows, [](QWidget* window) {
        const auto* tool = qobject_cast<ToolWindow*>(window);
        return tool != nullptr && tool->HoldsMenuLock();
    });
    if (app.MainWindow != nullptr && !stillLocked) {
        app.MainWindow->SetMainMenusEnabled(true);
    }
}

void SetBoxPreviewCommandEnabled(AppContext& app, bool enabled)
{
    if (app.MainWindow != nullptr) {
        app.MainWindow->SetBoxPreviewCommandEnabled(enabled);
    }
}

void RefreshCanvas(AppContext& app)
{
    if (app.MainWindow != nullptr) {
        app.MainWindow->Refresh();
    }
}

bool SaveEnabled(const AppContext& app)
{
    return app.MainWindow != nullptr && app.MainWindow->SaveEnabled();
}

bool SaveProject(AppContext& app)
{
    return app.MainWindow != nullptr && app.MainWindow->SaveProjectNow();
}

void PreviewPageInBrowser(AppContext& app)
{
    if (app.MainWindow != nullptr) {
        app.MainWindow->PreviewInBrowser();
    }
}

void ShowHelp(AppContext& app, const QString& pageName)
{
    if (app.MainWindow != nullptr) {
        app.MainWindow->ShowHelpPage(pageName);
    }
}

}  // namespace vellumo
