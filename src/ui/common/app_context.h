// What every window of the desktop program works on: the one page document, the run state, the
// canvas model and view, the folders, and the services of the main window that holds them all.
// Windows read and write the document directly; there is no change notification.
#pragma once

#include "canvas/canvas_model.h"
#include "common/main_window_services.h"
#include "model/page_document.h"
#include "model/run_state.h"

#include <QString>
#include <QStringView>

class QKeyEvent;
class QWidget;
class QMdiSubWindow;

namespace vellumo {

struct AppContext {
    PageDocument& Doc;
    RunState& Run;
    CanvasModel& Canvas;
    QString ProgramFolder;  // read-only program files: help pages, example page
    QString PreviewFolder;  // where output.html and preview.html are written
    MainWindowServices* MainWindow = nullptr;
    QWidget* View = nullptr;  // the page view, for the screen it is on and its position
};

// The main window as the parent of message boxes and file dialogs; nullptr before it exists.
QWidget* MainWindowWidget(const AppContext& app);

// The main menus and the canvas while a window that asks for a decision is open.
void DisableMainMenus(AppContext& app);
void EnableMainMenus(AppContext& app);
// "Bo&x Preview" of the main window on its own, as the text dialog loads a box or a class.
void SetBoxPreviewCommandEnabled(AppContext& app, bool enabled);

// F1, Ctrl+S, F9 and F12 for a tool window, by the window's name ("FrmImageList", ...).
// Returns whether the key was one of them and was handled.
bool HandleCommonKeys(AppContext& app, const QKeyEvent& event, QStringView windowName);

// Shows a tool window as a child of the main window, placed in twips from the top-left of the
// main window's inner area, in front.
QMdiSubWindow* ShowToolWindow(AppContext& app, QWidget* window, int topTwips, int leftTwips);

// Redraws what the canvas model changed (after the document or the model was changed outside
// the page view's own mouse and key handling).
void RefreshCanvas(AppContext& app);

// The commands other windows start: Save (SaveAsRequested decides whether a dialog asks for a
// name; returns false when it was cancelled or failed), the browser preview and help.
bool SaveProject(AppContext& app);
void PreviewPageInBrowser(AppContext& app);
void ShowHelp(AppContext& app, const QString& pageName);

// Whether "S&ave" is enabled: the page has a file of its own.
bool SaveEnabled(const AppContext& app);

}  // namespace vellumo
