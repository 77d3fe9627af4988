// The shared operations of app_context.h: each asks the main window through its services, and
// does nothing while there is no main window yet.
#include "common/app_context.h"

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
    if (app.MainWindow != nullptr) {
        app.MainWindow->SetMainMenusEnabled(true);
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
