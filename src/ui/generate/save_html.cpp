#include "generate/save_html.h"

#include "common/app_context.h"
#include "common/file_dialogs.h"
#include "common/tool_window.h"
#include "common/write_failure.h"
#include "generate/frm_decision.h"
#include "generate/output_files.h"

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

constexpr int kDecisionTop = 3000;
constexpr int kDecisionLeft = 3500;

// The save dialog: the page's own filter and extension, asking before an existing file is
// replaced.
FileDialogRequest HtmlSaveRequest(const QString& proposedPath)
{
    FileDialogRequest request;
    request.Mode = FileDialogRequest::Kind::Save;
    request.Caption = u"Save HTML"_s;
    request.ProposedPath = proposedPath;
    request.Filter = u"HTML Files (*.html)"_s;
    request.DefaultSuffix = u"html"_s;
    request.ConfirmOverwrite = true;
    return request;
}

}  // namespace

void OpenSaveHtml(AppContext& app)
{
    auto* window = new FrmDecision(app);
    window->OpenAt(kDecisionTop, kDecisionLeft);
}

void SaveHtml(AppContext& app, bool embedStyleSheet)
{
    app.Run.EmbedStyleSheet = embedStyleSheet ? kTrue : kFalse;
    const QString proposed = embedStyleSheet ? app.Run.HtmlFileName : QString();
    const QString path = AskForFileName(MainWindowWidget(app), HtmlSaveRequest(proposed));
    if (path.isEmpty()) {
        return;
    }
    // A name that could not be written is not kept as the next proposal.
    const QString previous = app.Run.HtmlFileName;
    app.Run.HtmlFileName = path;
    const WriteResult result = WriteHtmlFile(app.Doc, app.Run);
    if (!result.Ok()) {
        app.Run.HtmlFileName = previous;
        ShowWriteFailure(app, path, result.Error);
    }
}

}  // namespace vellumo
