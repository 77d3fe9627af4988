// SaveProject: a plain save of the page's own file behind the progress window, or a save under
// a name chosen in the save dialog. A write that fails is shown and changes nothing.
#include "app/file_commands.h"
#include "app/frm_mdi.h"
#include "app/frm_save_ind.h"
#include "app/recovery_keeper.h"
#include "common/app_context.h"
#include "common/file_dialogs.h"
#include "common/write_failure.h"
#include "io/text_file.h"
#include "project/file_caption.h"
#include "project/project_writer.h"

namespace vellumo {

SaveOutcome SaveProjectWithOutcome(AppContext& app)
{
    RunState& run = app.Run;
    const QString previousPath = run.CurrentFilePath;
    const QString previousCaption = run.CaptionBase;
    QString path;
    QByteArray bytes;
    if (run.SaveAsRequested != kTrue && !run.CurrentFilePath.isEmpty() && SaveEnabled(app)) {
        // The page and file as they are now are what the user asked to save, whatever other
        // commands run while the indicator keeps the window responsive.
        path = run.CurrentFilePath;
        bytes = ProjectFileBytes(app.Doc);
        RunSaveIndicator(app);
    } else {
        path = AskForFileName(MainWindowWidget(app), ProjectSaveRequest(run.CurrentFilePath));
        if (path.isEmpty()) {
            return SaveOutcome::Cancelled;
        }
        run.CurrentFilePath = path;
        SetFileCaption(run, path);
        MainWindowOf(app).setWindowTitle(run.MainCaption());
        bytes = ProjectFileBytes(app.Doc);
    }
    const WriteResult written = WriteFileAtomically(path, bytes);
    if (!written.Ok()) {
        if (run.CurrentFilePath == path) {
            run.CurrentFilePath = previousPath;
            run.CaptionBase = previousCaption;
            MainWindowOf(app).setWindowTitle(run.MainCaption());
        }
        ShowWriteFailure(app, path, written.Error);
        return SaveOutcome::Failed;
    }
    // Unless a New or an Open during the indicator gave the page another file (or none).
    if (run.CurrentFilePath == path) {
        MainWindowOf(app).SetSaveEnabled(true);
        MainWindowOf(app).Recovery().SetPageFile(path);
        // Saved under a name of its own, the example page has become the user's page.
        run.ExampleOpen = kFalse;
    }
    // The recovery copy is no longer needed unless the page changed while it was being saved.
    if (run.CurrentFilePath == path && ProjectFileBytes(app.Doc) == bytes) {
        MainWindowOf(app).PageSaved();
    }
    return SaveOutcome::Saved;
}

void SaveCommand(AppContext& app)
{
    app.Run.SaveAsRequested = kFalse;
    SaveProjectWithOutcome(app);
}

void SaveAsCommand(AppContext& app)
{
    app.Run.SaveAsRequested = kTrue;
    SaveProjectWithOutcome(app);
}

}  // namespace vellumo
