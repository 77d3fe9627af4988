// The two box popup menus: which entries apply to the box, how an entry looks under the mouse,
// and where the popup goes on the screen.
#pragma once

#include "model/run_state.h"

namespace vellumo {

// Positions and sizes in twips.
struct PopupGeometry {
    double Left = 0;
    double Top = 0;
};

// The popup opens where the box was clicked (the canvas's left + the box's left + the
// PopupOffset, likewise for the top) and is pulled back onto the screen.
PopupGeometry PlacePopup(const CanvasPoint& canvasOrigin, const CanvasPoint& boxOrigin,
                         const CanvasPoint& popupOffset, double popupWidth, double popupHeight,
                         double screenWidth, double screenHeight);

// The state of the Lock, Unlock and Delete entries for a box. An entry that doesn't apply
// (Lock on a locked box, Unlock on an unlocked one) is disabled and drawn grey.
struct LockEntries {
    bool LockEnabled = true;
    bool UnlockEnabled = false;
    bool DeleteEnabled = true;
};
LockEntries LockEntriesFor(Flag locked);

// How an entry is drawn: the hovered entry blue with white text, except that an entry that
// doesn't apply keeps its grey text; the others on the button face with black (or grey) text.
struct EntryLook {
    bool BlueBackground = false;
    RgbColor Text;
};
EntryLook PopupEntryLook(bool hovered, bool applies);

}  // namespace vellumo
