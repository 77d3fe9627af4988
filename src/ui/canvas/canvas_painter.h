// Paints the canvas model: the page background, then every item from the bottom of the stack
// to the top, at 15 twips to the screen pixel. Only items that meet the region are drawn.
#pragma once

#include "canvas/canvas_model.h"
#include "canvas/label_painter.h"

class QPainter;
class QRegion;

namespace vellumo {

class PictureCache;

class CanvasPainter {
  public:
    explicit CanvasPainter(PictureCache& pictures);

    void Paint(QPainter& painter, const CanvasModel& model, const QRegion& region);
    void ForgetLaidOutText() { labels_.ForgetAll(); }

  private:
    void PaintItem(QPainter& painter, const CanvasModel& model, ItemId id, const QRegion& region,
                   const QRect& bounds);

    PictureCache& pictures_;
    LabelPainter labels_;
};

}  // namespace vellumo
