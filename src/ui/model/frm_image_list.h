// FrmImageList: the list of the image boxes, each by name and picture file.
#pragma once

#include "model/list_window.h"

namespace vellumo {

class FrmImageList : public ListWindow {
    Q_OBJECT

  public:
    explicit FrmImageList(AppContext& app);

    // The entries again after an image box went away, the first one selected.
    void Refill();
    void EditSelected() override;

  protected:
    void DeleteSelected() override;
    void OnClosed() override;
};

}  // namespace vellumo
