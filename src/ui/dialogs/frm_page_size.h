// FrmPageSize: page setup. The page size and margins, the margin lines, the title, the web
// server image path, the layout grid, snapping and the way text box dimensions are written.
// Option and check box clicks write the document at once; the typed values are checked and
// written by "&Apply and Close".
#pragma once

#include "common/tool_window.h"

#include <array>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

namespace vellumo {

class FrmPageSize : public ToolWindow {
    Q_OBJECT

  public:
    explicit FrmPageSize(AppContext& app);

    // Fills the dialog from the page document.
    void LoadPageSetup();
    // "&Apply and Close": checks and applies the typed values, then closes.
    void ApplyPageSetup();

  protected:
    bool PreviewKey(QKeyEvent& event) override;
    void OnClosed() override;

  private:
    QGroupBox* BuildSizeFrame();
    QGroupBox* BuildMarginFrame();
    QGroupBox* BuildGridFrame();
    QGroupBox* BuildSnapFrame();
    QGroupBox* BuildModeFrame();
    QLineEdit* NewNumberField(const QString& name);
    void DropDoubleQuotesFromPath();

    QLineEdit* txtWidth_ = nullptr;
    QLineEdit* txtHeight_ = nullptr;
    QLineEdit* txtMarginTop_ = nullptr;
    QLineEdit* txtMarginLeft_ = nullptr;
    QCheckBox* chkVisible_ = nullptr;
    QLineEdit* txtTitle_ = nullptr;
    QPlainTextEdit* txtDefaultPath_ = nullptr;
    QButtonGroup* optGrid_ = nullptr;
    QButtonGroup* optSnap_ = nullptr;
    QCheckBox* chkWH_ = nullptr;
    QRadioButton* optionCompliant_ = nullptr;
    QRadioButton* optionIE5_ = nullptr;
    bool loading_ = false;
};

}  // namespace vellumo
