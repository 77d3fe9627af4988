// The text boxes drawn as the page shows them: background, border, padding and the story laid
// out as rich text. Each box keeps its laid-out story and a picture of itself at the current
// zoom until something it is drawn from changes (its story, styles, size, the zoom, the page's
// text classes and link colours), so a repaint or a move only copies pixels.
#pragma once

#include "canvas/canvas_model.h"
#include "canvas/rendered_box.h"
#include "model/page_document.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <array>
#include <memory>

class QPainter;

namespace vellumo {

class StoryDocument;

// What a box is drawn from, as the canvas holds it at one moment.
struct RenderedBoxInput {
    const TextItem* Item = nullptr;
    TwipRect Frame;  // where the canvas has the box, which a drag moves before the page
    int TwipsPerPixel = 15;
    bool StandardsMode = false;
    const QString* StyleSheet = nullptr;  // RichTextStyleSheet of the page
};

class RenderedBoxes {
  public:
    RenderedBoxes();
    ~RenderedBoxes();
    RenderedBoxes(const RenderedBoxes&) = delete;
    RenderedBoxes& operator=(const RenderedBoxes&) = delete;

    // Draws text box `slot`; only what meets `clip` is drawn.
    void Paint(QPainter& painter, int slot, const RenderedBoxInput& input, const QRect& clip);

    // The screen rectangle box `slot` covers as last drawn, and whether it has a border.
    QRect DrawnRect(int slot) const;
    bool HasBorder(int slot) const;

    // Drops every laid-out story and picture; boxes are drawn anew when next painted.
    void ForgetAll();

  private:
    struct Box;
    Box& BoxFor(int slot, const RenderedBoxInput& input);

    std::array<std::unique_ptr<Box>, kSlotCount> boxes_;
};

}  // namespace vellumo
