// FrmBackground: the page background colour and the background picture with its repeat mode.
// Every choice goes into the page document at once; the main menus stay usable.
#pragma once

#include "common/tool_window.h"

class QButtonGroup;
class QLabel;
class QPushButton;

namespace vellumo {

class ColourSwatch;

class FrmBackground : public ToolWindow {
    Q_OBJECT

  public:
    explicit FrmBackground(AppContext& app);

    // The swatch and the canvas take PageBackColor; the colour mixer runs it after every
    // change it makes here.
    void ShowBackColour();

  protected:
    void OnClosed() override;

  private:
    void ChooseMode(std::int16_t mode);
    void OpenPictureFile();
    void MixBackColour();

    QButtonGroup* options_ = nullptr;
    QPushButton* cmdOpenFile_ = nullptr;
    QPushButton* cmdBackColor_ = nullptr;
    ColourSwatch* swatch_ = nullptr;
    QLabel* lblFile_ = nullptr;
};

}  // namespace vellumo
