#include "dialogs/frm_color.h"

#include "common/app_context.h"
#include "common/tool_window_order.h"
#include "common/tool_windows.h"
#include "dialogs/colour_entry.h"
#include "dialogs/colour_mixer.h"
#include "dialogs/frm_color_palette.h"
#include "dialogs/frm_color_sample.h"
#include "dialogs/frm_color_values.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {

FrmColor::FrmColor(AppContext& app)
    : ToolWindow(app, u"FrmColor"_s, MenuLock::None), activeSlider_(kNoSlider)
{
    setWindowTitle(kMixerCaption);
    // A fixed-size window: title, system menu, minimise and close, no maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    BuildControls();
    TrackBareParts();
    for (int i = 0; i < 4; ++i) {
        FillSample(*shpSwatches_[i], Swatch(i));
    }
    connect(palette_, &PalettePicture::Hovered, this, &FrmColor::ShowPreview);
    connect(palette_, &PalettePicture::Picked, this, [this](const RgbColor& colour) {
        ApplyWholeColour([this, colour] {
            SetSliders(colour);
            MixColor();
        });
    });
    for (int i = 0; i < 3; ++i) {
        connect(sliders_[i], &QScrollBar::valueChanged, this, [this, i] { SliderChanged(i); });
    }
}

void FrmColor::SetOwner(std::function<void()> afterEachChange,
                        std::function<void()> onApplyAndClose)
{
    afterEachChange_ = std::move(afterEachChange);
    onApplyAndClose_ = std::move(onApplyAndClose);
}

RgbColor FrmColor::SliderColour() const
{
    return RgbColor{static_cast<std::int16_t>(HSRed->value()),
                    static_cast<std::int16_t>(HSGreen->value()),
                    static_cast<std::int16_t>(HSBlue->value())};
}

void FrmColor::SetSliders(const RgbColor& colour)
{
    HSRed->setValue(colour.Red);
    HSGreen->setValue(colour.Green);
    HSBlue->setValue(colour.Blue);
}

void FrmColor::MixColor()
{
    if (!MixSuspend) {
        return;
    }
    const RgbColor mixed = SliderColour();
    const int target = App().Run.ColourTarget;
    bool tuned = false;
    if (RgbColor* colour = ColourOfTarget(App().Doc, App().Run.TxtIndex, target)) {
        tuned = *colour != mixed && !applyingWhole_;
        *colour = mixed;
        if (const std::optional<QString> caption = MixerCaptionFor(target)) {
            setWindowTitle(*caption);
        }
        if (afterEachChange_) {
            afterEachChange_();
        }
    }
    shownColour_ = mixed;
    FillSample(*picColor_, mixed);
    for (int i = 0; i < 3; ++i) {
        valueLabels_[i]->setText(SliderValueText(sliders_[i]->value()));
    }
    lblHex_->setText(HexLabelText(mixed));
    txtHex_->setText(HexColourText(mixed));
    if (tuned) {
        // The row shows the tuned colour first, in place of the one tuned a moment ago.
        if (!tuningBase_) {
            tuningBase_ = App().Run.RecentColours;
        }
        App().Run.RecentColours = *tuningBase_;
        NoteRecentColour(App().Run.RecentColours, mixed);
        ShowRecentColours();
    }
}

void FrmColor::SliderChanged(int slider)
{
    activeSlider_ = slider;
    MixColor();
}

void FrmColor::MouseWheel(int /*mouseKeys*/, int rotation, int /*xpos*/, int /*ypos*/)
{
    if (activeSlider_ < kRedSlider || activeSlider_ > kBlueSlider) {
        return;
    }
    QScrollBar* slider = sliders_[activeSlider_];
    slider->setValue(WheelStepValue(slider->value(), rotation));
}

// Wheel notices go to the active slider in large steps, wherever the pointer is over the
// mixer; the sliders' own wheel scrolling would move the slider under the pointer instead, so
// the mixer takes every notice and passes none on to them.
bool FrmColor::TakeWheel(QWheelEvent& event)
{
    const QPoint delta = event.angleDelta();
    if (delta.y() != 0 && IsActiveMixer()) {
        const QPoint global = event.globalPosition().toPoint();
        MouseWheel(event.buttons().toInt(), delta.y(), global.x(), global.y());
    }
    event.accept();
    return true;
}

// The mixer is the active window when its frame is the tool window the main window would
// activate; a mixer shown on its own (benchmarks) counts when it is the active window.
bool FrmColor::IsActiveMixer() const
{
    const QMdiSubWindow* frame = ToolWindowFrame(*this);
    if (frame == nullptr || frame->mdiArea() == nullptr) {
        return isActiveWindow();
    }
    return frame->mdiArea()->currentSubWindow() == frame;
}

void FrmColor::wheelEvent(QWheelEvent* event)
{
    TakeWheel(*event);
}

