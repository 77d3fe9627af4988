/*
 * Pure helpers for the box popup menus: where the popup opens, which lock entries are enabled, and
 * the colours of an entry.
 */
#include "app/popup_menus.h"

#include <algorithm>

namespace vellumo {

PopupGeometry PlacePopup(const CanvasPoint& canvasOrigin, const CanvasPoint& boxOrigin,
                         const CanvasPoint& popupOffset, double popupWidth, double popupHeight,
                         double screenWidth, double screenHeight)
{
    PopupGeometry geometry{canvasOrigin.X + boxOrigin.X + popupOffset.X,
                           canvasOrigin.Y + boxOrigin.Y + popupOffset.Y};
    // The position is only ever reduced. For example, with a screen height of 11520, a popup
    // height of 2000 and a top of 10000, the top becomes 8020.
    geometry.Top = std::min(geometry.Top, screenHeight - popupHeight - 1500);
    geometry.Left = std::min(geometry.Left, screenWidth - popupWidth - 500);
    return geometry;
}

LockEntries LockEntriesFor(Flag locked)
{
    // Any value other than kFalse counts as locked.
    if (locked != kFalse) {
        return {false, true, false};
    }
    return {true, false, true};
}

EntryLook PopupEntryLook(bool hovered, bool applies)
{
    constexpr RgbColor kBlack{0, 0, 0};
    constexpr RgbColor kWhiteText{255, 255, 255};
    constexpr RgbColor kGrey{128, 128, 128};
    if (!applies) {
        // A hovered entry that doesn't apply still gets the blue background, but its text stays
        // grey.
        return {hovered, kGrey};
    }
    return hovered ? EntryLook{true, kWhiteText} : EntryLook{false, kBlack};
}

}  // namespace vellumo
