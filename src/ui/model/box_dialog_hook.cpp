#include "model/box_dialog_hook.h"

namespace vellumo {

void BoxDialogHook(AppContext& /*app*/, BoxDialogEvent /*event*/)
{
    // The property dialogs and the windows around them are not built yet; the document and the
    // canvas already hold everything they will show.
}

}  // namespace vellumo
