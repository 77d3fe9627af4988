// The colour mixer's openers and closers as the owners of the colours call them.
#include "common/app_context.h"
#include "common/tool_window_order.h"
#include "common/tool_windows.h"
#include "dialogs/colour_mixer.h"
#include "dialogs/dialog_links.h"
#include "dialogs/frm_color.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace vellumo {
namespace {

// Where a new mixer opens, in twips from the top-left of the main window's inner area: right
// of the property dialogs, which open at 400, 400.
constexpr int kMixerTopTwips = 400;
constexpr int kMixerLeftTwips = 8400;

void BringToFront(AppContext& app, FrmColor& mixer, bool created)
{
    QMdiSubWindow* frame = ToolWindowFrame(mixer);
    if (created || frame == nullptr) {
        ShowToolWindow(app, &mixer, kMixerTopTwips, kMixerLeftTwips);
        return;
    }
    // An open mixer stays where the user (or its owner) put it; its keys go back to the new owner.
    NoteOpener(app, mixer);
    BringToolWindowToFront(mixer);
}

}  // namespace

void OpenColourMixer(AppContext& app, int colourTarget, std::function<void()> afterEachChange,
                     std::function<void()> onApplyAndClose)
{
    app.Run.ColourTarget = static_cast<std::int16_t>(colourTarget);
    FrmColor* mixer = FindToolWindow<FrmColor>(app);
    const bool created = mixer == nullptr;
    if (created) {
        mixer = new FrmColor(app);
    }
    // The colour tuned for the previous owner keeps its place among the recent colours.
    mixer->EndTuning();
    mixer->SetOwner(std::move(afterEachChange), std::move(onApplyAndClose));
    mixer->MixSuspend = false;
    if (const RgbColor* colour = ColourOfTarget(app.Doc, app.Run.TxtIndex, colourTarget)) {
        mixer->SetSliders(*colour);
    }
    mixer->MixSuspend = true;
    mixer->MixColor();
    BringToFront(app, *mixer, created);
}

void OpenColourMixer(AppContext& app, int colourTarget, std::function<void()> afterEachChange)
{
    OpenColourMixer(app, colourTarget, std::move(afterEachChange), nullptr);
}

void ReloadColourMixer(AppContext& app)
{
    FrmColor* mixer = FindToolWindow<FrmColor>(app);
    const RgbColor* colour = mixer != nullptr
                                 ? ColourOfTarget(app.Doc, app.Run.TxtIndex, app.Run.ColourTarget)
                                 : nullptr;
    if (colour == nullptr) {
        return;
    }
    // As an opener presets the sliders: nothing is written until the one MixColor, which
    // writes back the colour the document holds.
    mixer->EndTuning();
    mixer->MixSuspend = false;
    mixer->SetSliders(*colour);
    mixer->MixSuspend = true;
    mixer->MixColor();
}

void CloseColourMixerFor(AppContext& app, int firstTarget, int lastTarget)
{
    FrmColor* mixer = FindToolWindow<FrmColor>(app);
    const int target = app.Run.ColourTarget;
    if (mixer != nullptr && target >= firstTarget && target <= lastTarget) {
        mixer->CloseWindow();
    }
}

}  // namespace vellumo
