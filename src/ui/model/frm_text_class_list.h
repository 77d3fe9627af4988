// FrmTextClassList: the list of the text boxes or of the text classes.
#pragma once

#include "model/list_window.h"

namespace vellumo {

class FrmTextClassList : public ListWindow {
    Q_OBJECT

  public:
    FrmTextClassList(AppContext& app, bool showBoxes);

    bool HasEntries() const { return hasEntries_; }
    void EditSelected() override;

  protected:
    void DeleteSelected() override;

  private:
    bool hasEntries_ = false;
};

}  // namespace vellumo
