// Deleting boxes and classes: opening the confirmations and what "&Yes" does.
#pragma once

#include "model/frm_delete_box.h"

namespace vellumo {

struct AppContext;

// Whether a slot holds something that may be deleted: a text class, or a box that is not
// locked.
bool TextSlotDeletable(const AppContext& app, int slot);
bool ImageSlotDeletable(const AppContext& app, int slot);

// The confirmations, 400 twips from the top and left, in front.
void OpenDeleteBox(AppContext& app, int slot, const FrmDeleteBox::Wording& wording);
void OpenImageDelete(AppContext& app, int slot);

// After "&Yes": the slot is emptied on the page and in the document, and the windows that showed
// it close.
void DeleteTextSlotNow(AppContext& app, int slot);
void DeleteImageSlotNow(AppContext& app, int slot);

}  // namespace vellumo
