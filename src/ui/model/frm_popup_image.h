// FrmPopupImage: the popup menu of the image box ImgIndex.
#pragma once

#include "model/popup_panel.h"

namespace vellumo {

class FrmPopupImage : public PopupPanel {
    Q_OBJECT

  public:
    explicit FrmPopupImage(AppContext& app);

  protected:
    void Choose(PopupEntry* entry) override;
    void ClosedWithoutChoice() override {}

  private:
    int slot_;
    PopupEntry* lock_;
    PopupEntry* unlock_;
    PopupEntry* preview_;
    PopupEntry* delete_;
};

}  // namespace vellumo
