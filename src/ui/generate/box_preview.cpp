// Opening, following and closing the box preview.
#include "common/app_context.h"
#include "common/tool_windows.h"
#include "generate/box_preview_links.h"
#include "generate/frm_browser.h"

namespace vellumo {

// Keeps BoxPreviewMode in step with the preview window: opening sets kTrue and reuses or creates
// the FrmBrowser, a refresh does nothing unless the mode is kTrue, and closing clears the mode
// whether or not a window was open.
void OpenBoxPreview(AppContext& app)
{
    app.Run.BoxPreviewMode = kTrue;
    FrmBrowser* window = FindToolWindow<FrmBrowser>(app);
    if (window == nullptr) {
        window = new FrmBrowser(app);
    }
    window->OpenAt(kBoxPreviewTwips, kBoxPreviewTwips);
    window->Refresh();
}

void RefreshBoxPreview(AppContext& app)
{
    if (app.Run.BoxPreviewMode != kTrue) {
        return;
    }
    if (FrmBrowser* window = FindToolWindow<FrmBrowser>(app)) {
        window->Refresh();
    }
}

void CloseBoxPreview(AppContext& app)
{
    CloseToolWindow<FrmBrowser>(app);
    app.Run.BoxPreviewMode = kFalse;
}

}  // namespace vellumo
