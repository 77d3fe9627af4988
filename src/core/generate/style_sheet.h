// The style sheet generator: the whole page document as one cascading style sheet text with
// CR LF line breaks. The same document and run state always give the same text.
#pragma once

#include "model/page_document.h"
#include "model/run_state.h"

#include <QString>
#include <QStringView>

namespace vellumo {

// The header comment, the link rules (when active), one rule per placed text slot and image
// slot in slot order, the page background, the scrollbar rule and the background image rule.
// With run.BoxPreviewMode -1 the item under edit (run.TextActive, run.TxtIndex, run.ImgIndex)
// is moved near the page's top-left corner and no other image rule is written.
QString BuildStyleSheet(const PageDocument& doc, const RunState& run);

// The font-family value for one of the twelve web-safe faces; empty for any other name.
QStringView FontStackFor(QStringView fontFace);

}  // namespace vellumo