// Moves over the bare window hide the palette's preview, and so do moves over its bare parts:
// the panels that hold the sliders, the user palette and the buttons, with their gaps, frames
// and labels. Those pass the moves they are given on to the window; the controls (palette,
// sample, sliders, buttons, swatches) keep theirs.
void FrmColor::TrackBareParts()
{
    setMouseTracking(true);
    const auto isControl = [this](QWidget* widget) {
        return qobject_cast<QAbstractButton*>(widget) != nullptr ||
               qobject_cast<QAbstractSlider*>(widget) != nullptr || widget == palette_ ||
               widget == picColor_ || widget == picPreview_ ||
               std::find(imgSwatches_.cbegin(), imgSwatches_.cend(), widget) != imgSwatches_.cend();
    };
    for (QWidget* child : findChildren<QWidget*>()) {
        if (!isControl(child)) {
            child->setMouseTracking(true);
        }
    }
}

// The pointer over the bare window, off the palette: the preview goes.
void FrmColor::mouseMoveEvent(QMouseEvent* event)
{
    picPreview_->hide();
    ToolWindow::mouseMoveEvent(event);
}

// Qt's scroll bars run their arrow and page keys backwards (Right lowers the value); the
// sliders move as horizontal scroll bars do, Right, Down and Page Down raising the value.
bool FrmColor::PreviewKey(QKeyEvent& event)
{
    const auto focused = std::find(sliders_.cbegin(), sliders_.cend(), focusWidget());
    if (focused == sliders_.cend() || event.modifiers() != Qt::NoModifier) {
        return false;
    }
    QAbstractSlider::SliderAction action = QAbstractSlider::SliderNoAction;
    switch (event.key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
        action = QAbstractSlider::SliderSingleStepAdd;
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        action = QAbstractSlider::SliderSingleStepSub;
        break;
    case Qt::Key_PageDown:
        action = QAbstractSlider::SliderPageStepAdd;
        break;
    case Qt::Key_PageUp:
        action = QAbstractSlider::SliderPageStepSub;
        break;
    default:
        return false;
    }
    (*focused)->triggerAction(action);
    return true;
}

void FrmColor::ShowPreview(const RgbColor& colour)
{
    FillSample(*picPreview_, colour);
    picPreview_->show();
}

RgbColor& FrmColor::Swatch(int swatch)
{
    UserPalette& palette = App().Doc.UserPalette;
    switch (swatch) {
    case 0:
        return palette.Swatch1;
    case 1:
        return palette.Swatch2;
    case 2:
        return palette.Swatch3;
    default:
        return palette.Swatch4;
    }
}

void FrmColor::StoreSwatch(int swatch)
{
    FillSample(*shpSwatches_[swatch], shownColour_);
    Swatch(swatch) = SliderColour();
}

void FrmColor::RetrieveSwatch(int swatch)
{
    ApplyWholeColour([this, swatch] {
        SetSliders(Swatch(swatch));
        MixColor();
    });
}

bool FrmColor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtHex_ && HexFieldEvent(*event)) {
        return true;
    }
    switch (event->type()) {
    case QEvent::Wheel:
        return TakeWheel(static_cast<QWheelEvent&>(*event));
    case QEvent::FocusIn:
        for (int i = 0; i < 3; ++i) {
            if (watched == sliders_[i]) {
                activeSlider_ = i;
            }
        }
        break;
    case QEvent::Enter:
    case QEvent::ToolTip:
        for (int i = 0; i < 4; ++i) {
            if (watched == imgSwatches_[i]) {
                imgSwatches_[i]->setToolTip(SwatchToolTip(Swatch(i)));
            }
        }
        break;
    case QEvent::MouseButtonDblClick:
        for (int i = 0; i < 4; ++i) {
            if (watched == imgSwatches_[i]) {
                RetrieveSwatch(i);
                return true;
            }
        }
        break;
    case QEvent::MouseButtonRelease:
        for (int i = 0; i < kRecentColourCount; ++i) {
            if (watched == recentSwatches_[static_cast<std::size_t>(i)] &&
                static_cast<QMouseEvent&>(*event).button() == Qt::LeftButton) {
                ApplyRecent(i);
                return true;
            }
        }
        if (watched == picColor_ || watched == picPreview_) {
            const auto& release = static_cast<QMouseEvent&>(*event);
            if (release.button() == Qt::LeftButton &&
                picColor_->rect().contains(
                    picColor_->mapFromGlobal(release.globalPosition()).toPoint())) {
                OpenColourValues();
                return true;
            }
        }
        break;
    default:
        break;
    }
    return ToolWindow::eventFilter(watched, event);
}

void FrmColor::OpenColourValues()
{
    if (values_ != nullptr) {
        return;
    }
    values_ = new FrmColorValues(App(), *this);
    setEnabled(false);
    values_->OpenBeside(*this);
    WaitFor(*this, *values_);
}

void FrmColor::CloseMixer()
{
    // Copied first: inserting the font tag may close the text editor, and with it this window.
    const std::function<void()> applyAndClose = onApplyAndClose_;
    if (App().Run.ColourTarget == kStoryFontColourTarget && applyAndClose) {
        applyAndClose();
    }
    CloseWindow();
}

void FrmColor::OnClosed()
{
    activeSlider_ = kNoSlider;
    afterEachChange_ = nullptr;
    onApplyAndClose_ = nullptr;
    if (values_ != nullptr) {
        values_->CloseWindow();
    }
}

}  // namespace vellumo
