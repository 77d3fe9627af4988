/*
 * Builds the image box dialog and edits the image slot at Run.ImgIndex through Item(), which
 * returns null for a slot out of range; each handler then does nothing. Load fills the controls
 * from the item. Order and lock clicks write to the item at once, while the link and alt text are
 * written on Apply and Close, and alt text also on each key. Ctrl+K and Ctrl+U lock and unlock,
 * and Ctrl+Shift+P opens the position dialog.
 */
#include "dialogs/frm_image.h"

#include "canvas/canvas_model.h"
#include "common/app_context.h"
#include "common/typed_characters.h"
#include "dialogs/dialog_links.h"
#include "dialogs/frm_image_parts.h"
#include "dialogs/image_properties.h"
#include "model/box_commands.h"
#include "model/box_windows.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

// Each padlock picture is square; its cell adds padding on every side, so a cell is 28 + 2 × 3 =
// 34 pixels.
constexpr int kLockPictureSize = 28;
constexpr int kLockFramePadding = 3;
constexpr int kDialogWidth = 470;

// Creates a label with an object name, so the control can be found by that name.
QLabel* NamedLabel(const QString& name, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

QPushButton* NamedButton(const QString& name, const QString& text, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    return button;
}

}  // namespace

FrmImage::FrmImage(AppContext& app) : ToolWindow(app, u"FrmImage"_s, MenuLock::None)
{
    // The widgets must exist before ConnectControls wires them and before FinishControls is given
    // cmdClose_.
    BuildControls();
    ConnectControls();
    FinishControls(cmdClose_);
}

void FrmImage::BuildControls()
{
    cmdFile_ = NamedButton(u"CmdFile"_s, u"&Open File"_s, this);
    lblFile_ = NamedLabel(u"LblFile"_s, QString(), this);
    // A long path must not widen the dialog.
    lblFile_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    lblPng_ = NamedLabel(u"LblPng"_s, QString(), this);
    // The PNG note is shown in dark red.
    lblPng_->setStyleSheet(u"color: rgb(192, 0, 0)"_s);
    txtLink_ = new QLineEdit(this);
    txtLink_->setObjectName(u"TxtLink"_s);
    txtAltTag_ = new QLineEdit(this);
    txtAltTag_->setObjectName(u"TxtAltTag"_s);
    cmdName_ = NamedButton(u"CmdName"_s, u"&Name"_s, this);
    cmdName_->setToolTip(u"Change the image box name"_s);
    cmdHelp_ = NamedButton(u"CmdHelp"_s, u"&Help"_s, this);
    cmdHelp_->setToolTip(u"View a help page relating to this dialog"_s);
    cmdDelete_ = NamedButton(u"CmdDelete"_s, u"&Delete"_s, this);
    cmdClose_ = NamedButton(u"CmdClose"_s, u"&Apply and Close"_s, this);
    cmdCancel_ = NamedButton(u"CmdCancel"_s, u"&Cancel"_s, this);
    pictureScale_ = NamedLabel(u"PictureScale"_s, QString(), this);
    pictureScale_->hide();

    auto* top = new QHBoxLayout;
    top->addWidget(BuildPositionArea());
    top->addStretch();
    top->addWidget(BuildLockArea());

    auto* file = new QHBoxLayout;
    file->addWidget(cmdFile_);
    file->addWidget(lblFile_, 1);

    auto* texts = new QFormLayout;
    auto* lblLink = NamedLabel(u"LblLink"_s, u"Hyperlink"_s, this);
    auto* label1 = NamedLabel(u"Label1"_s, u"Alt Tag"_s, this);
    texts->addRow(lblLink, txtLink_);
    texts->addRow(label1, txtAltTag_);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdName_);
    buttons->addWidget(cmdHelp_);
    buttons->addWidget(cmdDelete_);
    buttons->addStretch();
    buttons->addWidget(cmdClose_);
    buttons->addWidget(cmdCancel_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(file);
    layout->addWidget(lblPng_);
    layout->addLayout(texts);
    layout->addWidget(BuildOrderFrame());
    layout->addLayout(buttons);
    // Only the width is fixed; the height follows the layout.
    setFixedWidth(kDialogWidth);
}

