// FrmBorderStyle: the border style chooser. A click on a style's picture, or its key, gives text
// slot TxtIndex that BorderStyle at once; the main menus stay locked while it is open.
#pragma once

#include "common/tool_window.h"

class QFrame;

namespace vellumo {

class FrmBorderStyle : public ToolWindow {
    Q_OBJECT

  public:
    explicit FrmBorderStyle(AppContext& app);

    // The marker frame goes around the picture of TxtIndex's BorderStyle; a style outside the
    // four puts it around "dotted".
    void PlaceMarkerForSlot();

  private:
    void BuildPictures();
    void Choose(int index);
    void PlaceMarker(int index);

    QFrame* marker_ = nullptr;
};

}  // namespace vellumo
