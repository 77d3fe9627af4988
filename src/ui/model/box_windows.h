// The box windows that are open at the moment. Each exists at most once; a command that opens
// one again closes the old one first, and New, Open and the reset close them all.
#pragma once

namespace vellumo {

class ToolWindow;

enum class BoxWindow {
    Name,         // FrmName
    NameImage,    // FrmNameImage
    DeleteBox,    // FrmDeleteBox
    ImageDelete,  // FrmImageDelete
    TextList,     // FrmTextClassList
    ImageList,    // FrmImageList
    PopupText,    // FrmPopupText
    PopupImage,   // FrmPopupImage
};

// The open window, or nullptr once it is closed.
ToolWindow* FindBoxWindow(BoxWindow which);

// The window now stands for `which`; an older one that is still open closes.
void RememberBoxWindow(BoxWindow which, ToolWindow* window);

void CloseBoxWindow(BoxWindow which);

// The open window as its own class.
template <typename Window> Window* FindBoxWindowAs(BoxWindow which)
{
    return static_cast<Window*>(FindBoxWindow(which));
}

}  // namespace vellumo
