#include "dialogs/frm_font.h"

#include "common/app_context.h"
#include "common/tool_windows.h"
#include "dialogs/dialog_links.h"
#include "dialogs/font_choice_slot.h"
#include "dialogs/frm_font_picture.h"

#include <QKeyEvent>
#include <QMdiArea>
#include <QPushButton>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

// Beside the text box dialog, which opens at 400, 400.
constexpr int kChooserTop = 400;
constexpr int kChooserLeft = 8000;

constexpr int kButtonTopGap = 150;
constexpr int kButtonHeight = 375;
constexpr int kCloseWidth = 1200;
constexpr int kApplyWidth = 1900;  // "Apply and &Close" needs the wider button
constexpr int kBottomGap = 150;

int Pixels(int twips)
{
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

QRect PixelRect(int left, int top, int width, int height)
{
    return {Pixels(left), Pixels(top), Pixels(width), Pixels(height)};
}

void BringToFront(QWidget& window)
{
    if (QMdiSubWindow* frame = ToolWindowFrame(window)) {
        frame->raise();
        if (QMdiArea* area = frame->mdiArea()) {
            area->setActiveSubWindow(frame);
        }
    }
}

// Opens the chooser in the mode asked for; one open in the other mode closes first, without
// inserting anything.
void OpenChooser(AppContext& app, ApplyStoryFace applyToStory)
{
    const bool forStory = static_cast<bool>(applyToStory);
    if (FrmFont* open = FindToolWindow<FrmFont>(app)) {
        if (open->ForStory() == forStory) {
            if (forStory) {
                open->ServeStory(std::move(applyToStory));  // the editor's latest selection
            }
            BringToFront(*open);
            open->SyncMarker();
            return;
        }
        open->CloseWindow();
    }
    app.Run.FontChooserForStory = forStory ? kTrue : kFalse;
    auto* chooser = new FrmFont(app, std::move(applyToStory));
    chooser->OpenAt(kChooserTop, kChooserLeft);
    chooser->SyncMarker();
}

}  // namespace

FrmFont::FrmFont(AppContext& app, ApplyStoryFace applyToStory)
    : ToolWindow(app, u"FrmFont"_s, MenuLock::None), applyToStory_(std::move(applyToStory))
{
    setWindowTitle(u" Web Safe Fonts"_s);
    BuildFaces();
    marker_ = new FontMarker(this);
    marker_->setObjectName(u"ImgMarker"_s);
    // Until a face of the twelve is synchronised, the marker points at the first.
    marker_->setGeometry(
        PixelRect(kFontMarkerLeft, FontMarkerTop(0), kFontMarkerSize, kFontMarkerSize));

    close_ = new QPushButton(FontChooserCloseCaption(ForStory() ? kTrue : kFalse), this);
    close_->setObjectName(u"CmdClose"_s);
    const int buttonTop = FacePictureTop(kFontChoiceCount - 1) + kFacePictureHeight + kButtonTopGap;
    const int buttonWidth = ForStory() ? kApplyWidth : kCloseWidth;
    const int windowWidth = kFacePictureLeft + kFacePictureWidth + kFontMarkerLeft;
    close_->setGeometry(
        PixelRect((windowWidth - buttonWidth) / 2, buttonTop, buttonWidth, kButtonHeight));
    connect(close_, &QPushButton::clicked, this, &FrmFont::CloseWithButton);
    setFixedSize(Pixels(windowWidth), Pixels(buttonTop + kButtonHeight + kBottomGap));

    // A chooser has nothing to maximise, and a minimised one would hide its marker.
    setWindowFlags(Qt::Window | kDialogFrameHints);
    FinishControls(close_);
    close_->setFocus();
}

void FrmFont::BuildFaces()
{
    for (int i = 0; i < kFontChoiceCount; ++i) {
        auto* picture = new FacePicture(FontChoices()[static_cast<std::size_t>(i)].Face, this);
        picture->setObjectName(u"ImgFace%1"_s.arg(i));
        picture->setGeometry(
            PixelRect(kFacePictureLeft, FacePictureTop(i), kFacePictureWidth, kFacePictureHeight));
        connect(picture, &FacePicture::Clicked, this, [this, i] { ChooseFace(i); });
    }
}

void FrmFont::ServeStory(ApplyStoryFace applyToStory)
{
    if (ForStory() && applyToStory) {
        applyToStory_ = std::move(applyToStory);
    }
}

void FrmFont::SyncMarker()
{
    const AppContext& app = App();
    if (!IsSlotIndex(app.Run.TxtIndex)) {
        return;
    }
    if (const std::optional<int> top =
            FontMarkerTopFor(app.Doc.TextItems[app.Run.TxtIndex].FontFace)) {
        MoveMarkerTo(*top);
    }
}

void FrmFont::MoveMarkerTo(int topTwips)
{
    marker_->move(Pixels(kFontMarkerLeft), Pixels(topTwips));
}

void FrmFont::ChooseFace(int index)
{
    MoveMarkerTo(FontMarkerTop(index));
    AppContext& app = App();
    const QString& face = FontChoices()[static_cast<std::size_t>(index)].Face;
    if (ForStory()) {
        app.Run.StoryFontFace = face;
        return;
    }
    if (ChooseSlotFontFace(app.Doc, app.Run, app.Canvas, face)) {
        LoadTextDialog(app);
        RefreshCanvas(app);
    }
}

void FrmFont::CloseWithButton()
{
    AppContext& app = App();
    if (ForStory()) {
        app.Run.StoryFontFace = StoryFaceToApply(app.Run.StoryFontFace);
        // The window may close while the editor works; keep the callback alive until it ends.
        const ApplyStoryFace apply = applyToStory_;
        apply(app.Run.StoryFontFace);
    }
    CloseWindow();
}

bool FrmFont::PreviewKey(QKeyEvent& event)
{
    if (focusWidget() != close_) {
        return false;  // the faces and the window answer all the common keys
    }
    // The button itself answers Ctrl+S alone; the other common keys do nothing there.
    if (HandleCommonKeys(App(), event, u"FrmFontClose")) {
        return true;
    }
    switch (event.key()) {
    case Qt::Key_F1:
    case Qt::Key_F9:
    case Qt::Key_F12:
        return true;
    default:
        return false;
    }
}

void FrmFont::OnClosed()
{
    App().Run.FontChooserForStory = kFalse;
}

void OpenFontChooser(AppContext& app)
{
    OpenChooser(app, {});
}

void SyncFontChooser(AppContext& app)
{
    if (FrmFont* open = FindToolWindow<FrmFont>(app)) {
        open->SyncMarker();
    }
}

void OpenFontChooserForStory(AppContext& app, ApplyStoryFace apply)
{
    if (!apply) {
        return;  // without an editor to write into, the chooser would be in slot mode
    }
    OpenChooser(app, std::move(apply));
}

}  // namespace vellumo
