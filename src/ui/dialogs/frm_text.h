// The text box and text class properties dialog (FrmText). It edits every style of text slot
// TxtIndex and writes each change into the document at once, shows it on the canvas and in its
// own font sample. There is one such window; the functions of dialogs/dialog_links.h open,
// load and close it.
#pragma once

#include "common/tool_window.h"
#include "dialogs/text_properties.h"
#include "dialogs/typed_values.h"

#include <QList>

#include <array>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTextEdit;

namespace vellumo {

class ClickFrame;
class ColourSample;
class InPlaceField;
class PictureRow;
class StepPicture;

// Where the dialog sits in the main window's inner area, in twips.
constexpr int kTextDialogTwips = 400;

class FrmText : public ToolWindow {
    Q_OBJECT

  public:
    explicit FrmText(AppContext& app);

    // LoadTextDialog: every control from slot TxtIndex.
    void Load();
    // ShowFontSample: the sample and the canvas label's face.
    void ShowFontSample();
    void ShowCaption();
    // In front, with the keyboard focus on the control that had it last.
    void BringToFrontWithFocus();
    // The lock frame around the slot's lock state.
    void ShowLockState();
    // Paste Properties is offered when copied properties wait and the box is unlocked.
    void OfferPaste();
    // The position area works again once the naming window has closed.
    void EnablePositionArea();

    void CopyProperties();
    void PasteProperties();

    // The button of the last click on a border or padding step button: 1 left, 2 right.
    int ButtonVar() const { return buttonVar_; }

  protected:
    void OnClosed() override;

  private:
    // Building (frm_text_controls.cpp).
    void BuildControls();
    QWidget* BuildPositionArea();
    QGroupBox* BuildFontGroup();
    QGroupBox* BuildSpacingGroup();
    QGroupBox* BuildSidesGroup(SideFamily family);
    QGroupBox* BuildBackgroundGroup();
    QGroupBox* BuildOrderGroup();
    QWidget* BuildLockRow();
    QWidget* BuildCommandRow();
    StepPicture* AddStepPicture(const QString& name);
    void ConnectCommands();

    // Keys of the dialog (frm_text_keys.cpp).
    void AddKeys();
    void StepFontSizeByKey(int delta);

    // Step buttons (frm_text_steps.cpp).
    void Step(const StepButtonInfo& step, MouseButton button);
    // The labels, sample and canvas after a value of `field` changed.
    void ShowChangedValue(StepField field);
    void ShowFontSize(bool estimate);
    void ShowSideLabels(SideFamily family);
    void SetSidesEqual(SideFamily family, bool equal);

    // Styles, lock and the other controls (frm_text_choices.cpp).
    void ChooseFontStyle(FontStyleChoice style, bool estimate);
    void ChooseAlignment(std::int16_t textAlign);
    void ChooseLock(bool locked);
    void SetLocked(bool locked);
    void SetTransparent(bool transparent);
    void SetScroll(bool scroll);
    void ChooseOrder(int option);
    void OpenMixer(int colourTarget);
    void OpenPositionDialog(bool disableName);
    void RenameSlot();
    void ShowBackgroundControls(bool shown);

    // Values typed in place of their labels (frm_text_typed.cpp).
    void AddTypedValueFields();
    bool ApplyTypedText(TypedValueField field, const QString& text);
    void CloseTypedValueFields();

    // Loading helpers.
    void LoadKindControls();
    void LoadPositionLabels();
    void LoadSidesAndChecks();

    TextItem& Item();
    bool EditsTextBox();
    void ShowCanvasChanges();

    int buttonVar_ = 0;

    ClickFrame* imgDim_ = nullptr;
    QLabel* lblTop_ = nullptr;
    QLabel* lblLeft_ = nullptr;
    QLabel* lblWidth_ = nullptr;
    QLabel* lblHeight_ = nullptr;
    QPushButton* cmdName_ = nullptr;
    QPushButton* cmdDelete_ = nullptr;

    QLabel* lblFontSize_ = nullptr;
    QPushButton* cmdFont_ = nullptr;
    QPushButton* cmdFontColor_ = nullptr;
    PictureRow* styleRow_ = nullptr;
    QTextEdit* rtfFont_ = nullptr;

    QLabel* lblLetterSpace_ = nullptr;
    QLabel* lblLinespace_ = nullptr;
    PictureRow* alignRow_ = nullptr;

    std::array<QLabel*, 4> borderLabels_{};   // by BoxSide
    std::array<QLabel*, 4> paddingLabels_{};  // by BoxSide
    QCheckBox* chkEqual_ = nullptr;
    QCheckBox* chkEqualPad_ = nullptr;
    QPushButton* cmdBorderStyle_ = nullptr;
    QLabel* lblBorderStyle_ = nullptr;
    QPushButton* cmdBorderColor_ = nullptr;
    ColourSample* shpBorderColor_ = nullptr;

    QCheckBox* chkTransparent_ = nullptr;
    QPushButton* cmdBackColor_ = nullptr;
    ColourSample* shpBackColor_ = nullptr;
    QCheckBox* chkScroll_ = nullptr;

    QButtonGroup* orderGroup_ = nullptr;
    QWidget* lockArea_ = nullptr;
    PictureRow* lockRow_ = nullptr;

    QPushButton* cmdCopy_ = nullptr;
    QPushButton* cmdPaste_ = nullptr;
    QPushButton* cmdHelp_ = nullptr;
    QPushButton* cmdClose_ = nullptr;

    QList<StepPicture*> stepPictures_;
    QList<InPlaceField*> typedFields_;
};

// The one dialog: opened at 400, 400 twips when it is not open. `activate` brings it in front
// with the keyboard focus; otherwise the focus stays where it is (a key on the page view that
// reloads the dialog keeps the page's keys working).
enum class Activation { Activate, KeepFocus };
FrmText& OpenTextDialog(AppContext& app, Activation activation);

}  // namespace vellumo
