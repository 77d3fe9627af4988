// The desktop program as one object: the page document, the run state, the canvas model, the
// shared context and the main window, plus the lock that tells a second instance.
#pragma once

#include "app/frm_mdi.h"
#include "app/instance_lock.h"
#include "canvas/canvas_model.h"
#include "common/app_context.h"
#include "model/page_document.h"
#include "model/run_state.h"

#include <memory>

namespace vellumo {

struct ProgramFolders {
    QString ProgramFolder;  // help pages, the example page and its pictures
    QString PreviewFolder;  // where previews are written
};

// The installed or build-tree program folder and the user's data folder.
ProgramFolders DefaultProgramFolders();

class DesktopProgram {
  public:
    explicit DesktopProgram(const ProgramFolders& folders = DefaultProgramFolders());
    ~DesktopProgram();
    DesktopProgram(const DesktopProgram&) = delete;
    DesktopProgram& operator=(const DesktopProgram&) = delete;

    // StartProgram with the whole command line. Returns whether the program goes on: a second
    // instance, or one whose window was closed during start-up, has closed its window already
    // and no longer holds the instance lock.
    bool Start(const QString& commandLine);

    AppContext& Context() { return app_; }
    FrmMDI& MainWindow() { return *window_; }

  private:
    PageDocument doc_;
    RunState run_;
    CanvasModel canvas_;
    AppContext app_;
    std::unique_ptr<FrmMDI> window_;
    std::unique_ptr<InstanceLock> lock_;
};

}  // namespace vellumo
