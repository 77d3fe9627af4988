// The colour mixer's palette picture (`PicturePaletted`): hue across, lightness down, 90 by 280
// pixels, with a cross-hair pointer. It reports the colour of the pixel under the pointer as
// the pointer moves over it and when a mouse button goes down on it.
#pragma once

#include "model/page_document.h"

#include <QImage>
#include <QWidget>

namespace vellumo {

// The palette picture's pixels, from PaletteColourAt.
QImage BuildPalettePicture();

class PalettePicture : public QWidget {
    Q_OBJECT

  public:
    explicit PalettePicture(QWidget* parent = nullptr);

    // The colour of the picture's pixel at a point of the widget.
    RgbColor ColourAt(QPoint point) const;

    // The picture, computed once for the whole program.
    static const QImage& Picture();

  Q_SIGNALS:
    void Hovered(vellumo::RgbColor colour);
    void Picked(vellumo::RgbColor colour);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace vellumo
