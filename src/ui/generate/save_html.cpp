#include "generate/save_html.h"

#include "app/app_context.h"
#include "app/message_box.h"
#include "generate/frm_decision.h"
#include "generate/output_files.h"
#include "model/tool_window.h"

#include <QFileDialog>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

constexpr int kDecisionTop = 3000;
constexpr int kDecisionLeft = 3500;

HtmlFileAnswer& TestAnswer()
{
    static HtmlFileAnswer answer;
    return answer;
}

// The save dialog: the page's own filter and extension, asking before an existing file is
// replaced. Returns an empty path when it was cancelled.
QString ChooseHtmlFile(QWidget* parent, const QString& proposedName)
{
    if (TestAnswer()) {
        return TestAnswer()(proposedName);
    }
    QFileDialog dialog(parent, u"Save HTML"_s, QString(), u"HTML Files (*.html)"_s);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(u"html"_s);
    if (!proposedName.isEmpty()) {
        dialog.selectFile(proposedName);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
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
    QWidget* parent = MainWindowWidget(app);
    const QString path = ChooseHtmlFile(parent, embedStyleSheet ? app.Run.HtmlFileName : QString());
    if (path.isEmpty()) {
        return;
    }
    app.Run.HtmlFileName = path;
    const WriteResult result = WriteHtmlFile(app.Doc, app.Run);
    if (!result.Ok()) {
        ShowMessage(parent, u"Save HTML"_s,
                    u"The page could not be saved as \"%1\".\n\n%2"_s.arg(path, result.Error),
                    MessageIcon::Error);
    }
}

void SetHtmlFileAnswerForTests(HtmlFileAnswer answer)
{
    TestAnswer() = std::move(answer);
}

}  // namespace vellumo
