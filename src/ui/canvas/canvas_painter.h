// Paints the canvas model: the page background, then every item from the bottom of the stack
// to the top, at 15 twips to the screen pixel. Only items that meet the region are drawn.
#pragma once

#include "canvas/canvas_model.h"
#include "canvas/label_painter.h"
#include "canvas/rendered_boxes.h"
#include "model/page_document.h"

class QPainter;
class QRegion;

namespace vellumo {

class PictureCache;

// With rendered text on: the page whose text boxes are drawn as the browser shows them, and
// the rich-text style sheet made from it for this paint.
struct RenderedPage {
    const PageDocument* Doc = nullptr;
    int TwipsPerPixel = 15;
    QString StyleSheet;
};

class CanvasPainter {
  public:
    explicit CanvasPainter(PictureCache& pictures);

    // `rendered` null draws the labels as plain text; otherwise every text box is drawn as
    // the page shows it, PNG pictures included.
    void Paint(QPainter& painter, const CanvasModel& model, const QRegion& region,
               const RenderedPage* rendered = nullptr);
    void ForgetLaidOutText()
    {
        labels_.ForgetAll();
        rendered_.ForgetAll();
    }

  private:
    void PaintItem(QPainter& painter, const CanvasModel& model, ItemId id, const QRegion& region,
                   const QRect& bounds);
    // Returns whether the rendered view drew the item (or leaves it out).
    bool PaintRendered(QPainter& painter, const CanvasModel& model, ItemId id, const QRect& bounds);

    PictureCache& pictures_;
    LabelPainter labels_;
    RenderedBoxes rendered_;
    const RenderedPage* page_ = nullptr;  // during a paint with rendered text on
};

}  // namespace vellumo
