// The image box dialog and the position-and-size windows as the canvas, the box windows and
// the other dialogs reach them (dialog_links.h).
#include "common/app_context.h"
#include "common/tool_windows.h"
#include "dialogs/dialog_links.h"
#include "dialogs/frm_image.h"
#include "dialogs/frm_image_dim.h"
#include "dialogs/frm_text_dim.h"
#include "dialogs/image_properties.h"
#include "model/page_rules.h"

#include <QPointer>

#include <cmath>

namespace vellumo {
namespace {

constexpr int kImageDialogTwips = 400;

bool IsImageBox(const AppContext& app)
{
    return IsSlotIndex(app.Run.ImgIndex) && app.Doc.ImageItems[app.Run.ImgIndex].Placed;
}

bool ImageBoxLocked(const AppContext& app)
{
    return IsSlotIndex(app.Run.ImgIndex) && app.Doc.ImageItems[app.Run.ImgIndex].Locked != kFalse;
}

// The dialog, opened at 400, 400 twips in front when it is closed. None without a main window.
FrmImage* OpenedImageDialog(AppContext& app)
{
    if (auto* open = FindToolWindow<FrmImage>(app)) {
        return open;
    }
    if (app.MainWindow == nullptr) {
        return nullptr;
    }
    auto* window = new FrmImage(app);
    window->OpenAt(kImageDialogTwips, kImageDialogTwips);
    window->EnableDelete(!ImageBoxLocked(app));
    return window;
}

void BringToFront(QWidget& window)
{
    if (QMdiSubWindow* frame = ToolWindowFrame(window)) {
        frame->raise();
    }
}

// A dialog brought up by a press on the canvas comes to the front without taking the keys
// away from the page view, so that the arrow keys still move the box just pressed.
class KeepPageViewKeys {
  public:
    explicit KeepPageViewKeys(const AppContext& app)
        : view_(app.View), hadKeys_(app.View != nullptr && app.View->hasFocus())
    {
    }
    ~KeepPageViewKeys()
    {
        if (hadKeys_ && view_ != nullptr) {
            view_->setFocus();
        }
    }
    KeepPageViewKeys(const KeepPageViewKeys&) = delete;
    KeepPageViewKeys& operator=(const KeepPageViewKeys&) = delete;

  private:
    QPointer<QWidget> view_;
    bool hadKeys_;
};

// Normal window state at 400, 400 twips; "&Delete" as the box's lock allows.
void PlaceImageDialog(AppContext& app)
{
    FrmImage* window = OpenedImageDialog(app);
    if (window == nullptr) {
        return;
    }
    if (QMdiSubWindow* frame = ToolWindowFrame(*window)) {
        frame->showNormal();
        const int pixels = static_cast<int>(std::lround(kImageDialogTwips / kTwipsPerPixel));
        frame->move(pixels, pixels);
    }
    window->EnableDelete(!ImageBoxLocked(app));
}

// One position dialog of each kind: the open one comes to the front when it edits the slot now
// selected; one left open for another box is closed (its entries dropped), so that the dialog
// in front always names the box it edits.
template <class Window> void OpenDimWindow(AppContext& app, int slot)
{
    if (auto* open = FindToolWindow<Window>(app)) {
        if (open->Slot() == slot) {
            BringToFront(*open);
            return;
        }
        open->CloseWindow();
    }
    if (app.MainWindow == nullptr) {
        return;
    }
    (new Window(app))->OpenBesideParent();
}

template <class Window> void CloseDimWindowOfFreedSlot(AppContext& app)
{
    if (auto* open = FindToolWindow<Window>(app); open != nullptr && !open->SlotHeld()) {
        open->CloseWindow();
    }
}

}  // namespace

void LoadImageDialog(AppContext& app)
{
    if (FrmImage* window = OpenedImageDialog(app)) {
        window->Load();
        BringToFront(*window);
    }
}

void CarryOutImageDialogFollowUps(AppContext& app, const CanvasFollowUp& followUp)
{
    if (!followUp.OpenImageDialog && !followUp.LoadImageDialog && !followUp.PlaceImageDialog) {
        return;
    }
    const KeepPageViewKeys keys(app);
    if (followUp.OpenImageDialog && IsSlotIndex(app.Run.ImgIndex)) {
        if (FrmImage* window = OpenedImageDialog(app)) {
            window->SetPngNote(PngNoteFor(app.Doc.ImageItems[app.Run.ImgIndex].ImageFile));
        }
    }
    if (followUp.LoadImageDialog) {
        LoadImageDialog(app);
    }
    if (followUp.PlaceImageDialog) {
        PlaceImageDialog(app);
    }
}

void ImageDialogEvent(AppContext& app, BoxDialogEvent event)
{
    FrmImage* open = FindToolWindow<FrmImage>(app);
    switch (event) {
    case BoxDialogEvent::ShowImageDialog:
        if (FrmImage* window = OpenedImageDialog(app)) {
            window->OpenAt(kImageDialogTwips, kImageDialogTwips);
            window->EnableDelete(!ImageBoxLocked(app));
        }
        break;
    case BoxDialogEvent::ImageSlotCreated:
        if (FrmImage* window = OpenedImageDialog(app)) {
            window->ShowCaption(NewImageDialogCaption(app.Run.ImgIndex));
            window->ShowPosition();
        }
        LoadImageDialog(app);
        break;
    case BoxDialogEvent::ImageSlotChosen:
        LoadImageDialog(app);
        break;
    case BoxDialogEvent::ImageSlotRenamed:
        if (open != nullptr && IsSlotIndex(app.Run.ImgIndex)) {
            open->ShowCaption(ImageDialogCaption(app.Doc.ImageItems[app.Run.ImgIndex].Name));
        }
        break;
    case BoxDialogEvent::ImageSlotDeleted:
        ForgetLastImageFile();
        break;
    case BoxDialogEvent::CloseImageDialog:
        ClosePositionDialogsOfFreedSlots(app);
        CloseToolWindow<FrmImage>(app);
        break;
    case BoxDialogEvent::NamingClosed:
        if (open != nullptr) {
            open->EnablePositionArea(true);
        }
        break;
    case BoxDialogEvent::ShowImageLockState:
        if (open != nullptr) {
            open->ShowLockState();
        }
        break;
    default:
        break;
    }
}

void OpenTextDim(AppContext& app)
{
    if (IsSlotIndex(app.Run.TxtIndex) && IsTextBox(app.Doc.TextItems[app.Run.TxtIndex])) {
        OpenDimWindow<FrmTextDim>(app, app.Run.TxtIndex);
    }
}

void OpenImageDim(AppContext& app)
{
    if (IsImageBox(app)) {
        OpenDimWindow<FrmImageDim>(app, app.Run.ImgIndex);
    }
}

void ClosePositionDialogsOfFreedSlots(AppContext& app)
{
    CloseDimWindowOfFreedSlot<FrmTextDim>(app);
    CloseDimWindowOfFreedSlot<FrmImageDim>(app);
}

}  // namespace vellumo