// The four position labels under one area that takes the clicks.
QWidget* FrmImage::BuildPositionArea()
{
    imgImgDim_ = new ClickArea(this);
    imgImgDim_->setObjectName(u"ImgImgDim"_s);
    imgImgDim_->setToolTip(u"Click to enter top & left values directly"_s);
    imgImgDim_->setFrameShape(QFrame::StyledPanel);
    imgImgDim_->setCursor(Qt::PointingHandCursor);
    lblTop_ = NamedLabel(u"LblTop"_s, QString(), imgImgDim_);
    lblLeft_ = NamedLabel(u"LblLeft"_s, QString(), imgImgDim_);
    lblHeight_ = NamedLabel(u"LblHeight"_s, QString(), imgImgDim_);
    lblWidth_ = NamedLabel(u"LblWidth"_s, QString(), imgImgDim_);
    auto* grid = new QGridLayout(imgImgDim_);
    grid->setHorizontalSpacing(24);
    grid->addWidget(lblTop_, 0, 0);
    grid->addWidget(lblLeft_, 1, 0);
    grid->addWidget(lblHeight_, 0, 1);
    grid->addWidget(lblWidth_, 1, 1);
    for (QLabel* label : {lblTop_, lblLeft_, lblHeight_, lblWidth_}) {
        // The labels let the mouse pass through, so a click on their text still reaches imgImgDim_
        // and emits its Clicked and DoubleClicked signals.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        label->setMinimumWidth(90);
    }
    return imgImgDim_;
}

// "Lock" over the two pictures, with the frame ShpLock around the current state.
QWidget* FrmImage::BuildLockArea()
{
    auto* area = new QWidget(this);
    auto* lblLock = NamedLabel(u"LblLock"_s, u"Lock"_s, area);
    lblLock->setAlignment(Qt::AlignCenter);
    // 28 + 2 × 3 = 34 pixels for each cell.
    const int cell = kLockPictureSize + 2 * kLockFramePadding;
    auto* pictures = new QWidget(area);
    // Two cells side by side, 68 by 34 pixels: locked on the left, unlocked on the right.
    pictures->setFixedSize(2 * cell, cell);
    shpLock_ = new QFrame(pictures);
    shpLock_->setObjectName(u"ShpLock"_s);
    shpLock_->setFrameShape(QFrame::Box);
    shpLock_->setStyleSheet(u"QFrame#ShpLock { border: 2px solid rgb(0, 0, 0); }"_s);
    // The frame is one cell in size; ShowLockState moves it onto whichever cell matches the item's
    // lock.
    shpLock_->resize(cell, cell);
    imgLocked_ = new ClickArea(pictures);
    imgLocked_->setObjectName(u"ImgLocked"_s);
    imgLocked_->setToolTip(u"Prevent movement or deletion of image"_s);
    imgLocked_->setPixmap(PadlockPicture(true, kLockPictureSize));
    imgLocked_->setGeometry(kLockFramePadding, kLockFramePadding, kLockPictureSize,
                            kLockPictureSize);
    imgUnlocked_ = new ClickArea(pictures);
    imgUnlocked_->setObjectName(u"ImgUnlocked"_s);
    imgUnlocked_->setToolTip(u"Allow image to be  moved or deleted"_s);
    imgUnlocked_->setPixmap(PadlockPicture(false, kLockPictureSize));
    // The unlocked picture sits in the second cell, at x = 34 + 3 = 37.
    imgUnlocked_->setGeometry(cell + kLockFramePadding, kLockFramePadding, kLockPictureSize,
                              kLockPictureSize);
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lblLock);
    layout->addWidget(pictures);
    return area;
}

