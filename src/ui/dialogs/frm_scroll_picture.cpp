/*
 * Paints a fixed-size scrollbar picture from the rectangles given by ScrollbarPictureElements,
 * filling each with the colour stored for its part. SetPartColour updates the per-part colour
 * array and schedules a repaint only when that part's colour changes.
 */
#include "dialogs/frm_scroll_picture.h"

#include "canvas/screen_geometry.h"

#include <QPainter>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {

ScrollbarPicture::ScrollbarPicture(QWidget* parent) : QWidget(parent)
{
    setObjectName(u"PicScrollbar"_s);
    setFixedSize(kScrollbarPictureWidth, kScrollbarPictureHeight);
    // Every pixel is painted by the part rectangles.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ScrollbarPicture::SetPartColour(ScrollbarPart part, RgbColor colour)
{
    // colours_ is indexed by the part's enum value, and each part starts at a default RgbColor
    // until it is set.
    RgbColor& shown = colours_[static_cast<std::size_t>(part)];
    if (shown != colour) {
        shown = colour;
        update();
    }
}

RgbColor ScrollbarPicture::PartColourShown(ScrollbarPart part) const
{
    return colours_[static_cast<std::size_t>(part)];
}

void ScrollbarPicture::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    for (const ScrollbarElement& element : ScrollbarPictureElements()) {
        painter.fillRect(element.Rect, ScreenColour(PartColourShown(element.Part)));
    }
}

}  // namespace vellumo
