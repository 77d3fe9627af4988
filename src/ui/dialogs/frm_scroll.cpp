/*
 * Builds the scrollbar colour scheme tool window, in which each scrollbar part has a radio option
 * and a swatch, and the colour mixer edits the part named by app.Run.ColourTarget. Choosing or
 * releasing a part flashes it in the picture, sets the target, repaints the part from the
 * document's scheme and opens the mixer. The mixer's callback calls ScrollMix after each change. A
 * preset replaces the scheme in App().Doc, repaints every part and selects the first part. Closing
 * passes the target range 5 to 11 to CloseColourMixerFor.
 */
#include "dialogs/frm_scroll.h"

#include "common/app_context.h"
#include "common/tool_windows.h"
#include "common/waits.h"
#include "dialogs/dialog_links.h"
#include "dialogs/frm_link_swatch.h"
#include "dialogs/frm_scroll_picture.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

constexpr int kScrollTop = 400;
constexpr int kScrollLeft = 400;
// This range is treated as the scrollbar part targets: PartReleased uses it to tell whether the
// mixer already edits a part, and OnClosed passes it to CloseColourMixerFor.
constexpr int kFirstScrollTarget = 5;
constexpr int kLastScrollTarget = 11;

struct PartTexts {
    QString Name;  // the option is "Opt" + Name, its swatch "Pic" + Name
    QString Caption;
};

PartTexts TextsOf(ScrollbarPart part)
{
    switch (part) {
    case ScrollbarPart::Light3d:
        return {u"Light3d"_s, u"&3D light"_s};
    case ScrollbarPart::Highlight:
        return {u"Highlight"_s, u"&Highlight"_s};
    case ScrollbarPart::Shadow:
        return {u"Shadow"_s, u"&Shadow"_s};
    case ScrollbarPart::DarkShadow:
        return {u"DarkShadow"_s, u"&Dark shadow"_s};
    case ScrollbarPart::Face:
        return {u"Face"_s, u"&Face"_s};
    case ScrollbarPart::Arrow:
        return {u"Arrow"_s, u"Arr&ow"_s};
    case ScrollbarPart::Track:
        break;
    }
    // Track, and any value outside the enum, falls through to the track's texts.
    return {u"Track"_s, u"&Track"_s};
}

// A part option that also acts when the mouse button is released over it, selected or not,
// after the click has been handled.
class PartOption : public QRadioButton {
  public:
    PartOption(const QString& caption, QWidget* parent, std::function<void()> onRelease)
        : QRadioButton(caption, parent), onRelease_(std::move(onRelease))
    {
    }

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // The base handler runs first and does the click's selection, which emits toggled and so
        // runs PartChosen. onRelease therefore runs PartReleased after it, and does so even if the
        // option was already selected.
        const bool over = rect().contains(event->position().toPoint());
        QRadioButton::mouseReleaseEvent(event);
        if (over && event->button() == Qt::LeftButton) {
            onRelease_();
        }
    }

  private:
    std::function<void()> onRelease_;
};

}  // namespace

