#include "common/file_dialogs.h"

#include "common/message_box.h"

#include <QFileDialog>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

FileDialogHandler& TestHandler()
{
    static FileDialogHandler handler;
    return handler;
}

const QString kProjectFilter = u"Vellumo DTP V4 Files (*.vel4)"_s;
const QString kProjectSuffix = u"vel4"_s;

// Qt's save dialog takes any typed path, also one in a folder that does not exist, which could
// then never be written. This one refuses such a name, says why and stays open. Asked for a
// folder, it takes the name of a new one whose parent exists, where Qt's would refuse it.
class ExistingFolderDialog : public QFileDialog {
  public:
    using QFileDialog::QFileDialog;

    void accept() override
    {
        const QStringList chosen = selectedFiles();
        if (fileMode() == Directory && !chosen.isEmpty() && IsNewFolder(chosen.constFirst())) {
            QDialog::accept();
            return;
        }
        if (acceptMode() == AcceptSave && !chosen.isEmpty()) {
            const QString folder = QFileInfo(chosen.constFirst()).absolutePath();
            if (!QFileInfo(folder).isDir()) {
                ShowMessage(this, windowTitle(),
                            folder +
                                u"\r\nThis folder does not exist.\r\nChoose an existing folder."_s,
                            MessageIcon::Warning);
                return;
            }
        }
        QFileDialog::accept();
    }

  private:
    static bool IsNewFolder(const QString& path)
    {
        const QFileInfo folder(path);
        return !folder.exists() && QFileInfo(folder.absolutePath()).isDir();
    }
};

void SetUpMode(QFileDialog& dialog, const FileDialogRequest& request)
{
    switch (request.Mode) {
    case FileDialogRequest::Kind::Open:
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        break;
    case FileDialogRequest::Kind::Save:
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.ConfirmOverwrite);
        break;
    case FileDialogRequest::Kind::Folder:
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        break;
    }
}

void Propose(QFileDialog& dialog, const QString& proposedPath)
{
    if (proposedPath.isEmpty()) {
        return;
    }
    const QFileInfo proposed(proposedPath);
    if (proposed.dir().exists() && proposedPath.contains(u'/')) {
        dialog.setDirectory(proposed.absolutePath());
    }
    dialog.selectFile(proposed.fileName());
}

}  // namespace

std::unique_ptr<QFileDialog> MakeFileDialog(QWidget* parent, const FileDialogRequest& request)
{
    auto dialog = std::make_unique<ExistingFolderDialog>(parent, request.Caption);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    if (request.Mode != FileDialogRequest::Kind::Folder) {
        dialog->setNameFilter(request.Filter);
        dialog->setDefaultSuffix(request.DefaultSuffix);
        // Pictures from cameras and other systems come as "IMG_1.JPG": a filter's pattern
        // matches every letter case of the name.
        dialog->setFilter(dialog->filter() & ~QDir::CaseSensitive);
    }
    SetUpMode(*dialog, request);
    if (request.Mode == FileDialogRequest::Kind::Folder) {
        // The folder opens at the proposal, with nothing typed yet.
        dialog->setDirectory(request.ProposedPath);
    } else {
        Propose(*dialog, request.ProposedPath);
    }
    return dialog;
}

QString AskForFileName(QWidget* parent, const FileDialogRequest& request)
{
    if (TestHandler()) {
        return TestHandler()(request);
    }
    const std::unique_ptr<QFileDialog> dialog = MakeFileDialog(parent, request);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) {
        return {};
    }
    return dialog->selectedFiles().constFirst();
}

void SetFileDialogHandlerForTests(FileDialogHandler handler)
{
    TestHandler() = std::move(handler);
}

FileDialogRequest ProjectOpenRequest(const QString& proposedPath)
{
    return {FileDialogRequest::Kind::Open,
            u"Open"_s,
            proposedPath,
            kProjectFilter,
            kProjectSuffix,
            false};
}

FileDialogRequest ProjectSaveRequest(const QString& proposedPath)
{
    return {FileDialogRequest::Kind::Save,
            u"Save As"_s,
            proposedPath,
            kProjectFilter,
            kProjectSuffix,
            false};
}

}  // namespace vellumo
