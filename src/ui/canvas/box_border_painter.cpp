#include "canvas/box_border_painter.h"

#include <QPainter>

#include <algorithm>

namespace vellumo {
namespace {

// The four sides as bands: the top and bottom ones across the whole width, the left and right
// ones between them.
struct Bands {
    QRect Top;
    QRect Bottom;
    QRect Left;
    QRect Right;
};

Bands BandsOf(const QRect& outer, const BoxSides& w)
{
    const int middleTop = outer.top() + w.Top;
    const int middleHeight = std::max(0, outer.height() - w.Top - w.Bottom);
    return {
        QRect(outer.left(), outer.top(), outer.width(), w.Top),
        QRect(outer.left(), outer.bottom() + 1 - w.Bottom, outer.width(), w.Bottom),
        QRect(outer.left(), middleTop, w.Left, middleHeight),
        QRect(outer.right() + 1 - w.Right, middleTop, w.Right, middleHeight),
    };
}

// Dashes (or dots) along a band: `on` pixels drawn, `off` pixels left, from the band's start.
void PaintBroken(QPainter& painter, const QRect& band, bool across, int on, int off,
                 const QColor& colour)
{
    if (band.isEmpty()) {
        return;
    }
    on = std::max(on, 1);
    off = std::max(off, 1);
    const int length = across ? band.width() : band.height();
    for (int at = 0; at < length; at += on + off) {
        const int piece = std::min(on, length - at);
        painter.fillRect(across ? QRect(band.left() + at, band.top(), piece, band.height())
                                : QRect(band.left(), band.top() + at, band.width(), piece),
                         colour);
    }
}

void PaintSolid(QPainter& painter, const Bands& bands, const QColor& colour)
{
    for (const QRect& band : {bands.Top, bands.Bottom, bands.Left, bands.Right}) {
        if (!band.isEmpty()) {
            painter.fillRect(band, colour);
        }
    }
}

// A third of each width outside, a third inside, the space between left empty; a side too
// thin for that is drawn solid.
void PaintDouble(QPainter& painter, const QRect& outer, const BoxSides& w, const QColor& colour)
{
    const auto third = [](int width) { return width >= 3 ? (width + 1) / 3 : width; };
    const BoxSides outerLine{third(w.Top), third(w.Left), third(w.Right), third(w.Bottom)};
    PaintSolid(painter, BandsOf(outer, outerLine), colour);
    const QRect inner = outer.adjusted(w.Left - outerLine.Left, w.Top - outerLine.Top,
                                       outerLine.Right - w.Right, outerLine.Bottom - w.Bottom);
    const auto innerOf = [](int width, int outerWidth) { return width >= 3 ? outerWidth : 0; };
    PaintSolid(
        painter,
        BandsOf(inner, {innerOf(w.Top, outerLine.Top), innerOf(w.Left, outerLine.Left),
                        innerOf(w.Right, outerLine.Right), innerOf(w.Bottom, outerLine.Bottom)}),
        colour);
}

}  // namespace

void PaintBoxBorder(QPainter& painter, const QRect& outer, const BoxSides& widths, BorderLine line,
                    const QColor& colour)
{
    if (line == BorderLine::None || outer.isEmpty()) {
        return;
    }
    const Bands bands = BandsOf(outer, widths);
    switch (line) {
    case BorderLine::Solid:
        PaintSolid(painter, bands, colour);
        break;
    case BorderLine::Double:
        PaintDouble(painter, outer, widths, colour);
        break;
    case BorderLine::Dashed:
    case BorderLine::Dotted: {
        // Dashes three times as long as the line is wide, dots as long; the gaps as long as
        // the dots, twice that between dashes.
        const bool dashed = line == BorderLine::Dashed;
        const auto paint = [&](const QRect& band, bool across, int width) {
            PaintBroken(painter, band, across, dashed ? 3 * width : width,
                        dashed ? 2 * width : width, colour);
        };
        paint(bands.Top, true, widths.Top);
        paint(bands.Bottom, true, widths.Bottom);
        paint(bands.Left, false, widths.Left);
        paint(bands.Right, false, widths.Right);
        break;
    }
    case BorderLine::None:
        break;
    }
}

}  // namespace vellumo
