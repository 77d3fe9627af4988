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

// Where the window opens the first time: beside the canvas, which the main window anchors at
// the right of its inner area, over the whole height.
QRect FirstPlace(const AppContext& app)
{
    // The canvas's left edge is measured in the viewport's coordinates. When there is no view, or
    // the view is hidden, half the viewport's width is used instead.
    QWidget* area = app.MainWindow->MdiArea().viewport();
    int canvasLeft = area->width() / 2;
    if (app.View != nullptr && app.View->isVisible()) {
        canvasLeft = app.View->mapTo(area, QPoint(0, 0)).x();
    }
    // The upper bound is at least 320, so std::clamp always gets lo <= hi. For example, an area
    // 1200 wide with the canvas at 900 gives clamp(896, 320, 1200) = 896, and an area 200 wide
    // gives 320.
    const int width = std::clamp(canvasLeft - 4, 320, std::max(area->width(), 320));
    // The window starts at the area's top-left and takes its full height, which is never less than
    // 240.
    return {0, 0, width, std::max(area->height(), 240)};
}

void OpenPageView(AppContext& app, const PageViewSettings& settings)
{
    auto* window = new FrmPageView(app);
    window->SetFitWidth(settings.FitWidth);
    // A stored Frame is used as it is; an invalid one means nothing has been stored yet.
    const QRect place = settings.Frame.isValid() ? settings.Frame : FirstPlace(app);
    // The place is in pixels, but ShowToolWindow takes top and then left in twips, so both are
    // multiplied by kTwipsPerPixel.
    ShowToolWindow(app, window, static_cast<int>(place.top() * kTwipsPerPixel),
                   static_cast<int>(place.left() * kTwipsPerPixel));
    if (QMdiSubWindow* frame = ToolWindowFrame(*window)) {
        // The stored size is the frame's geometry as RememberPageView took it, so it is applied to
        // the frame and not to the inner widget.
        frame->resize(place.size());
    }
    window->ShowPage();
}

}  // namespace

void TogglePageView(AppContext& app)
{
    // Closing does not write Open as false; that value is written only when RememberPageView runs
    // at exit.
    if (FindToolWindow<FrmPageView>(app) != nullptr) {
        CloseToolWindow<FrmPageView>(app);
        return;
    }
    PageViewSettings settings = ReadPageViewSettings();
    // Open is stored as soon as the window opens, ahead of the exit-time save.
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
    // Both checks are needed: a window that is already open is not opened a second time.
    if (settings.Open && FindToolWindow<FrmPageView>(app) == nullptr) {
        OpenPageView(app, settings);
    }
}

void RememberPageView(const AppContext& app)
{
    PageViewSettings settings = ReadPageViewSettings();
    FrmPageView* window = FindToolWindow<FrmPageView>(app);
    // Open records only whether the window exists now. Place and size are updated only when there
    // is a window, so a closed window keeps its last stored frame.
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
