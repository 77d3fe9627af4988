/*
 * FrmName chooses its caption by whether the text slot holds a class or a box, then passes the
 * Text family, the slot and its texts to NameWindow.
 */
#include "model/frm_name.h"

#include "common/app_context.h"
#include "model/page_rules.h"

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

NameWindow::Texts TextsFor(const TextItem& item)
{
    return {u"FrmName"_s, IsTextClass(item) ? u"Text Class Name"_s : u" Text Box Name"_s,
            u"Text box names may consist of letters, numbers (but cannot start with a number) "
            u"and underscores only. Spaces are forbidden."_s};
}

}  // namespace

// The slot indexes TextItems before NameWindow is built, so it must already be a valid index.
FrmName::FrmName(AppContext& app, int slot)
    : NameWindow(app, SlotFamily::Text, slot, TextsFor(app.Doc.TextItems[slot]))
{
}

}  // namespace vellumo
