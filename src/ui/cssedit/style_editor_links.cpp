// Opening the style sheet editor from the main window's "Style S&heet".
#include "cssedit/cssedit_links.h"
#include "cssedit/frm_style.h"

#include "common/app_context.h"
#include "common/tool_windows.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <cmath>

namespace vellumo {
namespace {

constexpr int kEditorTopLeftTwips = 400;
constexpr int kEditorWidthTwips = 7000;
constexpr int kEditorHeightTwips = 8500;

int Pixels(int twips)
{
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

}  // namespace

// An open editor keeps its text and its place and only comes to the front; a new one opens
// with the whole page's style sheet.
void OpenStyleSheetEditor(AppContext& app)
{
    if (app.MainWindow == nullptr) {
        return;
    }
    if (FrmStyle* open = FindToolWindow<FrmStyle>(app)) {
        BringToolWindowToFront(*open);
        open->FocusEditor();
        return;
    }
    auto* editor = new FrmStyle(app);
    QMdiSubWindow* frame = ShowToolWindow(app, editor, kEditorTopLeftTwips, kEditorTopLeftTwips);
    frame->resize(Pixels(kEditorWidthTwips), Pixels(kEditorHeightTwips));
    editor->KeepMinimumSize();
    editor->FocusEditor();
}

}  // namespace vellumo
