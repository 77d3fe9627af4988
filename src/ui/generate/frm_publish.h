// FrmPublish: the choices of publishing the page into a folder. They are the two questions of
// the Save HTML window, asked again each time, because the last Save HTML may lie long behind
// and a preview changes its style sheet choice.
#pragma once

#include "common/tool_window.h"

#include <functional>

namespace vellumo {

class FrmPublish : public ToolWindow {
    Q_OBJECT

  public:
    // Told the choice after the window has closed; a cancel tells nothing.
    using Chosen = std::function<void(bool embedStyleSheet, bool useWebImagePath)>;

    FrmPublish(AppContext& app, Chosen chosen);
};

}  // namespace vellumo
