// The text slot the choosers and dialogs write into.
#pragma once

#include "model/page_document.h"
#include "model/run_state.h"

namespace vellumo {

// Text slot TxtIndex when it holds a text box or a text class; null for a free slot or an
// index outside the slots, so a chooser left open over a deleted box writes nothing.
TextItem* EditedTextSlot(PageDocument& doc, const RunState& run);

}  // namespace vellumo
