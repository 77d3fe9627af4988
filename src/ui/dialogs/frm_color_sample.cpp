/*
 * Paints a widget's whole background in one RGB colour, with each channel clamped to 0..255 first.
 */
#include "dialogs/frm_color_sample.h"

#include <QPalette>
#include <QWidget>

#include <algorithm>

namespace vellumo {
namespace {

int Channel(std::int16_t value)
{
    return std::clamp<int>(value, 0, 255);
}

}  // namespace

void FillSample(QWidget& sample, const RgbColor& colour)
{
    QPalette palette = sample.palette();
    palette.setColor(QPalette::Window,
                     QColor(Channel(colour.Red), Channel(colour.Green), Channel(colour.Blue)));
    sample.setPalette(palette);
    // Without autofill the widget would not paint its Window colour.
    sample.setAutoFillBackground(true);
}

}  // namespace vellumo
