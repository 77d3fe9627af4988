// A text box's border as a browser draws it: each side in its own width, in one colour and
// one of the line styles a page can give it.
#pragma once

#include "canvas/rendered_box.h"

#include <QColor>
#include <QRect>

class QPainter;

namespace vellumo {

// The border inside `outer`, `widths` in screen pixels.
void PaintBoxBorder(QPainter& painter, const QRect& outer, const BoxSides& widths, BorderLine line,
                    const QColor& colour);

}  // namespace vellumo
