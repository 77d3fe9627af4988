/*
 * FrmNameImage gives NameWindow the Image family, its slot, and a fixed window name, caption and
 * naming rule.
 */
#include "model/frm_name_image.h"

using namespace Qt::Literals::StringLiterals;

namespace vellumo {

FrmNameImage::FrmNameImage(AppContext& app, int slot)
    : NameWindow(app, SlotFamily::Image, slot,
                 {u"FrmNameImage"_s, u" Image Box Name"_s,
                  u"Image box names may consist of letters, numbers (but cannot start with a "
                  u"number) and underscores only. Spaces are forbidden."_s})
{
}

}  // namespace vellumo
