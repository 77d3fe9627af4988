/*
 * Builds the border style chooser: one clickable picture per border style stacked in a column,
 * each with a Ctrl shortcut, a blue frame marking the current style, and a Close button centred
 * below. Positions are worked out in twips and turned into pixels. A click or a shortcut moves the
 * frame and passes the style to ChooseSlotBorderStyle for the selected text slot; when that
 * reports a change, the text dialog reloads and the canvas repaints. OpenBorderStyleChooser reuses
 * an open chooser, marks the slot's current style and redraws the focused text box.
 */
#include "dialogs/frm_border_style.h"

#include "canvas/focused_box.h"
#include "common/app_context.h"
#include "common/tool_windows.h"
#include "dialogs/border_style.h"
#include "dialogs/border_style_slot.h"
#include "dialogs/dialog_links.h"
#include "dialogs/frm_border_style_picture.h"

#include <QAction>
#include <QFrame>
#include <QMdiArea>
#include <QPalette>
#include <QPushButton>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

// Beside the text box dialog, which opens at 400, 400.
constexpr int kChooserTop = 1200;
constexpr int kChooserLeft = 8400;

// Twips, like every size here except kMarkerLine.
constexpr int kButtonTopGap = 240;
constexpr int kButtonWidth = 1200;
constexpr int kButtonHeight = 375;
constexpr int kBottomGap = 150;
constexpr int kMarkerLine = 2;  // pixels
const QColor kMarkerColour(0, 0, 255);

int Pixels(int twips)
{
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

QRect PixelRect(int left, int top, int width, int height)
{
    return {Pixels(left), Pixels(top), Pixels(width), Pixels(height)};
}

const BorderStyleChoice& ChoiceAt(int index)
{
    // Callers pass indexes from 0 to kBorderStyleCount - 1; the index is not checked here.
    return BorderStyleChoices()[static_cast<std::size_t>(index)];
}

}  // namespace

FrmBorderStyle::FrmBorderStyle(AppContext& app)
    : ToolWindow(app, u"FrmBorderStyle"_s, MenuLock::WhileOpen)
{
    setWindowTitle(u" Border Style"_s);
    // Created before the pictures, so the pictures stack above it and only its margin shows around
    // one.
    marker_ = new QFrame(this);
    marker_->setObjectName(u"ShpMarker"_s);
    marker_->setFrameStyle(QFrame::Box | QFrame::Plain);
    marker_->setLineWidth(kMarkerLine);
    // Blue, so that the frame doesn't read as part of the black pictures.
    QPalette markerColours = marker_->palette();
    markerColours.setColor(QPalette::WindowText, kMarkerColour);
    marker_->setPalette(markerColours);
    // Clicks on the frame's margin pass through to whatever lies below.
    marker_->setAttribute(Qt::WA_TransparentForMouseEvents);
    BuildPictures();
    // Starts on the last picture; PlaceMarkerForSlot moves it to the slot's style.
    PlaceMarker(kBorderStyleCount - 1);  // where the frame starts out

    auto* close = new QPushButton(u"&Close"_s, this);
    close->setObjectName(u"CmdClose"_s);
    // The button sits 240 twips below the bottom of the last picture.
    const int buttonTop =
        BorderPictureTop(kBorderStyleCount - 1) + kBorderPictureHeight + kButtonTopGap;
    // Same margin on both sides of the pictures; the button is centred with (windowWidth - 1200) /
    // 2 as its left edge.
    const int windowWidth = 2 * kBorderPictureLeft + kBorderPictureWidth;
    close->setGeometry(
        PixelRect((windowWidth - kButtonWidth) / 2, buttonTop, kButtonWidth, kButtonHeight));
    connect(close, &QPushButton::clicked, this, &FrmBorderStyle::CloseWindow);
    // Height runs to the button's bottom plus a 150-twip gap.
    setFixedSize(Pixels(windowWidth), Pixels(buttonTop + kButtonHeight + kBottomGap));

    // While the main menus are locked, a minimised chooser would leave them locked out of sight.
    setWindowFlags(Qt::Window | kDialogFrameHints);
    FinishControls(close);
    close->setFocus();
}

void FrmBorderStyle::BuildPictures()
{
    for (int i = 0; i < kBorderStyleCount; ++i) {
        const BorderStyleChoice& choice = ChoiceAt(i);
        auto* picture = new BorderPicture(choice.Style, this);
        picture->setObjectName(choice.Picture);
        picture->setGeometry(PixelRect(kBorderPictureLeft, BorderPictureTop(i), kBorderPictureWidth,
                                       kBorderPictureHeight));
        // Each lambda captures its own i, so every picture and shortcut chooses its own style.
        connect(picture, &BorderPicture::Clicked, this, [this, i] { Choose(i); });

        // The keys hold wherever the focus is inside the chooser; the tool window keys let
        // them win over the menu shortcuts of the same keys.
        auto* key = new QAction(this);
        key->setObjectName(choice.Picture + u"Key"_s);
        // The shortcut is Ctrl with the choice's own key.
        key->setShortcut(QKeySequence(Qt::CTRL | choice.Key));
        key->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(key, &QAction::triggered, this, [this, i] { Choose(i); });
        addAction(key);
    }
}

void FrmBorderStyle::PlaceMarkerForSlot()
{
    const AppContext& app = App();
    // With no valid slot selected, the frame stays where it was.
    if (IsSlotIndex(app.Run.TxtIndex)) {
        PlaceMarker(BorderMarkerIndexOnOpening(app.Doc.TextItems[app.Run.TxtIndex].BorderStyle));
    }
}

void FrmBorderStyle::PlaceMarker(int index)
{
    // The picture's rectangle grown by kBorderMarkerMargin on every side, converted to pixels.
    marker_->setGeometry(PixelRect(kBorderPictureLeft - kBorderMarkerMargin,
                                   BorderPictureTop(index) - kBorderMarkerMargin,
                                   kBorderPictureWidth + 2 * kBorderMarkerMargin,
                                   kBorderPictureHeight + 2 * kBorderMarkerMargin));
}

void FrmBorderStyle::Choose(int index)
{
    // The frame moves even when ChooseSlotBorderStyle reports no change.
    PlaceMarker(index);
    AppContext& app = App();
    if (ChooseSlotBorderStyle(app.Doc, app.Run, app.Canvas, ChoiceAt(index).Style)) {
        // The text dialog is reloaded so that it shows the style just chosen.
        LoadTextDialog(app);
        RefreshCanvas(app);
    }
}

void OpenBorderStyleChooser(AppContext& app)
{
    // An open chooser is raised and made active where it stands rather than opened again; its
    // frame is read again because the selected slot may have changed.
    if (FrmBorderStyle* open = FindToolWindow<FrmBorderStyle>(app)) {
        if (QMdiSubWindow* frame = ToolWindowFrame(*open)) {
            frame->raise();
            frame->mdiArea()->setActiveSubWindow(frame);
        }
        open->PlaceMarkerForSlot();
    } else {
        auto* chooser = new FrmBorderStyle(app);
        // The frame is placed before the window is shown.
        chooser->PlaceMarkerForSlot();
        chooser->OpenAt(kChooserTop, kChooserLeft);
    }
    // The text box shows its border and padding while its style is being chosen.
    DrawFocusedTextBoxForced(app.Doc, app.Run, app.Canvas);
    RefreshCanvas(app);
}

void CloseBorderStyleChooser(AppContext& app)
{
    CloseToolWindow<FrmBorderStyle>(app);
}

}  // namespace vellumo
