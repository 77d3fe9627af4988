// Opening, following, closing and remembering the Page View.
#include "common/app_context.h"
#include "common/main_window_services.h"
#include "common/tool_windows.h"
#include "generate/frm_page_view.h"
#include "generate/page_view_links.h"
#include "generate/page_view_settings.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>

namespace vellumo {
namespace {

// Where the window opens the first time: the right half of the main window's inner area,
// beside the page, which the canvas shows from the left.
QRect FirstPlace(const AppContext& app)
{
    const QRect area = app.MainWindow->MdiArea().viewport()->rect();
    const int width = std::max(area.width() / 2, 320);
    return {std::max(area.width() - width, 0), 0, width, std::max(area.height(), 240)};
}

void OpenPageView(AppContext& app, const PageViewSettings& settings)
{
    auto* window = new FrmPageView(app);
    window->SetFitWidth(settings.FitWidth);
    const QRect place = settings.Frame.isValid() ? settings.Frame : FirstPlace(app);
    ShowToolWindow(app, window, static_cast<int>(place.top() * kTwipsPerPixel),
                   static_cast<int>(place.left() * kTwipsPerPixel));
    if (QMdiSubWindow* frame = ToolWindowFrame(*window)) {
        frame->resize(place.size());
    }
    window->ShowPage();
}

}  // namespace

void TogglePageView(AppContext& app)
{
    if (FindToolWindow<FrmPageView>(app) != nullptr) {
        CloseToolWindow<FrmPageView>(app);
        return;
    }
    PageViewSettings settings = ReadPageViewSettings();
    settings.Open = true;
    WritePageViewSettings(settings);
    OpenPageView(app, settings);
}

void RefreshPageView(AppContext& app)
{
    if (FrmPageView* window = FindToolWindow<FrmPageView>(app)) {
        window->ShowPage();
    }
}

void RestorePageView(AppContext& app)
{
    const PageViewSettings settings = ReadPageViewSettings();
    if (settings.Open && FindToolWindow<FrmPageView>(app) == nullptr) {
        OpenPageView(app, settings);
    }
}

void RememberPageView(const AppContext& app)
{
    PageViewSettings settings = ReadPageViewSettings();
    FrmPageView* window = FindToolWindow<FrmPageView>(app);
    settings.Open = window != nullptr;
    if (window != nullptr) {
        settings.FitWidth = window->FitWidth();
        if (const QMdiSubWindow* frame = ToolWindowFrame(*window)) {
            settings.Frame = frame->geometry();
        }
        window->KeepOpenState();
    }
    WritePageViewSettings(settings);
}

}  // namespace vellumo
