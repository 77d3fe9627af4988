// The open and save file dialogs of the program, in one place so that tests can answer them.
#pragma once

#include <QString>

#include <functional>
#include <memory>

class QFileDialog;
class QWidget;

namespace vellumo {

struct FileDialogRequest {
    enum class Kind { Open, Save, Folder };
    Kind Mode = Kind::Open;
    QString Caption;
    QString ProposedPath;  // a full path or a bare name; empty proposes nothing
    QString Filter;        // "Description (*.ext)"
    QString DefaultSuffix;
    bool ConfirmOverwrite = false;  // save dialogs only
};

// The chosen path, or an empty text when the dialog was cancelled. Open dialogs accept only an
// existing file; save dialogs only an existing folder. Folder dialogs accept an existing folder
// or the name of a new one in an existing folder (the caller makes it); filter and suffix do not
// apply to them.
QString AskForFileName(QWidget* parent, const FileDialogRequest& request);

// The dialog that AskForFileName shows, set up for the request but not yet shown; tests look at
// which files it lists.
std::unique_ptr<QFileDialog> MakeFileDialog(QWidget* parent, const FileDialogRequest& request);

// Tests answer every dialog through a handler: it returns the path, or empty for Cancel.
using FileDialogHandler = std::function<QString(const FileDialogRequest& request)>;
void SetFileDialogHandlerForTests(FileDialogHandler handler);

// The project file dialogs: filter "Vellumo DTP V4 Files (*.vel4)", default suffix "vel4";
// the save dialog replaces an existing file without asking.
FileDialogRequest ProjectOpenRequest(const QString& proposedPath);
FileDialogRequest ProjectSaveRequest(const QString& proposedPath);

}  // namespace vellumo
