/*
 * Runs the Publish command as a chain of windows: the choice window's answer opens a folder
 * dialog, a folder that is neither empty nor new first gets a Yes/No/Cancel question, and the
 * page, its style sheet and its pictures are then written behind a progress window and reported in
 * a message. Control runs PublishCommand, ChooseFolder, AskBeforeReplacing when needed, Publish,
 * then WriteWithProgress. A No answer leads back to ChooseFolder with the rejected folder proposed
 * again. The style sheet editor's text is read when publishing starts, not when the choice was
 * made.
 */
#include "app/publish_command.h"

#include "app/save_questions.h"
#include "common/app_context.h"
#include "common/file_dialogs.h"
#include "common/message_box.h"
#include "common/tool_windows.h"
#include "common/waits.h"
#include "common/write_failure.h"
#include "cssedit/frm_style.h"
#include "generate/frm_publish.h"
#include "generate/publish_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QProgressDialog>
#include <QStringList>
#include <QTimer>

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

// Where the Save HTML choice opens, and where the save questions open.
constexpr int kChoiceTop = 3000;
constexpr int kChoiceLeft = 3500;
constexpr int kQuestionTwips = 400;
// Milliseconds, passed through WaitLength, before the progress window shows itself.
constexpr int kProgressDelayMs = 500;
const QString kPublishTitle = u"Publish"_s;

// Declared ahead because AskBeforeReplacing, defined before it, calls it on a No answer.
void ChooseFolder(AppContext& app, const PublishChoices& choices, const QString& proposed);

// The folder of the page's own file, or the home folder for a page without one.
QString ProposedFolder(const AppContext& app)
{
    const QString& file = app.Run.CurrentFilePath;
    return file.isEmpty() ? QDir::homePath() : QFileInfo(file).absolutePath();
}

// The style sheet editor's text while its preview links it in place of the generated one.
std::optional<QString> EditedStyleSheetInForce(const AppContext& app)
{
    // Both the run state's flag and an open editor window are needed; without either, nothing is
    // returned.
    if (app.Run.UseEditedStyleSheet != kTrue) {
        return std::nullopt;
    }
    if (const auto* editor = FindToolWindow<FrmStyle>(app)) {
        return editor->EditedText();
    }
    return std::nullopt;
}

PublishOutcome WriteWithProgress(AppContext& app, const PublishPlan& plan, const QString& folder)
{
    // The range runs from 0 to the number of pictures in the plan. The null cancel text leaves the
    // window without a Cancel button.
    QProgressDialog progress(u"Copying the pictures of the page..."_s, QString(), 0,
                             static_cast<int>(plan.Pictures.size()), MainWindowWidget(app));
    progress.setObjectName(u"PublishProgress"_s);
    progress.setWindowTitle(kPublishTitle);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(WaitLength(kProgressDelayMs));
    // The progress window lets events through; no command may start meanwhile.
    DisableMainMenus(app);
    // Setting the first value starts the dialog's delay, so a short copy ends before the window
    // ever appears.
    progress.setValue(0);
    const PublishOutcome outcome = WritePublishedFolder(
        plan, folder, [&progress](int handled, int /*total*/) { progress.setValue(handled); });
    EnableMainMenus(app);
    return outcome;
}

void Publish(AppContext& app, PublishChoices choices, const QString& folder)
{
    // The choices arrive by value, so filling in the edited sheet leaves the caller's copy alone.
    choices.EditedStyleSheet = EditedStyleSheetInForce(app);
    const PublishPlan plan = PlanPublish(app.Doc, app.Run, choices, app.ProgramFolder);
    const PublishOutcome outcome = WriteWithProgress(app, plan, folder);
    const bool failed = outcome.WriteFailed();
    // A failed write gives an error under the write-failure title, a complete publish gives
    // information, and anything else, such as missing pictures, gives a warning.
    const MessageIcon icon = failed               ? MessageIcon::Error
                             : outcome.Complete() ? MessageIcon::Information
                                                  : MessageIcon::Warning;
    ShowMessage(MainWindowWidget(app), failed ? kWriteFailedTitle : kPublishTitle,
                PublishMessageText(outcome, folder), icon);
}

