// Where the box windows meet the windows that edit a box: the text box and text class dialog
// (FrmText), the image box dialog (FrmImage) and the windows opened from them or beside them
// (font and border style choosers, box preview, text editor). The box windows tell this one hook
// what happened; it passes the event on to the window that acts on it (dialogs/dialog_links.h).
#pragma once

namespace vellumo {

struct AppContext;

enum class BoxDialogEvent {
    // FrmText 400 twips from the top and left, in front (a new text box or class).
    ShowTextDialog,
    // A text box or class was made in TxtIndex: caption, position labels, List entry, and
    // LoadTextDialog.
    TextSlotCreated,
    // TxtIndex was chosen from the text list: LoadTextDialog.
    TextSlotChosen,
    // TxtIndex was renamed: the caption "Text Box Properties - " or "Text Class Properties - "
    // followed by the name.
    TextSlotRenamed,
    CloseTextDialog,

    // FrmImage 400 twips from the top and left, in front (a new image box).
    ShowImageDialog,
    // An image box was made in ImgIndex: caption "Place Image - Image " + number, position
    // labels, and LoadImageDialog.
    ImageSlotCreated,
    // ImgIndex was chosen from the image list: LoadImageDialog.
    ImageSlotChosen,
    // ImgIndex was renamed: the caption "Place Image - " followed by the name.
    ImageSlotRenamed,
    // An image box was deleted: the image dialog forgets its last file name.
    ImageSlotDeleted,
    CloseImageDialog,

    // A naming window closed: the position-and-size buttons (ImgDim, ImgImgDim) work again.
    NamingClosed,
    CloseBoxPreview,
    CloseBorderStyleChooser,
    CloseClassChoice,  // the text editor's class-choice window

    // The text popup menu's entries for TxtIndex.
    CopyTextProperties,
    PasteTextProperties,
    OpenFontChooser,
    ShowTextLockState,  // the lock indicator, and Paste Properties after an unlock
    OpenTextBoxPreview,
    EditBoxText,  // FrmStory with the box's Content, then tag highlighting
    // The image popup menu's entries for ImgIndex.
    ShowImageLockState,
    OpenImageBoxPreview,
};

void BoxDialogHook(AppContext& app, BoxDialogEvent event);

}  // namespace vellumo
