// FrmDecision: the Save HTML choice between embedding the style sheet and linking it, and
// whether image sources use the web server image path.
#pragma once

#include "common/tool_window.h"

namespace vellumo {

class FrmDecision : public ToolWindow {
    Q_OBJECT

  public:
    explicit FrmDecision(AppContext& app);
};

}  // namespace vellumo
