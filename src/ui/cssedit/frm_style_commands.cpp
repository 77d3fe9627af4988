// The editor's commands on its text: the snippets, Refresh, Preview and the clipboard buttons.
#include "cssedit/css_snippets.h"
#include "cssedit/frm_style.h"
#include "cssedit/style_editing.h"
#include "cssedit/style_sheet_files.h"

#include "common/app_context.h"
#include "common/write_failure.h"
#include "generate/box_preview_links.h"
#include "story/frm_msg.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

namespace vellumo {

void FrmStyle::ProtectFromRefresh()
{
    cmdRefresh_->setEnabled(false);
}

QString FrmStyle::SelectedText() const
{
    return rtbCss_->textCursor().selectedText();
}

// The snippet replaces the selection, or goes in at the caret, and the caret lands where the
// snippet says: inside the comment, before the first "0" of a margin, or at the end.
void FrmStyle::InsertSnippet(const CssSnippet& snippet)
{
    ProtectFromRefresh();
    QTextCursor cursor = rtbCss_->textCursor();
    const int start = cursor.selectionStart();
    cursor.insertText(snippet.Text);
    cursor.setPosition(start + CaretInEditor(snippet));
    rtbCss_->setTextCursor(cursor);
    FocusEditor();
}

// The generated style sheet again, as on opening; every edit is lost.
void FrmStyle::Refresh()
{
    rtbCss_->setPlainText(WholePageStyleSheet(App().Doc, App().Run));
}

// The page in the browser with the edited text as its style sheet: from now until the editor
// closes every page preview links the style1.css written here. A style1.css that could not be
// written is reported and not linked, since it would be an older one or none at all.
void FrmStyle::Preview()
{
    AppContext& app = App();
    CloseBoxPreview(app);
    QString path;
    const WriteResult written = WriteEditedStyleSheet(app.PreviewFolder, EditedText(), &path);
    if (!written.Ok()) {
        ShowWriteFailure(app, path, written.Error);
        return;
    }
    app.Run.UseEditedStyleSheet = kTrue;
    PreviewPageInBrowser(app);
}

void FrmStyle::Cut()
{
    ProtectFromRefresh();
    const QString selected = SelectedText();
    if (!CutTakes(selected)) {
        ShowStyleMessage(App(), rtbCss_);
        return;
    }
    CloseStyleMessage(App());
    QGuiApplication::clipboard()->setText(ClipboardText(selected));
    QTextCursor cursor = rtbCss_->textCursor();
    cursor.removeSelectedText();
    rtbCss_->setTextCursor(cursor);
}

void FrmStyle::Copy()
{
    const QString selected = SelectedText();
    if (!CopyTakes(selected)) {
        ShowStyleMessage(App(), rtbCss_);
        return;
    }
    CloseStyleMessage(App());
    QGuiApplication::clipboard()->setText(ClipboardText(selected));
}

void FrmStyle::Paste()
{
    ProtectFromRefresh();
    CloseStyleMessage(App());
    rtbCss_->insertPlainText(QGuiApplication::clipboard()->text());
    FocusEditor();
}

}  // namespace vellumo