// Yes publishes into the folder, No asks for another one, Cancel ends the command.
void AskBeforeReplacing(AppContext& app, const PublishChoices& choices, const QString& folder)
{
    auto* question = new QuestionWindow(
        app, u"FrmPublishFolder"_s, u"LblPublishFolder"_s, u" Publish"_s,
        u"The folder\r\n"_s + QDir::toNativeSeparators(folder) +
            u"\r\nis not empty. Files in it with the names of the page, its style sheet and its "
            u"pictures will be replaced.\r\n\r\nDo you wish to publish into this folder? "
            u"No chooses another folder."_s);
    QObject::connect(question, &QuestionWindow::Answered, question,
                     [&app, choices, folder](QuestionAnswer answer) {
                         // Cancel ends the command without any message.
                         if (answer == QuestionAnswer::Cancel) {
                             return;
                         }
                         // Once the question has closed and given the menus back.
                         QTimer::singleShot(0, MainWindowWidget(app),
                                            [&app, choices, folder, answer] {
                                                if (answer == QuestionAnswer::Yes) {
                                                    Publish(app, choices, folder);
                                                } else {
                                                    ChooseFolder(app, choices, folder);
                                                }
                                            });
                     });
    ShowToolWindow(app, question, kQuestionTwips, kQuestionTwips);
}

void ChooseFolder(AppContext& app, const PublishChoices& choices, const QString& proposed)
{
    FileDialogRequest request;
    request.Mode = FileDialogRequest::Kind::Folder;
    request.Caption = u"Publish into Folder"_s;
    request.ProposedPath = proposed;
    // An empty answer means the folder dialog was cancelled.
    const QString folder = AskForFileName(MainWindowWidget(app), request);
    if (folder.isEmpty()) {
        return;
    }
    // An empty or new folder has nothing to replace, so it is published without asking.
    if (FolderIsEmptyOrNew(folder)) {
        Publish(app, choices, folder);
    } else {
        AskBeforeReplacing(app, choices, folder);
    }
}

}  // namespace

void PublishCommand(AppContext& app)
{
    // The choice window supplies only its two check boxes. The edited style sheet stays unset
    // here, and Publish fills it in.
    auto* window = new FrmPublish(app, [&app](bool embedStyleSheet, bool useWebImagePath) {
        ChooseFolder(app, {embedStyleSheet, useWebImagePath, std::nullopt}, ProposedFolder(app));
    });
    window->OpenAt(kChoiceTop, kChoiceLeft);
}

QString PublishMessageText(const PublishOutcome& outcome, const QString& folder)
{
    QStringList failures;
    QStringList leftAlone;
    QStringList pictures;
    // Problems fall into three groups: WriteFailed goes to failures through WriteFailureText,
    // NotAPlainFile goes to leftAlone, and every other kind counts as a picture the page cannot
    // find.
    for (const PublishProblem& problem : outcome.Problems) {
        if (problem.What == PublishProblem::Kind::WriteFailed) {
            failures << WriteFailureText(problem.Path, problem.Other);
        } else if (problem.What == PublishProblem::Kind::NotAPlainFile) {
            leftAlone << DescribeProblem(problem);
        } else {
            pictures << DescribeProblem(problem);
        }
    }
    const QString shownFolder = QDir::toNativeSeparators(folder);
    // With no problems at all, the text is a plain success note naming the folder.
    if (failures.isEmpty() && leftAlone.isEmpty() && pictures.isEmpty()) {
        return u"The page was published in the folder\r\n"_s + shownFolder +
               u"\r\n\r\nOpen index.html there to see it, or upload the whole folder to the web "
               u"server."_s;
    }
    const QString picturesText = pictures.join(u"\r\n"_s);
    // With only picture problems, the page still counts as published, and the missing pictures are
    // listed after it.
    if (failures.isEmpty() && leftAlone.isEmpty()) {
        return u"The page was published in the folder\r\n"_s + shownFolder +
               u"\r\nbut these pictures are not in it where the page looks for them:\r\n\r\n"_s +
               picturesText;
    }
    // Each write failure becomes its own paragraph, followed by the left-alone block and then the
    // pictures. For example, one failed write plus one missing picture gives the failure text, a
    // blank line, the pictures heading and the single picture line.
    QStringList parts = failures;
    if (!leftAlone.isEmpty()) {
        parts << u"Not everything could be published in the folder\r\n"_s + shownFolder +
                     u"\r\n\r\n"_s + leftAlone.join(u"\r\n"_s);
    }
    QString text = parts.join(u"\r\n\r\n"_s);
    if (!pictures.isEmpty()) {
        text += u"\r\n\r\nThese pictures are not in the folder where the page looks for them:"
                u"\r\n\r\n"_s +
                picturesText;
    }
    return text;
}

}  // namespace vellumo
