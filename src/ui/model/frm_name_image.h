// FrmNameImage: the naming window of an image box. It answers Ctrl+S.
#pragma once

#include "model/name_window.h"

namespace vellumo {

class FrmNameImage : public NameWindow {
    Q_OBJECT

  public:
    FrmNameImage(AppContext& app, int slot);
};

}  // namespace vellumo
