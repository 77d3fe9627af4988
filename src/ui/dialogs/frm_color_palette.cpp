/*
 * Builds the palette image once from PaletteColourAt and shares it across every palette widget.
 * Each widget repaints only the exposed part of that image. It turns a pointer position into the
 * colour of the pixel there, emitting Hovered while the pointer moves and Picked when a button
 * goes down.
 */
#include "dialogs/frm_color_palette.h"

#include "dialogs/colour_mixer.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
QImage BuildPalettePicture()
{
    QImage picture(kPaletteWidth, kPaletteHeight, QImage::Format_RGB32);
    for (int y = 0; y < kPaletteHeight; ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < kPaletteWidth; ++x) {
            const RgbColor colour = PaletteColourAt(x, y);
            line[x] = qRgb(colour.Red, colour.Green, colour.Blue);
        }
    }
    return picture;
}

PalettePicture::PalettePicture(QWidget* parent) : QWidget(parent)
{
    setObjectName(u"PicturePaletted"_s);
    setFixedSize(kPaletteWidth, kPaletteHeight);
    setToolTip(u"Click to select color"_s);
    setCursor(Qt::CrossCursor);
    // Without tracking, move events would arrive only while a button is held, so Hovered could not
    // follow the bare pointer.
    setMouseTracking(true);
    // The paint below covers every pixel it repaints, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

const QImage& PalettePicture::Picture()
{
    // A function-local static, built on the first call and reused by every later paint and lookup.
    static const QImage picture = BuildPalettePicture();
    return picture;
}

RgbColor PalettePicture::ColourAt(QPoint point) const
{
    const QImage& picture = Picture();
    // Clamping keeps edge events inside the image, so x = -3 reads column 0 and an x past the
    // right edge reads the last column.
    const QRgb pixel = picture.pixel(std::clamp(point.x(), 0, picture.width() - 1),
                                     std::clamp(point.y(), 0, picture.height() - 1));
    return RgbColor{static_cast<std::int16_t>(qRed(pixel)),
                    static_cast<std::int16_t>(qGreen(pixel)),
                    static_cast<std::int16_t>(qBlue(pixel))};
}

void PalettePicture::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.drawImage(event->rect(), Picture(), event->rect());
}

void PalettePicture::mouseMoveEvent(QMouseEvent* event)
{
    Q_EMIT Hovered(ColourAt(event->position().toPoint()));
}

void PalettePicture::mousePressEvent(QMouseEvent* event)
{
    Q_EMIT Picked(ColourAt(event->position().toPoint()));
}

}  // namespace vellumo
