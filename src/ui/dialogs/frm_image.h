// FrmImage: the image box dialog for image slot ImgIndex. It chooses the picture (which gives
// the box its size), edits the hyperlink and alt text stored by "&Apply and Close", the order
// and the lock, which apply at once, and leads to the naming, delete and position windows.
#pragma once

#include "common/tool_window.h"

#include <array>

class QButtonGroup;
class QFrame;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace vellumo {

class ClickArea;
struct ImageItem;

class FrmImage : public ToolWindow {
    Q_OBJECT

  public:
    explicit FrmImage(AppContext& app);

    // LoadImageDialog: caption, position labels, lock frame, alt text, hyperlink, file and
    // order from slot ImgIndex.
    void Load();
    void ShowCaption(const QString& caption);
    void ShowPosition();
    void ShowLockState();
    void SetPngNote(const QString& note);
    void EnableDelete(bool enabled);
    // The position area works again once a naming window has closed.
    void EnablePositionArea(bool enabled);

  protected:
    bool PreviewKey(QKeyEvent& event) override;

  private:
    void BuildControls();
    QWidget* BuildPositionArea();
    QWidget* BuildLockArea();
    QWidget* BuildOrderFrame();
    void ConnectControls();

    void OpenFile();
    void ShowChosenPicture(const QString& path);
    void ApplyAndClose();
    void ChooseOrder(int option);
    void ChooseLock(bool locked);
    void LockByKey(bool locked);
    void OpenPositionDialog(bool disableName);
    ImageItem* Item();

    ClickArea* imgImgDim_ = nullptr;
    QLabel* lblTop_ = nullptr;
    QLabel* lblLeft_ = nullptr;
    QLabel* lblHeight_ = nullptr;
    QLabel* lblWidth_ = nullptr;
    QFrame* shpLock_ = nullptr;
    ClickArea* imgLocked_ = nullptr;
    ClickArea* imgUnlocked_ = nullptr;
    QPushButton* cmdName_ = nullptr;
    QPushButton* cmdHelp_ = nullptr;
    QPushButton* cmdFile_ = nullptr;
    QLabel* lblFile_ = nullptr;
    QLabel* lblPng_ = nullptr;
    QLineEdit* txtLink_ = nullptr;
    QLineEdit* txtAltTag_ = nullptr;
    QButtonGroup* optOrder_ = nullptr;
    QPushButton* cmdDelete_ = nullptr;
    QPushButton* cmdClose_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
    QLabel* pictureScale_ = nullptr;
};

// The file the next "&Open File" proposes: the one chosen last, until an image box is deleted.
void ForgetLastImageFile();

}  // namespace vellumo
