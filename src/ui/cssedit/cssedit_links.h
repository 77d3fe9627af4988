// The style sheet editor (FrmStyle), opened by the main window's "Style S&heet".
#pragma once

namespace vellumo {

struct AppContext;

// Shows the editor in front, holding the whole page's style sheet when it opens.
void OpenStyleSheetEditor(AppContext& app);

}  // namespace vellumo
