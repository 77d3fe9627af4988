#include "app/desktop_program.h"

#include "app/startup.h"
#include "io/program_folder.h"

namespace vellumo {

ProgramFolders DefaultProgramFolders()
{
    return {ProgramFolder(), PreviewFolder()};
}

DesktopProgram::DesktopProgram(const ProgramFolders& folders)
    : canvas_(NewCanvasModel(run_.TwipsPerPixel)), app_{doc_, run_, canvas_, folders.ProgramFolder,
                                                        folders.PreviewFolder}
{
    window_ = std::make_unique<FrmMDI>(app_);
}

DesktopProgram::~DesktopProgram()
{
    // The windows refer to the document and the context; they go first.
    window_.reset();
}

bool DesktopProgram::Start(const QString& commandLine)
{
    lock_ = std::make_unique<InstanceLock>(app_.PreviewFolder);
    const bool goesOn = StartProgram(app_, lock_->IsFirstInstance(), commandLine);
    if (!goesOn) {
        lock_.reset();  // this instance has ended: the next start is a first instance
    }
    return goesOn;
}

}  // namespace vellumo
