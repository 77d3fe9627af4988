// A text box's story laid out by Qt's rich text the way a browser sets it in the page: the
// box's font, colour, alignment, letter and line spacing, the page's text classes and link
// colours, and the browser's sizes and spacing for headings, paragraphs, lists and `font`
// sizes. Laid out in page pixels; the caller scales it to the zoom.
#pragma once

#include "model/page_document.h"

#include <QString>
#include <QTextDocument>

#include <memory>

namespace vellumo {

// A rich-text document that reads nothing: pictures in a story lay out as empty space of
// their size and style sheets a story links to are not fetched, so a story can't make the
// canvas open files.
class StoryDocument : public QTextDocument {
  public:
    StoryDocument();

  protected:
    QVariant loadResource(int type, const QUrl& name) override;
};

// The story of `item` laid out `width` page pixels wide with the rich-text style sheet of the
// page (RichTextStyleSheet).
std::unique_ptr<StoryDocument> LayOutStory(const TextItem& item, const QString& styleSheet,
                                           int width);

}  // namespace vellumo