QWidget* FrmImage::BuildOrderFrame()
{
    auto* frame = new QGroupBox(u"Order"_s, this);
    frame->setObjectName(u"FramOrder"_s);
    // A button group is exclusive by default. Each option's id is its index 0..4, which
    // ChooseOrder turns into an order through OrderForOption.
    optOrder_ = new QButtonGroup(this);
    auto* row = new QHBoxLayout(frame);
    const QString texts[kOrderOptionCount] = {u"&Top"_s, u"&Upper Middle"_s, u"&Middle"_s,
                                              u"&Lower Middle"_s, u"&Bottom"_s};
    for (int i = 0; i < kOrderOptionCount; ++i) {
        auto* option = new QRadioButton(texts[i], frame);
        // The object names run OptOrder(0) to OptOrder(4), in the same order as the ids.
        option->setObjectName(u"OptOrder(%1)"_s.arg(i));
        optOrder_->addButton(option, i);
        row->addWidget(option);
    }
    return frame;
}

void FrmImage::ConnectControls()
{
    connect(cmdFile_, &QPushButton::clicked, this, &FrmImage::OpenFile);
    connect(cmdClose_, &QPushButton::clicked, this, &FrmImage::ApplyAndClose);
    connect(cmdCancel_, &QPushButton::clicked, this, &FrmImage::CloseWindow);
    connect(cmdHelp_, &QPushButton::clicked, this, [this] { ShowHelp(App(), u"imagebox"_s); });
    connect(cmdName_, &QPushButton::clicked, this, [this] {
        // Renaming disables the position area first, so the position dialog cannot open over the
        // rename.
        imgImgDim_->setEnabled(false);
        RenameImageSlot(App());
    });
    connect(cmdDelete_, &QPushButton::clicked, this, [this] {
        const ImageItem* item = Item();
        // A locked image is not offered for deletion, even if the button is enabled.
        if (item != nullptr && item->Locked == kFalse) {
            ConfirmDeleteImage(App());
        }
    });
    // idClicked fires on user clicks but not when Load calls setChecked, so loading an item does
    // not write its order back.
    connect(optOrder_, &QButtonGroup::idClicked, this, &FrmImage::ChooseOrder);
    connect(imgLocked_, &ClickArea::Clicked, this, [this] { ChooseLock(true); });
    connect(imgUnlocked_, &ClickArea::Clicked, this, [this] { ChooseLock(false); });
    // A single click also disables the Name button; a double click opens the same dialog but
    // leaves Name enabled.
    connect(imgImgDim_, &ClickArea::Clicked, this, [this] { OpenPositionDialog(true); });
    connect(imgImgDim_, &ClickArea::DoubleClicked, this, [this] { OpenPositionDialog(false); });
    // Pasting and dropping bypass the keys; a double quote they bring is dropped as well.
    connect(txtLink_, &QLineEdit::textEdited, this,
            [this] { DropRefusedCharacters(*txtLink_, IsNotDoubleQuote); });
    connect(txtAltTag_, &QLineEdit::textEdited, this,
            [this] { DropRefusedCharacters(*txtAltTag_, IsNotDoubleQuote); });
}

ImageItem* FrmImage::Item()
{
    const int slot = App().Run.ImgIndex;
    // The slot index is checked before ImageItems is indexed; an invalid slot gives null.
    return IsSlotIndex(slot) ? &App().Doc.ImageItems[slot] : nullptr;
}

void FrmImage::Load()
{
    const ImageItem* item = Item();
    if (item == nullptr) {
        return;
    }
    ShowCaption(ImageDialogCaption(item->Name));
    ShowPosition();
    ShowLockState();
    txtAltTag_->setText(item->AltTag);
    txtLink_->setText(item->Link);
    lblFile_->setText(item->ImageFile);
    // OptionForOrder gives a negative value for an order that matches none of the five options.
    const int option = OptionForOrder(item->Order);
    if (option >= 0) {
        optOrder_->button(option)->setChecked(true);
    } else if (QAbstractButton* checked = optOrder_->checkedButton()) {
        // An exclusive group will not let its checked button be unchecked, so exclusivity is
        // lifted for a moment to leave no option chosen.
        optOrder_->setExclusive(false);
        checked->setChecked(false);
        optOrder_->setExclusive(true);
    }
}

void FrmImage::ShowCaption(const QString& caption)
{
    setWindowTitle(caption);
}

