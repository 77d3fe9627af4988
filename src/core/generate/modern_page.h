// The modern page: the page document as one HTML5 page in UTF-8 that fits every screen. On a
// screen as wide as the page it shows every box where the classic page does; narrower screens
// get it scaled down, phones one column in reading order (modern_layout.h). CR LF line breaks.
#pragma once

#include "generate/page_html.h"
#include "model/page_document.h"
#include "model/run_state.h"

#include <QString>

namespace vellumo {

// The document type, the character set and viewport, the title, run.StyleSheetText embedded
// (run.EmbedStyleSheet -1) or "style1.css" linked, the layout rules of modern_layout.h (always
// in the page: they follow the boxes, whatever sheet is linked), then the boxes in one element
// in the order of the classic page. run.CentrePage centres the page on a wide screen. With
// run.BoxPreviewMode -1 the body holds only the item under edit, as on a wide screen.
// Box content is copied unchanged; the title and image attributes are written as HTML text.
QString BuildModernPageHtml(const PageDocument& doc, const RunState& run, HtmlPurpose purpose);

// `text` as HTML text: "&" (unless it starts a character reference), "<", ">" and, for an
// attribute value, '"' written as references.
QString HtmlText(const QString& text);

}  // namespace vellumo
