// Canvas values on the screen: 15 twips to the screen pixel, whatever the zoom (the zoom lives
// in the model's twips per page pixel), and the model's colours.
#pragma once

#include "canvas/canvas_model.h"

#include <QColor>
#include <QPointF>
#include <QRect>
#include <QRegion>

namespace vellumo {

constexpr double kTwipsPerScreenPixel = 15;

// The nearest screen pixel; held within a range the painter can take.
int ScreenPixel(double twips);

// Each edge rounded on its own, so that boxes that touch on the canvas touch on the screen.
// A line (a rectangle of no width or height) comes out one pixel thick. The painter draws
// nothing of an item outside this rectangle, so it is also all a change of the item touches.
QRect ScreenRect(const TwipRect& rect);

// The screen area a damage log asks to repaint, within `view`; all of it when the log says so.
QRegion DamageRegion(const DamageLog& damage, const QRect& view);

// A colour of the model; components outside 0..255 are held at the ends.
QColor ScreenColour(RgbColor colour);

// A pointer position in the page view as a canvas point.
CanvasPoint CanvasPointAt(QPointF widgetPosition);

}  // namespace vellumo
