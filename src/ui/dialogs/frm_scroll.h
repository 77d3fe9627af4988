// FrmScroll: the scrollbar colour scheme dialog. A picture of a scrollbar in the scheme's seven
// colours, an option per part to edit its colour in the colour mixer (the part flashes red when
// chosen), seven presets, and the switch that writes the scheme into the style sheet. The main
// menus are locked while it is open.
#pragma once

#include "common/tool_window.h"
#include "dialogs/scrollbar_scheme.h"

#include <array>

class QCheckBox;
class QRadioButton;

namespace vellumo {

class ColourSwatch;
class ScrollbarPicture;

class FrmScroll : public ToolWindow {
    Q_OBJECT

  public:
    explicit FrmScroll(AppContext& app);

    // Repaints the selected part in the picture, and its swatch, in the part's colour. The
    // colour mixer runs it after every change it makes here.
    void ScrollMix();

    // Selects "&3D light" and gives its colour to the mixer, as opening and every preset do.
    void MixFirstPart();
    // Preset k (0 to 6) replaces the whole scheme.
    void ApplyPreset(int preset);

  protected:
    void OnClosed() override;

  private:
    QWidget* BuildPartOptions();
    QWidget* BuildPresets();
    void PaintAllParts();
    void Flash(ScrollbarPart part);
    void PartChosen(ScrollbarPart part);
    void PartReleased(ScrollbarPart part);
    void MixColourTarget();
    ScrollbarPart SelectedPart() const;

    ScrollbarPicture* picture_ = nullptr;
    std::array<QRadioButton*, kScrollbarPartCount> options_{};
    std::array<ColourSwatch*, kScrollbarPartCount> swatches_{};
    QCheckBox* chkActivate_ = nullptr;
    PresetFactors presetFactors_;
};

}  // namespace vellumo
