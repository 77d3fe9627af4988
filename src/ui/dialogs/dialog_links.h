// Where the property dialogs and the windows around them reach one another: the canvas's
// follow-ups, the box windows' events, and the dialogs opening the colour mixer, the choosers
// and the position-and-size windows. Each function belongs to the window it names; calling one
// for a window that is not open does nothing unless it says that it opens the window.
#pragma once

#include "canvas/canvas_events.h"
#include "model/box_dialog_hook.h"

#include <functional>

namespace vellumo {

struct AppContext;

// Text box and text class properties (FrmText).
void CarryOutTextDialogFollowUps(AppContext& app, const CanvasFollowUp& followUp);
void TextDialogEvent(AppContext& app, BoxDialogEvent event);
void LoadTextDialog(AppContext& app);
void CopyTextProperties(AppContext& app);
void PasteTextProperties(AppContext& app);

// Image box properties (FrmImage).
void CarryOutImageDialogFollowUps(AppContext& app, const CanvasFollowUp& followUp);
void ImageDialogEvent(AppContext& app, BoxDialogEvent event);
void LoadImageDialog(AppContext& app);

// Position and size entry (FrmTextDim, FrmImageDim); they disable the main menus while open.
// Each edits the slot selected when it opened.
void OpenTextDim(AppContext& app);
void OpenImageDim(AppContext& app);
// Closes a position dialog whose slot no longer holds its box (deleted meanwhile).
void ClosePositionDialogsOfFreedSlots(AppContext& app);

// The colour mixer (FrmColor). Opening follows the opener protocol for `colourTarget` (1 to 18)
// and shows the mixer in front; `afterEachChange` is the owner's repaint, run after every
// change the mixer writes into the document. An owner closing closes the mixer when it is on
// one of the owner's targets.
void OpenColourMixer(AppContext& app, int colourTarget, std::function<void()> afterEachChange);
void CloseColourMixerFor(AppContext& app, int firstTarget, int lastTarget);
// An open mixer shows the colour it edits as the document now holds it (after an undo).
void ReloadColourMixer(AppContext& app);

// The font chooser (FrmFont) for text slot TxtIndex, and the border style chooser.
void OpenFontChooser(AppContext& app);
void SyncFontChooser(AppContext& app);
void OpenBorderStyleChooser(AppContext& app);
void CloseBorderStyleChooser(AppContext& app);

// Page setup, background, link style and scrollbars: the main window's menu commands.
void OpenPageSetup(AppContext& app);
void OpenBackgroundDialog(AppContext& app);
void OpenLinkStyleDialog(AppContext& app);
void OpenScrollbarDialog(AppContext& app);

}  // namespace vellumo