FrmScroll::FrmScroll(AppContext& app) : ToolWindow(app, u"FrmScroll"_s, MenuLock::WhileOpen)
{
    setWindowTitle(u"Scrollbar Color Scheme"_s);
    picture_ = new ScrollbarPicture(this);
    chkActivate_ = new QCheckBox(u"&Activate (settings will be applied)"_s, this);
    chkActivate_->setObjectName(u"ChkActivate"_s);
    auto* preview = new QPushButton(u"&Preview in Browser"_s, this);
    preview->setObjectName(u"CmdPreview"_s);
    auto* help = new QPushButton(u"Help"_s, this);
    help->setObjectName(u"CmdHelp"_s);
    auto* close = new QPushButton(u"&Close"_s, this);
    close->setObjectName(u"CmdClose"_s);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(preview);
    buttons->addWidget(help);
    buttons->addWidget(close);
    auto* right = new QVBoxLayout;
    right->addWidget(BuildPartOptions());
    right->addWidget(chkActivate_);
    right->addWidget(BuildPresets());
    right->addStretch();
    right->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(picture_, 0, Qt::AlignTop);
    layout->addLayout(right);

    PaintAllParts();
    {
        // Signals are blocked so this first check does not flash a part or open the mixer while
        // the window is built; OpenScrollbarDialog calls MixFirstPart afterwards.
        const QSignalBlocker quiet(options_[0]);
        options_[0]->setChecked(true);
    }
    chkActivate_->setChecked(app.Doc.ScrollbarActive == kTrue);
    connect(chkActivate_, &QCheckBox::clicked, this,
            [&app](bool ticked) { app.Doc.ScrollbarActive = ticked ? kTrue : kFalse; });
    connect(preview, &QPushButton::clicked, this, [this, &app] {
        // setChecked does not emit clicked, so the document is written here directly as well.
        chkActivate_->setChecked(true);
        app.Doc.ScrollbarActive = kTrue;
        PreviewPageInBrowser(app);
    });
    connect(help, &QPushButton::clicked, this, [&app] { ShowHelp(app, u"scrollbar"_s); });
    connect(close, &QPushButton::clicked, this, &FrmScroll::CloseWindow);
    FinishControls(nullptr, close);
}

QWidget* FrmScroll::BuildPartOptions()
{
    auto* box = new QWidget(this);
    auto* layout = new QGridLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    // Index i ties option, swatch and kScrollbarParts together. ScrollMix indexes swatches_ by the
    // part's enum value, so kScrollbarParts must list the parts in enum order.
    for (std::size_t i = 0; i < kScrollbarParts.size(); ++i) {
        const ScrollbarPart part = kScrollbarParts[i];
        const PartTexts texts = TextsOf(part);
        auto* option = new PartOption(texts.Caption, box, [this, part] { PartReleased(part); });
        option->setObjectName(u"Opt"_s + texts.Name);
        options_[i] = option;
        swatches_[i] = new ColourSwatch(u"Pic"_s + texts.Name, box);
        layout->addWidget(swatches_[i], static_cast<int>(i), 0);
        layout->addWidget(option, static_cast<int>(i), 1);
        // toggled fires for both the newly checked and the unchecked option; only the newly
        // selected one acts.
        connect(option, &QRadioButton::toggled, this, [this, part](bool selected) {
            if (selected) {
                PartChosen(part);
            }
        });
    }
    return box;
}

QWidget* FrmScroll::BuildPresets()
{
    auto* box = new QWidget(this);
    auto* layout = new QGridLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(u"Presets"_s, box);
    label->setObjectName(u"LblPresets"_s);
    layout->addWidget(label, 0, 0, 1, kPresetCount);
    for (int k = 0; k < kPresetCount; ++k) {
        auto* swatch = new ColourSwatch(u"PicPreset%1"_s.arg(k), box, QSize(20, 20));
        swatch->SetColour(PresetSwatchColour(k));
        layout->addWidget(swatch, 1, k);
        connect(swatch, &ColourSwatch::Clicked, this, [this, k] { ApplyPreset(k); });
    }
    return box;
}

ScrollbarPart FrmScroll::SelectedPart() const
{
    for (std::size_t i = 0; i < options_.size(); ++i) {
        if (options_[i]->isChecked()) {
            return kScrollbarParts[i];
        }
    }
    // When no option is checked, the first part, Light3d, is used.
    return ScrollbarPart::Light3d;
}

void FrmScroll::PaintAllParts()
{
    const ScrollbarScheme& scheme = App().Doc.ScrollbarScheme;
    for (std::size_t i = 0; i < kScrollbarParts.size(); ++i) {
        const RgbColor colour = PartColour(scheme, kScrollbarParts[i]);
        picture_->SetPartColour(kScrollbarParts[i], colour);
        swatches_[i]->SetColour(colour);
    }
}

