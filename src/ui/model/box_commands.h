// The box commands of the main window and of the dialogs: creating text boxes, text classes and
// image boxes, naming, deleting, the two list windows and the two box popup menus.
#pragma once

namespace vellumo {

struct AppContext;

// The menu entries New under "T&ext Box", "Text &Class" and "&Image Box ": the first free slot
// takes the new box or class, or a message says that all 50 are taken.
void NewTextBox(AppContext& app);
void NewTextClass(AppContext& app);
void NewImageBox(AppContext& app);

// The list windows: text boxes (showBoxes) or text classes, and image boxes.
void ShowTextList(AppContext& app, bool showBoxes);
void ShowImageList(AppContext& app);

// The popup menus of the text box TxtIndex and the image box ImgIndex, opened where the box was
// clicked (PopupOffset).
void ShowTextPopup(AppContext& app);
void ShowImagePopup(AppContext& app);

// Closes the list, naming, delete and popup windows (New, Open, the reset).
void CloseBoxWindows(AppContext& app);

// The naming windows for TxtIndex and ImgIndex ("&Name" of the property dialogs).
void RenameTextSlot(AppContext& app);
void RenameImageSlot(AppContext& app);

// The delete confirmations for TxtIndex and ImgIndex; a locked box is not offered for deletion.
void ConfirmDeleteText(AppContext& app);
void ConfirmDeleteImage(AppContext& app);

}  // namespace vellumo
