// FrmName: the naming window of a text box or text class.
#pragma once

#include "model/name_window.h"

namespace vellumo {

class FrmName : public NameWindow {
    Q_OBJECT

  public:
    FrmName(AppContext& app, int slot);
};

}  // namespace vellumo
