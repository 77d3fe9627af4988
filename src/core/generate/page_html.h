// The HTML page generator: the page document as one HTML 4.01 page whose boxes are placed by
// the classes of the style sheet. CR LF line breaks; no line break after the final "</html>".
#pragma once

#include "model/page_document.h"
#include "model/run_state.h"

#include <QString>

namespace vellumo {

// Why a page is generated. A preview shows the pictures where they are on this computer; a
// saved page may refer to them on the web server instead (run.UseWebImagePath).
enum class HtmlPurpose { Preview, Save };

// The document type by doc.StandardsMode, the head with run.StyleSheetText embedded
// (run.EmbedStyleSheet -1) or "style1.css" linked, then one div per text box and one per image
// box in slot order. With run.BoxPreviewMode -1 the body holds only the item under edit.
// Titles, names, content, links and alt texts are copied unchanged.
QString BuildPageHtml(const PageDocument& doc, const RunState& run, HtmlPurpose purpose);

// Room for a whole page of either form (the boxes' stories, names and addresses, the embedded
// style sheet), so that its text is built without reallocating.
qsizetype EstimatedPageSize(const PageDocument& doc, const RunState& run);

// The src of an image in a saved page, as BuildPageHtml writes it: WebImagePath followed by
// WebFileName with run.UseWebImagePath -1, the local ImageUrl otherwise.
QString SavedImageSource(const PageDocument& doc, const RunState& run, const ImageItem& image);

}  // namespace vellumo
