// Mouse buttons, keys and what the windows around the canvas have to do after an event. The
// page view widget translates its toolkit events into these and carries out the follow-ups.
#pragma once

#include <cstdint>

namespace vellumo {

enum class MouseButton : std::uint8_t { None = 0, Left = 1, Right = 2, Middle = 4 };

// The buttons held during a move, as a mask of MouseButton values.
using MouseButtons = std::uint8_t;

constexpr MouseButtons ButtonMask(MouseButton button)
{
    return static_cast<MouseButtons>(button);
}

enum class CanvasKey : std::uint8_t { Tab, Up, Down, Left, Right, F1, F9, F12, S, Delete, Other };

struct KeyModifiers {
    bool Shift = false;
    bool Ctrl = false;
    bool Alt = false;
    bool None() const { return !Shift && !Ctrl && !Alt; }
    bool CtrlOnly() const { return Ctrl && !Shift && !Alt; }
};

// What the windows around the canvas do after an event, in this order: closing, opening,
// loading the dialogs, then popups, the font chooser, the text editor, previews, help and save.
struct CanvasFollowUp {
    bool CloseImageDialog = false;
    bool CloseTextDialog = false;
    bool CloseColourMixer = false;
    bool CloseBorderStyleChooser = false;
    bool CloseTextPopup = false;
    bool OpenTextDialog = false;   // caption "Text Box Properties - " + Name, lock state shown
    bool OpenImageDialog = false;  // with the PNG note of the pressed box
    bool LoadTextDialog = false;
    bool LoadImageDialog = false;
    bool PlaceTextDialog = false;   // normal window state, at 400, 400 twips
    bool PlaceImageDialog = false;  // normal window state, at 400, 400 twips
    bool ShowTextPopup = false;
    bool ShowImagePopup = false;
    bool SyncFontChooser = false;  // when the font chooser is open
    bool OpenTextEditor = false;   // with the box's Content, then tag highlighting
    bool RefreshBoxPreview = false;
    bool ShowMainHelp = false;
    bool PreviewPage = false;
    bool SaveProject = false;      // when "S&ave" is enabled
    bool DeleteSelection = false;  // ask once, then delete the selected boxes
};

}  // namespace vellumo
