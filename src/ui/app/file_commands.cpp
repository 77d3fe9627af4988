#include "app/file_commands.h"

#include "app/command_flow.h"
#include "app/frm_mdi.h"
#include "app/recovery_keeper.h"
#include "app/save_questions.h"
#include "canvas/box_creation.h"
#include "canvas/page_rebuild.h"
#include "canvas/page_view.h"
#include "canvas/zoom_grid.h"
#include "common/app_context.h"
#include "common/file_dialogs.h"
#include "common/message_box.h"
#include "common/tool_windows.h"
#include "generate/box_preview_links.h"
#include "io/free_memory.h"
#include "model/box_commands.h"
#include "model/page_rules.h"
#include "project/file_caption.h"
#include "project/project_reader.h"
#include "story/story_links.h"

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

constexpr int kQuestionTopTwips = 2000;
constexpr int kQuestionLeftTwips = 2500;

const QStringList kClosedByNew{u"FrmLink"_s,       u"FrmScroll"_s, u"FrmPageSize"_s,
                               u"FrmBackground"_s, u"FrmText"_s,   u"FrmImage"_s};
const QStringList kClosedByOpen{u"FrmLink"_s,       u"FrmScroll"_s, u"FrmPageSize"_s,
                                u"FrmBackground"_s, u"FrmText"_s,   u"FrmImage"_s};

void SetSave(AppContext& app, bool enabled)
{
    MainWindowOf(app).SetSaveEnabled(enabled);
}

// After a cancelled open dialog or a rejected file: a new page that no plain save can write
// over the file that was open before.
void LeaveNewPageWithoutFile(AppContext& app)
{
    ResetPageAndCanvas(app);
    SetSave(app, false);
    app.Run.CurrentFilePath.clear();
    RefreshCanvas(app);
}

void AnswerSaveQuestion(AppContext& app, QuestionAnswer answer, bool saveWasEnabled)
{
    RunState& run = app.Run;
    bool saveFailed = false;
    if (answer == QuestionAnswer::Yes) {
        run.SaveAsRequested = kFalse;
        saveFailed = SaveProjectWithOutcome(app) == SaveOutcome::Failed;
    }
    // A save that failed stops the New or the Open like Cancel, so the page it could not
    // write is not thrown away; the user has been told why.
    if (answer == QuestionAnswer::Cancel || saveFailed) {
        run.ExamplePending = kFalse;
        // The page still has the file it had; New had only switched "S&ave" off in advance.
        if (saveWasEnabled) {
            SetSave(app, true);
        }
        return;
    }
    MainWindowOf(app).SetClearExampleEnabled(false);
    run.PasteAvailable = kFalse;
    if (run.OpenAfterPrompt == kTrue) {
        ReadProject(app);
        return;
    }
    ResetPageAndCanvas(app);
    SetSave(app, false);
    run.CurrentFilePath.clear();
    RefreshCanvas(app);
}

void AskWhetherToSave(AppContext& app, const SaveQuestion& question, bool saveWasEnabled)
{
    auto* window = new FrmNew(app, question.Caption, question.Question);
    QObject::connect(window, &QuestionWindow::Answered, window,
                     [&app, saveWasEnabled](QuestionAnswer answer) {
                         AnswerSaveQuestion(app, answer, saveWasEnabled);
                     });
    ShowToolWindow(app, window, kQuestionTopTwips, kQuestionLeftTwips);
}

// The file ReadProject takes, or an empty text when the open dialog was cancelled.
QString ProjectPathToRead(AppContext& app, bool& examplePage)
{
    RunState& run = app.Run;
    examplePage = run.ExamplePending == kTrue;
    if (examplePage) {
        run.ExamplePending = kFalse;
        SetSave(app, false);
        return ExamplePagePath(app.ProgramFolder);
    }
    QString chosen;
    if (run.CommandLineOpen == kTrue) {
        run.CommandLineOpen = kFalse;
        chosen = run.LastOpenPath;
    } else {
        chosen = AskForFileName(MainWindowWidget(app), ProjectOpenRequest(run.LastOpenPath));
    }
    return WithoutSurroundingQuotes(chosen);
}

}  // namespace

void ResetPageAndCanvas(AppContext& app)
{
    // The list, naming and delete windows name the boxes of the page that goes. New and Open
    // close them here, when the page is really replaced, not before their question: a
    // cancelled question leaves the page and its windows as they were.
    CloseBoxWindows(app);
    ResetPage(app.Doc, app.Run);
    // Steps of the old page cannot be undone on another one.
    MainWindowOf(app).PageReplaced();
    // A reset page is a new page, whatever page was open before; reading the example page sets
    // the flag again once the file has been accepted.
    app.Run.ExampleOpen = kFalse;
    ResetCanvas(app.Doc, app.Run, app.Canvas);
    LayoutGrid(app.Doc, app.Run, app.Canvas);
    PlaceMarginLines(app.Doc, app.Run, app.Canvas);
    // The old page's stories may have been tens of megabytes: drop the view's copies too, and
    // give the freed memory back, so that New leaves the program as small as it started.
    if (auto* view = qobject_cast<PageView*>(app.View)) {
        view->ForgetLaidOutText();
    }
    ReturnFreeMemoryToSystem();
}

