// The naming window of a text slot or an image slot: a field that takes only name characters,
// "&Apply and Close" with the naming rules, and "&Cancel". FrmName and FrmNameImage are its two
// forms.
#pragma once

#include "common/tool_window.h"
#include "model/slots.h"

class QLineEdit;

namespace vellumo {

class NameWindow : public ToolWindow {
    Q_OBJECT

  public:
    struct Texts {
        QString WindowName;
        QString Caption;
        QString Label;
    };
    NameWindow(AppContext& app, SlotFamily family, int slot, const Texts& texts);

  protected:
    bool PreviewKey(QKeyEvent& event) override;
    void OnClosed() override;

  private:
    void Apply();
    void DropRefusedCharacters();
    QString& SlotName();

    SlotFamily family_;
    int slot_;
    QLineEdit* txtName_ = nullptr;
};

}  // namespace vellumo
