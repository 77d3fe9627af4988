#include "app/startup.h"

#include "app/command_flow.h"
#include "app/file_association.h"
#include "app/file_commands.h"
#include "app/frm_mdi.h"
#include "app/frm_splash.h"
#include "app/page_undo.h"
#include "app/recovery_keeper.h"
#include "app/save_questions.h"
#include "app/settings.h"
#include "app/settings_store.h"
#include "canvas/box_creation.h"
#include "canvas/page_view.h"
#include "canvas/zoom_grid.h"
#include "common/app_context.h"
#include "common/message_box.h"
#include "common/tool_windows.h"
#include "common/waits.h"
#include "generate/page_view_links.h"
#include "model/page_rules.h"

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QMdiSubWindow>
#include <QScreen>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

constexpr int kStartupPauseMs = 500;
constexpr int kQueryQuitTwips = 400;

void CheckDisplay(AppContext& app)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    if (const auto warning =
            DisplayResolutionWarning(screen->size().width(), screen->size().height())) {
        ShowMessage(MainWindowWidget(app), warning->Title, warning->Text, MessageIcon::Warning);
    }
}

// Steps 9 and 10: the first page, laid out at the stored zoom.
void LayOutFirstPage(AppContext& app)
{
    PageDocument& doc = app.Doc;
    RunState& run = app.Run;
    ResetPage(doc, run);
    ResetCanvas(doc, run, app.Canvas);
    ApplyPageSize(doc, run, app.Canvas);
    LayoutGrid(doc, run, app.Canvas);
    ApplyZoom(doc, run, app.Canvas, MainWindowOf(app).Page().PictureLoader());
    MainWindowOf(app).ShowPageViewAtStartup();
    // The page of a freshly started program. A project named on the command line is read after
    // this and replaces the whole page, so nothing set here may be applied after that read:
    // a page saved in IE5 compatibility mode keeps it, however it was opened.
    doc.PageTitle = kProgramTitle;
    doc.PageBackColor = {255, 255, 255};
    doc.StandardsMode = kTrue;
}

void OpenCommandLineProject(AppContext& app, const QString& commandLine)
{
    app.Run.CommandLineOpen = kTrue;
    app.Run.CurrentFilePath = commandLine;
    app.Run.LastOpenPath = commandLine;
    ReadProject(app);
}

void CloseMainWindowNow(AppContext& app)
{
    app.Run.QuitConfirmed = kTrue;
    MainWindowOf(app).close();
}

void AnswerQueryQuit(AppContext& app, QuestionAnswer answer)
{
    RunState& run = app.Run;
    if (answer == QuestionAnswer::Cancel) {
        return;
    }
    if (answer == QuestionAnswer::Yes) {
        run.SaveAsRequested = kFalse;
        // A cancelled save dialog still ends the program; a write that failed does not, so
        // the page the user wanted to keep is still there to save elsewhere.
        if (SaveProjectWithOutcome(app) == SaveOutcome::Failed) {
            return;
        }
    }
    CloseMainWindowNow(app);
}

void AskToQuit(AppContext& app)
{
    if (auto* open = FindToolWindow<FrmQueryQuit>(app)) {
        ToolWindowFrame(*open)->raise();
        return;
    }
    auto* window = new FrmQueryQuit(app);
    QObject::connect(window, &QuestionWindow::Answered, window,
                     [&app](QuestionAnswer answer) { AnswerQueryQuit(app, answer); });
    ShowToolWindow(app, window, kQueryQuitTwips, kQueryQuitTwips);
}

}  // namespace

QString CommandLineOf(const QStringList& arguments)
{
    return arguments.mid(1).join(u' ');
}

bool StartProgram(AppContext& app, bool firstInstance, const QString& commandLine)
{
    FrmMDI& window = MainWindowOf(app);
    RunState& run = app.Run;
    window.SetSaveEnabled(false);
    window.SetClearExampleEnabled(false);
    DisableMainMenus(app);
    CheckDisplay(app);
    window.showMaximized();
    // The window takes its size now, so that the first layout below sees it.
    QCoreApplication::processEvents();
    run.CaptionBase = kProgramTitle;
    window.setWindowTitle(kProgramTitle);
    run.NumberLocale = NumberLocaleFor(QLocale());
    ReadSettingsAtStartup(app);
    app.Doc.PageWidth = 700;
    app.Doc.PageHeight = 1000;
    app.Doc.MarginLeft = 0;
    app.Doc.MarginTop = 0;
    // The main window can be closed during the waits. The close has run QueryClose and
    // Shutdown, but no event loop was running to end the program, so start-up ends here and
    // the caller does not start one.
    const auto closed = [&window] { return !window.isVisible(); };
    WaitProcessingEvents(kStartupPauseMs, closed);
    if (firstInstance && !closed()) {
        run.BuildNumber = u"029"_s;
        ShowStartupSplash(app);
    }
    if (closed()) {
        return false;
    }
    LayOutFirstPage(app);
    RegisterFileAssociation();
    if (!commandLine.isEmpty() && firstInstance) {
        OpenCommandLineProject(app, commandLine);
    }
    EnableMainMenus(app);
    window.Menus().ListClass->setEnabled(false);
    window.Menus().List2->setEnabled(false);
    // Also after a project from the command line: its first save asks for a file name.
    window.SetSaveEnabled(false);
    // The page is settled: what the person does from here on are the steps. The idle moments
    // of the waits above were none of theirs.
    window.Undo().Start();
    if (!firstInstance) {
        window.close();
        return !closed();
    }
    // Only the first instance keeps a recovery copy, and offers the one a crash left.
    // The Page View first, so that the recovery question opens in front of it.
    RestorePageView(app);
    window.Recovery().Start();
    OfferRecovery(app);
    return !closed();
}

bool QueryClose(AppContext& app)
{
    if (app.Run.QuitConfirmed == kTrue) {
        return true;
    }
    if (CloseAsksToSave(app.Doc, app.Run)) {
        AskToQuit(app);
        return false;
    }
    return true;
}

void Shutdown(AppContext& app)
{
    CloseToolWindow<FrmSplash>(app);
    // A normal end, whatever the answer to the question before it: no copy is left to offer.
    RecoveryKeeper& recovery = MainWindowOf(app).Recovery();
    recovery.NothingUnsaved();
    RememberPageView(app);
    WriteSettingsAtExit(app);
    recovery.WaitForFiles();
}

}  // namespace vellumo
