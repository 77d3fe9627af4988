// What Qt's rich text is given to lay out a text box's label as the page shows it: the page's
// link colours and text classes as a style sheet in the dialect of Qt's rich text, and the
// box's story as the page generator writes it into the box.
#pragma once

#include "model/page_document.h"

#include <QString>

namespace vellumo {

// The link rule (the Link Style's link colours while it is active, the browser's blue and
// underline otherwise) and one rule per text class, with sizes in points. Box rules are left
// out: the canvas draws a box's border, padding and back itself.
QString RichTextStyleSheet(const PageDocument& doc);

// The rules a browser applies inside the box, in pixels of the box's font: every block takes
// the box's line height (a browser's line-height is inherited as a length), paragraphs and
// lists one em above and below, headings the margins of their size.
QString RichTextBoxStyleSheet(const TextItem& item);

// The story of a text box inside the div the page generator writes around it.
QString RichTextBoxHtml(const TextItem& item);

}  // namespace vellumo
