// A question with "&Yes" (the default) and "&Cancel" (also Escape): the base of the two delete
// confirmations.
#pragma once

#include "common/tool_window.h"

namespace vellumo {

class ConfirmWindow : public ToolWindow {
    Q_OBJECT

  public:
    struct Texts {
        QString WindowName;
        QString Caption;
        QString LabelName;
        QString Label;
        QString YesName;    // the "&Yes" button's control name
        QString CancelTip;  // empty for none
    };
    ConfirmWindow(AppContext& app, const Texts& texts);

  protected:
    // "&Yes": the window closes afterwards.
    virtual void OnYes() = 0;
};

}  // namespace vellumo
