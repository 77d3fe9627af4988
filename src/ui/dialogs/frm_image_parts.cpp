/*
 * Gives ClickArea its sizing and mouse handling, and draws the padlock pictures. A click counts
 * only when a left press and its release both fall on the area, and a double click is reported on
 * its own signal. PadlockPicture scales every coordinate by the requested size, so one drawing
 * serves any square size.
 */
#include "dialogs/frm_image_parts.h"

#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace vellumo {

ClickArea::ClickArea(QWidget* parent) : QLabel(parent) {}

// A label measures its own text or picture; an area holding other labels is as large as
// their layout.
QSize ClickArea::sizeHint() const
{
    return layout() != nullptr ? layout()->sizeHint() : QLabel::sizeHint();
}

QSize ClickArea::minimumSizeHint() const
{
    return layout() != nullptr ? layout()->minimumSize() : QLabel::minimumSizeHint();
}

void ClickArea::mousePressEvent(QMouseEvent* event)
{
    // A press of any other button clears the flag, so a right press followed by a left release is
    // no click.
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void ClickArea::mouseReleaseEvent(QMouseEvent* event)
{
    // A release outside the rectangle drops the click, and the flag resets either way.
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click) {
        Q_EMIT Clicked();
    }
}

void ClickArea::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() == Qt::LeftButton) {
        Q_EMIT DoubleClicked();
    }
}

QPixmap PadlockPicture(bool locked, int size)
{
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const double s = size;
    // The shackle: an arch over the body, lifted and open on the right when unlocked.
    QPainterPath shackle;
    // Unlocked lifts the whole shackle by 0.16 of the size, and its right leg ends at the arch's
    // foot instead of reaching the body. For size 50 the lift is 8, the left leg runs from 16 up
    // to 7, and the right leg ends at 7 rather than 24.
    const double lift = locked ? 0 : s * 0.16;
    shackle.moveTo(s * 0.3, s * 0.48 - lift);
    shackle.lineTo(s * 0.3, s * 0.3 - lift);
    shackle.arcTo(s * 0.3, s * 0.1 - lift, s * 0.4, s * 0.4, 180, -180);
    shackle.lineTo(s * 0.7, locked ? s * 0.48 : s * 0.3 - lift);
    painter.setPen(QPen(QColor(90, 90, 90), s * 0.09, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(shackle);
    painter.setPen(QPen(QColor(120, 80, 0), s * 0.04));
    painter.setBrush(locked ? QColor(220, 170, 30) : QColor(240, 210, 120));
    painter.drawRoundedRect(QRectF(s * 0.18, s * 0.46, s * 0.64, s * 0.46), s * 0.06, s * 0.06);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(90, 60, 0));
    painter.drawEllipse(QPointF(s * 0.5, s * 0.64), s * 0.06, s * 0.06);
    return picture;
}

}  // namespace vellumo
