// FrmTextDim: a text box's top, left, width and height typed in page pixels, and its Auto
// Height, for the text slot selected when it opened.
#pragma once

#include "dialogs/dim_window.h"

class QCheckBox;

namespace vellumo {

class FrmTextDim : public DimWindow {
    Q_OBJECT

  public:
    explicit FrmTextDim(AppContext& app);

    bool SlotHeld() override;

  protected:
    void Apply() override;

  private:
    void FillTextDims();
    void ToggleAutoHeight(bool on);
    const TextItem& Item();

    QLineEdit* txtTop_ = nullptr;
    QLineEdit* txtLeft_ = nullptr;
    QLineEdit* txtWidth_ = nullptr;
    QLineEdit* txtHeight_ = nullptr;
    QCheckBox* checkAuto_ = nullptr;
};

}  // namespace vellumo
