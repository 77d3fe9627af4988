// FrmColorValues, opened by a click on the mixer's sample: the three values typed in decimal
// or hexadecimal. "&Apply and Close" sets the mixer's sliders, each slider that changes mixing
// at once; "&Cancel" and the close box change nothing. The mixer is disabled while it is open.
#pragma once

#include "common/tool_window.h"
#include "dialogs/colour_mixer_values.h"

#include <QPointer>

#include <array>

class QLineEdit;
class QRadioButton;

namespace vellumo {

class FrmColor;

class FrmColorValues : public ToolWindow {
    Q_OBJECT

  public:
    FrmColorValues(AppContext& app, FrmColor& mixer);

    // Shows the dialog over the mixer's sample, in front.
    void OpenBeside(const QWidget& mixer);

  protected:
    bool PreviewKey(QKeyEvent& event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void OnClosed() override;

  private:
    ValueBase Base() const;
    void SwitchTo(ValueBase base);
    void Apply();
    bool IsBox(const QObject* object) const;

    QPointer<FrmColor> mixer_;
    QRadioButton* optDecimal_ = nullptr;
    QRadioButton* optHex_ = nullptr;
    std::array<QLineEdit*, 3> boxes_{};
};

}  // namespace vellumo
