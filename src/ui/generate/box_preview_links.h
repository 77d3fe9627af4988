// The box preview (frmBrowser): one text box or image box rendered by the browser engine in a
// small tool window. While it is open BoxPreviewMode is -1 and page previews rewrite its file.
#pragma once

namespace vellumo {

struct AppContext;

// "Bo&x Preview" and the popups' "  Box Preview": BoxPreviewMode -1, the window 800 twips from
// the top and left, in front, showing the item under preview.
void OpenBoxPreview(AppContext& app);
// After a mouse release on a box: when the preview is open it shows the box now under edit.
void RefreshBoxPreview(AppContext& app);
// Closes the preview window when it is open; BoxPreviewMode is 0 afterwards in every case.
void CloseBoxPreview(AppContext& app);

}  // namespace vellumo
