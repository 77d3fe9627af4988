#include "dialogs/frm_font_picture.h"

#include "canvas/web_fonts.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>

namespace vellumo {
namespace {

// Large enough to tell the faces apart, small enough for the longest name to fit.
constexpr double kFacePointSize = 12;
constexpr int kTextIndent = 6;  // pixels between the picture's left edge and the name

const QColor kMarkerColour(255, 0, 0);

}  // namespace

FacePicture::FacePicture(const QString& face, QWidget* parent)
    : QWidget(parent), face_(face), font_(WebFont(face, kFacePointSize, false, false))
{
    setAccessibleName(face);
    // A picture that was clicked takes the keys, so the chooser's common keys reach it.
    setFocusPolicy(Qt::ClickFocus);
}

void FacePicture::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setFont(font_);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect().adjusted(kTextIndent, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     face_);
    if (pressed_) {
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void FacePicture::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        SetPressed(true);
    }
    QWidget::mousePressEvent(event);
}

void FacePicture::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !pressed_) {
        return;
    }
    SetPressed(false);
    // As with a button, letting go away from the picture is no click.
    if (rect().contains(event->position().toPoint())) {
        Q_EMIT Clicked();
    }
}

void FacePicture::SetPressed(bool pressed)
{
    pressed_ = pressed;
    update();
}

FontMarker::FontMarker(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void FontMarker::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kMarkerColour);
    const QRectF area = QRectF(rect()).adjusted(2, 2, -2, -2);
    painter.drawPolygon(
        QPolygonF({area.topLeft(), QPointF(area.right(), area.center().y()), area.bottomLeft()}));
}

}  // namespace vellumo
