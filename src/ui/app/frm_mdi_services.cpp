// What the other windows ask of the main window (MainWindowServices), carried out by the main
// window's own commands.
#include "app/file_commands.h"
#include "app/frm_mdi.h"
#include "app/outward_links.h"
#include "common/app_context.h"

namespace vellumo {

void FrmMDI::RunSaveCommand()
{
    SaveCommand(app_);
}

bool FrmMDI::SaveProjectNow()
{
    return SaveProjectWithOutcome(app_) == SaveOutcome::Saved;
}

void FrmMDI::PreviewInBrowser()
{
    OpenPagePreview(app_);
}

void FrmMDI::ShowHelpPage(const QString& pageName)
{
    OpenHelpPage(app_, pageName);
}

FrmMDI& MainWindowOf(const AppContext& app)
{
    // The program has no other main window; a context without one is a programming error.
    return dynamic_cast<FrmMDI&>(*app.MainWindow);
}

}  // namespace vellumo
