// FrmPopupText: the popup menu of the text box TxtIndex.
#pragma once

#include "model/popup_panel.h"

namespace vellumo {

class FrmPopupText : public PopupPanel {
    Q_OBJECT

  public:
    explicit FrmPopupText(AppContext& app);

  protected:
    void Choose(PopupEntry* entry) override;
    void ClosedWithoutChoice() override;

  private:
    void RedrawBox();

    int slot_;
    PopupEntry* copy_;
    PopupEntry* paste_;
    PopupEntry* font_;
    PopupEntry* lock_;
    PopupEntry* unlock_;
    PopupEntry* preview_;
    PopupEntry* edit_;
    PopupEntry* delete_;
};

}  // namespace vellumo
