// FrmImageDim: an image box's top and left typed in page pixels, for the image slot selected
// when it opened. Its size is its picture's, so a box reaching beyond the page moves up or left
// instead.
#pragma once

#include "dialogs/dim_window.h"

namespace vellumo {

class FrmImageDim : public DimWindow {
    Q_OBJECT

  public:
    explicit FrmImageDim(AppContext& app);

    bool SlotHeld() override;

  protected:
    void Apply() override;

  private:
    QLineEdit* txtImageTop_ = nullptr;
    QLineEdit* txtImageLeft_ = nullptr;
};

}  // namespace vellumo
