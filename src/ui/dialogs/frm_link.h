// FrmLink: the link style dialog. The colours and decorations of links in the link, visited and
// hover-plus-active states, each colour edited in the colour mixer; the main menus are locked
// while it is open.
#pragma once

#include "common/tool_window.h"
#include "dialogs/link_style.h"

#include <array>

class QCheckBox;
class QGroupBox;

namespace vellumo {

class ColourSwatch;

class FrmLink : public ToolWindow {
    Q_OBJECT

  public:
    explicit FrmLink(AppContext& app);

    // Paints the six swatches from the link states' colours and ticks the nine style check
    // boxes from their texts. The colour mixer runs it after every change it makes here.
    void PaintForm3();

    // Makes one colour the mixer's: only its marker shows, the mixer edits it and is shown.
    void SelectColour(LinkStateKind kind, bool textColour);

  protected:
    void OnClosed() override;

  private:
    struct StateControls {
        ColourSwatch* Text = nullptr;
        ColourSwatch* Back = nullptr;
        std::array<QCheckBox*, 3> Style{};
        QCheckBox* Transparent = nullptr;
    };

    QGroupBox* BuildStateFrame(LinkStateKind kind);
    void SetTransparent(LinkStateKind kind, bool transparent);
    StateControls& ControlsOf(LinkStateKind kind);

    std::array<StateControls, 3> states_{};
    QCheckBox* chkActivate_ = nullptr;
};

}  // namespace vellumo
