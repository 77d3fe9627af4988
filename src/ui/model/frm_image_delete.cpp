/*
 * FrmImageDelete fixes all the texts of the image box question, with an empty Cancel tip so Cancel
 * has no tooltip, and on Yes deletes the slot it was given when built.
 */
#include "model/frm_image_delete.h"

#include "model/box_deletion.h"

using namespace Qt::Literals::StringLiterals;

namespace vellumo {

FrmImageDelete::FrmImageDelete(AppContext& app, int slot)
    : ConfirmWindow(app, {u"FrmImageDelete"_s,
                          u" Delete Image Box "_s,
                          u"LblDelete"_s,
                          u"Do you wish to delete this image box?"_s,
                          u"CmdDelete"_s,
                          {}}),
      slot_(slot)
{
}

void FrmImageDelete::OnYes()
{
    // DeleteImageSlotNow checks the lock again before it deletes anything.
    DeleteImageSlotNow(App(), slot_);
}

}  // namespace vellumo
