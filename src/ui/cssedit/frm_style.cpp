#include "cssedit/frm_style.h"

#include "common/app_context.h"
#include "cssedit/style_editing.h"
#include "cssedit/style_sheet_files.h"

#include <QPlainTextEdit>
#include <QTextDocument>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {

FrmStyle::FrmStyle(AppContext& app) : ToolWindow(app, u"FrmStyle"_s, MenuLock::None)
{
    setWindowTitle(u"Style Sheet Editor"_s);
    BuildControls();
    SetUpKeys();
    rtbCss_->setPlainText(WholePageStyleSheet(app.Doc, app.Run));
    FinishControls(nullptr);
}

QString FrmStyle::EditedText() const
{
    // The raw text: toPlainText() would turn non-breaking spaces into plain ones.
    return StyleSheetFileText(rtbCss_->document()->toRawText());
}

void FrmStyle::FocusEditor()
{
    rtbCss_->setEnabled(true);
    rtbCss_->setFocus();
}

void FrmStyle::OnClosed()
{
    ReleaseEditor();
    // Previews embed the generated style sheet again; style1.css stays where it is.
    App().Run.UseEditedStyleSheet = kFalse;
}

}  // namespace vellumo
