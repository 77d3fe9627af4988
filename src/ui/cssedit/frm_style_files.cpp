// "Op&en" and "&Save": whole .css files through the program's file dialogs, with the paths last
// chosen proposed again (they are kept in the settings store between runs).
#include "common/busy_pointer.h"
#include "cssedit/frm_style.h"
#include "cssedit/style_sheet_files.h"

#include "common/app_context.h"
#include "common/file_dialogs.h"
#include "common/write_failure.h"

#include <QApplication>
#include <QPlainTextEdit>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

FileDialogRequest StyleSheetRequest(FileDialogRequest::Kind mode, const QString& proposedPath)
{
    FileDialogRequest request;
    request.Mode = mode;
    request.Caption =
        mode == FileDialogRequest::Kind::Open ? u"Open Style Sheet"_s : u"Save Style Sheet"_s;
    request.ProposedPath = proposedPath;
    request.Filter = u"Style Sheet Files (*.css)"_s;
    request.DefaultSuffix = u"css"_s;
    request.ConfirmOverwrite = false;
    return request;
}

}  // namespace

// A file that cannot be read (or is too large to be a style sheet) leaves the text as it was.
void FrmStyle::CSSOpen()
{
    ProtectFromRefresh();
    AppContext& app = App();
    const QString path =
        AskForFileName(MainWindowWidget(app),
                       StyleSheetRequest(FileDialogRequest::Kind::Open, app.Run.LastCssOpenPath));
    if (path.isEmpty()) {
        return;
    }
    app.Run.LastCssOpenPath = path;
    const BusyPointer busy;
    if (const std::optional<QString> text = ReadStyleSheetFile(path)) {
        rtbCss_->setPlainText(*text);
    }
}

// A failed write is reported and leaves the file that was there before; its name is not
// proposed next time.
void FrmStyle::Save()
{
    AppContext& app = App();
    const QString path =
        AskForFileName(MainWindowWidget(app),
                       StyleSheetRequest(FileDialogRequest::Kind::Save, app.Run.LastCssSavePath));
    if (path.isEmpty()) {
        return;
    }
    WriteResult written;
    {
        const BusyPointer busy;
        written = WriteStyleSheetFile(path, EditedText());
    }
    if (!written.Ok()) {
        ShowWriteFailure(app, path, written.Error);
        return;
    }
    app.Run.LastCssSavePath = path;
}

}  // namespace vellumo