void FrmImage::ShowPosition()
{
    const ImageItem* item = Item();
    if (item == nullptr) {
        return;
    }
    lblTop_->setText(PositionLabelText(u"Top"_s, item->Top));
    lblLeft_->setText(PositionLabelText(u"Left"_s, item->Left));
    lblHeight_->setText(PositionLabelText(u"Height"_s, item->Height));
    lblWidth_->setText(PositionLabelText(u"Width"_s, item->Width));
}

void FrmImage::ShowLockState()
{
    const ImageItem* item = Item();
    if (item == nullptr) {
        return;
    }
    const ClickArea* state = item->Locked != kFalse ? imgLocked_ : imgUnlocked_;
    // The frame starts one padding up and left of the picture. Locked at (3, 3) puts it at (0, 0);
    // unlocked at (37, 3) puts it at (34, 0).
    shpLock_->move(state->x() - kLockFramePadding, state->y() - kLockFramePadding);
}

void FrmImage::SetPngNote(const QString& note)
{
    lblPng_->setText(note);
}

void FrmImage::EnableDelete(bool enabled)
{
    cmdDelete_->setEnabled(enabled);
}

void FrmImage::EnablePositionArea(bool enabled)
{
    imgImgDim_->setEnabled(enabled);
}

void FrmImage::ApplyAndClose()
{
    if (ImageItem* item = Item()) {
        // Only the two text fields are written here; order and lock were already stored when they
        // were clicked.
        item->AltTag = txtAltTag_->text();
        item->Link = txtLink_->text();
    }
    // Cancel only closes, so order and lock changes already written by clicks stay.
    CloseWindow();
}

void FrmImage::ChooseOrder(int option)
{
    if (ImageItem* item = Item()) {
        item->Order = OrderForOption(option);
    }
}

// The pictures change the lock and what may be done with the box.
void FrmImage::ChooseLock(bool locked)
{
    ImageItem* item = Item();
    if (item == nullptr) {
        return;
    }
    item->Locked = locked ? kTrue : kFalse;
    ShowLockState();
    EnableDelete(!locked);
    // A lock change from the pictures also closes the image's popup box window.
    CloseBoxWindow(BoxWindow::PopupImage);
}

// The keys change the lock and the box's canvas tip, but not the "&Delete" button.
void FrmImage::LockByKey(bool locked)
{
    AppContext& app = App();
    ImageItem* item = Item();
    if (item == nullptr) {
        return;
    }
    item->Locked = locked ? kTrue : kFalse;
    // The canvas image at the same slot gets a tooltip that matches the new lock state.
    app.Canvas.ImgImage[app.Run.ImgIndex].ToolTip =
        locked ? u"Locked"_s : u"Right click to delete"_s;
    ShowLockState();
}

void FrmImage::OpenPositionDialog(bool disableName)
{
    if (disableName) {
        cmdName_->setEnabled(false);
    }
    OpenImageDim(App());
}

bool FrmImage::PreviewKey(QKeyEvent& event)
{
    if (txtAltTag_->hasFocus()) {
        // Every key first keeps the alt text as it was before that key.
        if (ImageItem* item = Item()) {
            // The alt text is stored before the key takes effect, so the item holds the text as it
            // was before this key.
            item->AltTag = txtAltTag_->text();
        }
    }
    // The keypad flag is masked out, so a Ctrl key pressed with a keypad key still counts as plain
    // Ctrl.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::ControlModifier &&
        (event.key() == Qt::Key_K || event.key() == Qt::Key_U)) {
        LockByKey(event.key() == Qt::Key_K);
        return true;
    }
    // The position dialog from the keyboard, as a double click on the position area opens it.
    if (modifiers == (Qt::ControlModifier | Qt::ShiftModifier) && event.key() == Qt::Key_P) {
        OpenPositionDialog(false);
        return true;
    }
    if (txtLink_->hasFocus() || txtAltTag_->hasFocus()) {
        // In the two text fields a typed double quote is refused, just as pasted or dropped ones
        // are removed.
        return RefuseTypedCharacter(event, IsNotDoubleQuote);
    }
    // Any other key goes on to normal handling.
    return false;
}

}  // namespace vellumo
