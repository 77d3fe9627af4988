// FrmDeleteBox: asks before a text box or text class is deleted.
#pragma once

#include "model/confirm_window.h"

namespace vellumo {

class FrmDeleteBox : public ConfirmWindow {
    Q_OBJECT

  public:
    // The text list words the question for a box or a class; the other callers keep the
    // window's own caption and label.
    struct Wording {
        QString Caption;
        QString Label;
    };
    static Wording OwnWording();

    FrmDeleteBox(AppContext& app, int slot, const Wording& wording);

  protected:
    void OnYes() override;

  private:
    int slot_;
};

}  // namespace vellumo