void NewCommand(AppContext& app)
{
    CloseBoxPreview(app);
    CloseToolWindows(app, kClosedByNew);
    RunState& run = app.Run;
    const bool saveWasEnabled = SaveEnabled(app);
    MainWindowOf(app).SetClearExampleEnabled(false);
    SetSave(app, false);
    run.PasteAvailable = kFalse;
    run.OpenAfterPrompt = kFalse;
    switch (DecideNew(app.Doc, run)) {
    case NewAction::AskToSave:
        AskWhetherToSave(app, NewFileQuestion(), saveWasEnabled);
        break;
    case NewAction::ResetAtOnce:
        ResetPageAndCanvas(app);
        run.CurrentFilePath.clear();
        RefreshCanvas(app);
        break;
    case NewAction::Nothing:
        // The page stays as it is, but work added to it from now on is asked about.
        run.ExampleOpen = kFalse;
        break;
    }
}

void OpenCommand(AppContext& app)
{
    CloseToolWindows(app, kClosedByOpen);
    app.Run.OpenAfterPrompt = kTrue;
    if (OpenAsksToSave(app.Doc)) {
        AskWhetherToSave(app, OpenFileQuestion(), SaveEnabled(app));
    } else {
        ReadProject(app);
    }
}

void ExamplePageCommand(AppContext& app)
{
    app.Run.ExamplePending = kTrue;
    MainWindowOf(app).SetClearExampleEnabled(true);
    OpenCommand(app);
}

void ClearExamplePageCommand(AppContext& app)
{
    NewCommand(app);
    MainWindowOf(app).SetClearExampleEnabled(false);
}

namespace {

// Reads `path` into the page that was just reset and shows it, under the caption and Save state
// of `pageFile` (the page's own file; empty for the example page or a page without one). A
// rejected file gets the reader's message and leaves a new page without a file.
bool ReadIntoPage(AppContext& app, const QString& path, const QString& pageFile, bool examplePage)
{
    RunState& run = app.Run;
    run.CurrentFilePath = pageFile;
    const ProjectReadResult result = ReadProjectFile(app.Doc, run, path, app.ProgramFolder);
    if (!result.Accepted) {
        CloseBoxPreview(app);
        ShowMessage(MainWindowWidget(app), result.ErrorTitle, result.ErrorText, MessageIcon::Error);
        LeaveNewPageWithoutFile(app);
        return false;
    }
    if (pageFile.isEmpty() && !examplePage) {
        // A recovered page that never had a file keeps the title of a new page.
        run.CaptionBase = kProgramTitle;
    } else {
        SetFileCaption(run, run.CurrentFilePath);
    }
    if (examplePage) {
        run.ExampleOpen = kTrue;
    } else {
        SetSave(app, !pageFile.isEmpty());
    }
    // The only file a recovery copy of this page may name as its own.
    MainWindowOf(app).Recovery().SetPageFile(pageFile);
    RebuildPageView(app.Doc, run, app.Canvas, app.ProgramFolder,
                    MainWindowOf(app).Page().PictureLoader());
    LayoutGrid(app.Doc, run, app.Canvas);
    // The margin lines of the page that was read, not of the one before.
    PlaceMarginLines(app.Doc, run, app.Canvas);
    CloseTextEditor(app);
    RefreshCanvas(app);
    return true;
}

}  // namespace

void ReadProject(AppContext& app)
{
    RunState& run = app.Run;
    ResetPageAndCanvas(app);
    RefreshCanvas(app);
    // Only the open dialog must never propose the example page: a file named on the command
    // line is read whatever its name ends with (it used to be dropped without a word).
    const QString commandLinePath = run.CommandLineOpen == kTrue ? run.LastOpenPath : QString();
    ForgetExamplePageAsLastOpen(run);
    if (run.CommandLineOpen == kTrue) {
        run.LastOpenPath = commandLinePath;
    }
    bool examplePage = false;
    const QString path = ProjectPathToRead(app, examplePage);
    if (path.isEmpty() && !examplePage) {
        CloseBoxPreview(app);
        LeaveNewPageWithoutFile(app);
        return;
    }
    run.LastOpenPath = path;
    ReadIntoPage(app, path, examplePage ? QString() : path, examplePage);
}

bool ReadRecoveredPage(AppContext& app, const QString& copyPath, const QString& pageFile,
                       bool saveEnabled)
{
    ResetPageAndCanvas(app);
    RefreshCanvas(app);
    if (!ReadIntoPage(app, copyPath, pageFile, false)) {
        return false;
    }
    // A page that had no plain Save (one from the command line) still asks for a name.
    SetSave(app, saveEnabled && !pageFile.isEmpty());
    return true;
}

}  // namespace vellumo
