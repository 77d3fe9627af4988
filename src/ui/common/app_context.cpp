// The shared operations of app_context.h that act on the main window.
#include "common/app_context.h"

#include "app/frm_mdi.h"

namespace vellumo {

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

}  // namespace vellumo
