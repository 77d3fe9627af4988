// FrmImageDelete: asks before an image box is deleted.
#pragma once

#include "model/confirm_window.h"

namespace vellumo {

class FrmImageDelete : public ConfirmWindow {
    Q_OBJECT

  public:
    FrmImageDelete(AppContext& app, int slot);

  protected:
    void OnYes() override;

  private:
    int slot_;
};

}  // namespace vellumo
