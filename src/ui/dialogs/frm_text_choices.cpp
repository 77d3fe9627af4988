// What the pictures, check boxes, options and command buttons of FrmText do.
#include "canvas/auto_height.h"
#include "canvas/focused_box.h"
#include "common/app_context.h"
#include "common/tool_windows.h"
#include "dialogs/dialog_links.h"
#include "dialogs/frm_text.h"
#include "dialogs/frm_text_pictures.h"
#include "dialogs/text_properties_canvas.h"
#include "model/box_commands.h"
#include "model/box_windows.h"

#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

// What the colour mixer runs after each change it writes into text slot TxtIndex. It asks for
// the dialog anew each time, so it never holds on to a dialog that has closed.
void AfterTextColourChange(AppContext& app, int colourTarget)
{
    if (colourTarget == 1) {
        ShowLabelForeColor(app.Doc, app.Run, app.Canvas);
    } else {
        DrawFocusedTextBoxForced(app.Doc, app.Run, app.Canvas);
    }
    LoadTextDialog(app);
    if (colourTarget == 3) {
        ShowLabelBackground(app.Doc, app.Run, app.Canvas);
    }
    RefreshCanvas(app);
}

}  // namespace

void FrmText::ConnectCommands()
{
    AppContext& app = App();
    connect(cmdFont_, &QPushButton::clicked, this, [&app] {
        CloseBoxWindow(BoxWindow::PopupText);
        OpenFontChooser(app);
    });
    connect(cmdFontColor_, &QPushButton::clicked, this, [this] { OpenMixer(1); });
    connect(cmdBorderColor_, &QPushButton::clicked, this, [this] { OpenMixer(2); });
    connect(cmdBackColor_, &QPushButton::clicked, this, [this] { OpenMixer(3); });
    connect(cmdBorderStyle_, &QPushButton::clicked, this, [this, &app] {
        OpenBorderStyleChooser(app);
        DrawFocusedTextBoxForced(app.Doc, app.Run, app.Canvas);
        ShowCanvasChanges();
    });
    connect(cmdName_, &QPushButton::clicked, this, &FrmText::RenameSlot);
    connect(cmdDelete_, &QPushButton::clicked, this, [&app] { ConfirmDeleteText(app); });
    connect(cmdHelp_, &QPushButton::clicked, this, [&app] { ShowHelp(app, u"textbox"_s); });
    connect(cmdClose_, &QPushButton::clicked, this, &FrmText::CloseWindow);
    connect(cmdCopy_, &QPushButton::clicked, this, &FrmText::CopyProperties);
    connect(cmdPaste_, &QPushButton::clicked, this, &FrmText::PasteProperties);
    connect(imgDim_, &ClickFrame::Clicked, this, [this] { OpenPositionDialog(true); });
    connect(imgDim_, &ClickFrame::DoubleClicked, this, [this] { OpenPositionDialog(false); });
}

void FrmText::ChooseFontStyle(FontStyleChoice style, bool estimate)
{
    AppContext& app = App();
    SetFontStyle(Item(), style);
    ShowLabelFontStyle(app.Doc, app.Run, app.Canvas);
    styleRow_->Mark(static_cast<int>(style));
    ShowFontSample();
    if (estimate && Item().AutoHeight == 1) {
        EstimateAutoHeight(app.Doc, app.Run, app.Canvas);
        ShowCanvasChanges();
    }
}

void FrmText::ChooseAlignment(std::int16_t textAlign)
{
    AppContext& app = App();
    Item().TextAlign = textAlign;
    ShowLabelAlignment(app.Doc, app.Run, app.Canvas);
    alignRow_->Mark(textAlign);
    ShowCanvasChanges();
}

// The lock pictures also decide whether the box may be deleted or pasted onto, and close the
// popup menu that offered the same; the keys only move the frame.
void FrmText::ChooseLock(bool locked)
{
    SetLocked(locked);
    cmdDelete_->setEnabled(!locked);
    OfferPaste();
    CloseBoxWindow(BoxWindow::PopupText);
}

void FrmText::SetLocked(bool locked)
{
    // A class has no lock.
    if (EditsTextBox()) {
        Item().Locked = locked ? kTrue : kFalse;
        ShowLockState();
    }
}

void FrmText::SetTransparent(bool transparent)
{
    AppContext& app = App();
    Item().Transparent = transparent ? kTrue : kFalse;
    ShowBackgroundControls(!transparent);
    ShowLabelBackground(app.Doc, app.Run, app.Canvas);
    DrawFocusedTextBoxForced(app.Doc, app.Run, app.Canvas);
    ShowCanvasChanges();
}

void FrmText::SetScroll(bool scroll)
{
    Item().ScrollOverflow = scroll ? kTrue : kFalse;
}

void FrmText::ChooseOrder(int option)
{
    Item().Order = OrderForOption(option);
}

void FrmText::OpenMixer(int colourTarget)
{
    AppContext& app = App();
    OpenColourMixer(app, colourTarget,
                    [&app, colourTarget] { AfterTextColourChange(app, colourTarget); });
    DrawFocusedTextBoxForced(app.Doc, app.Run, app.Canvas);
    ShowCanvasChanges();
}

// The position dialog is for text boxes; a class has no position. While it is open the main
// menus are locked (it locks them itself) and, after a single click, the name stays as it is.
void FrmText::OpenPositionDialog(bool disableName)
{
    if (!EditsTextBox()) {
        return;
    }
    AppContext& app = App();
    OpenTextDim(app);
    QMdiSubWindow* dimensions = FindToolWindow(app, u"FrmTextDim");
    if (!disableName || dimensions == nullptr) {
        return;
    }
    cmdName_->setEnabled(false);
    connect(dimensions, &QObject::destroyed, cmdName_,
            [name = cmdName_] { name->setEnabled(true); });
}

void FrmText::RenameSlot()
{
    imgDim_->setEnabled(false);
    RenameTextSlot(App());
    // Naming windows that could not open give the position area back at once.
    if (FindToolWindow(App(), u"FrmName") == nullptr) {
        EnablePositionArea();
    }
}

}  // namespace vellumo