void FrmScroll::ScrollMix()
{
    const ScrollbarPart part = SelectedPart();
    const RgbColor colour = PartColour(App().Doc.ScrollbarScheme, part);
    picture_->SetPartColour(part, colour);
    swatches_[static_cast<std::size_t>(part)]->SetColour(colour);
}

// The part shows red for a moment, painted at once; the program answers nothing meanwhile.
void FrmScroll::Flash(ScrollbarPart part)
{
    picture_->SetPartColour(part, kFlashColour);
    // repaint paints at once, where update would only queue a paint. HoldWithoutEvents processes
    // no events, so a queued paint would not appear until after the hold.
    picture_->repaint();
    HoldWithoutEvents(kFlashMilliseconds);
}

void FrmScroll::MixColourTarget()
{
    AppContext& app = App();
    // The callback captures only app and looks the dialog up on every call, so it does nothing
    // once no FrmScroll is found.
    OpenColourMixer(app, app.Run.ColourTarget, [&app] {
        if (FrmScroll* scroll = FindToolWindow<FrmScroll>(app)) {
            scroll->ScrollMix();
        }
    });
}

void FrmScroll::PartChosen(ScrollbarPart part)
{
    Flash(part);
    App().Run.ColourTarget = static_cast<std::int16_t>(ColourTargetOf(part));
    // Replaces the flash colour with the part's real colour from the document before the mixer
    // opens.
    ScrollMix();
    MixColourTarget();
}

void FrmScroll::PartReleased(ScrollbarPart part)
{
    RunState& run = App().Run;
    const bool editingPart =
        run.ColourTarget >= kFirstScrollTarget && run.ColourTarget <= kLastScrollTarget;
    // Releasing over the track, or when the mixer's target lies outside 5..11, resets the target
    // to the selected part. Otherwise the existing part target is kept; for example, with target 7
    // a release over Face leaves it at 7.
    if (part == ScrollbarPart::Track || !editingPart) {
        run.ColourTarget = static_cast<std::int16_t>(ColourTargetOf(SelectedPart()));
    }
    Flash(part);
    // Here the mixer opens before the repaint, the reverse of PartChosen.
    MixColourTarget();
    ScrollMix();
}

void FrmScroll::MixFirstPart()
{
    {
        // Blocked so that selecting the first part neither flashes it nor runs PartChosen; the
        // target is set directly below.
        const QSignalBlocker quiet(options_[0]);
        options_[0]->setChecked(true);
    }
    App().Run.ColourTarget = static_cast<std::int16_t>(ColourTargetOf(ScrollbarPart::Light3d));
    ScrollMix();
    MixColourTarget();
}

void FrmScroll::ApplyPreset(int preset)
{
    // The preset's factors are kept, and the whole document scheme is rebuilt from them.
    presetFactors_ = PresetFactorsFor(preset);
    App().Doc.ScrollbarScheme = PresetScheme(presetFactors_);
    PaintAllParts();
    MixFirstPart();
}

void FrmScroll::OnClosed()
{
    CloseColourMixerFor(App(), kFirstScrollTarget, kLastScrollTarget);
}

void OpenScrollbarDialog(AppContext& app)
{
    FrmScroll* window = FindToolWindow<FrmScroll>(app);
    // Only a newly built window gets the first part mixed and the mixer placed; an existing window
    // is just reopened at 400, 400.
    const bool opening = window == nullptr;
    if (opening) {
        window = new FrmScroll(app);
    }
    window->OpenAt(kScrollTop, kScrollLeft);
    if (opening) {
        window->MixFirstPart();
        // MixFirstPart has opened the mixer, so it can now be placed to the right of the dialog.
        PlaceColourMixerBeside(app, *window);
        // The mixer opens beside the dialog; the keys stay with the dialog that was asked for.
        BringToolWindowToFront(*window);
    }
}

}  // namespace vellumo
