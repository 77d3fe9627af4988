// Stand-ins until the box preview lands.
#include "generate/box_preview_links.h"

#include "common/app_context.h"
#include "common/tool_windows.h"

using namespace Qt::Literals::StringLiterals;

namespace vellumo {

void OpenBoxPreview(AppContext& /*app*/) {}
void RefreshBoxPreview(AppContext& /*app*/) {}

void CloseBoxPreview(AppContext& app)
{
    CloseToolWindows(app, {u"frmBrowser"_s});
    app.Run.BoxPreviewMode = kFalse;
}

}  // namespace vellumo
