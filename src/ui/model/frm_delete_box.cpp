/*
 * FrmDeleteBox fixes its control names and Cancel tooltip, takes its caption and label from a
 * Wording, and on Yes deletes the slot it was opened for.
 */
#include "model/frm_delete_box.h"

#include "model/box_deletion.h"

using namespace Qt::Literals::StringLiterals;

namespace vellumo {

FrmDeleteBox::Wording FrmDeleteBox::OwnWording()
{
    return {u" Delete Text Box "_s, u"Do you wish to delete this text box? "_s};
}

FrmDeleteBox::FrmDeleteBox(AppContext& app, int slot, const Wording& wording)
    : ConfirmWindow(app, {u"FrmDeleteBox"_s, wording.Caption, u"LabelDelete"_s, wording.Label,
                          u"CmdYes"_s, u"Do not delete selected text box"_s}),
      slot_(slot)
{
}

void FrmDeleteBox::OnYes()
{
    // The stored slot is used, not TxtIndex. DeleteTextSlotNow checks again that the slot may
    // still be deleted.
    DeleteTextSlotNow(App(), slot_);
}

}  // namespace vellumo
