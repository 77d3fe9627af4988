#include "dialogs/frm_border_style_picture.h"

#include <QMouseEvent>
#include <QPainter>

namespace vellumo {
namespace {

constexpr int kLineWidth = 3;  // pixels, wide enough to show dots and dashes
constexpr int kInset = 4;      // pixels between the picture's edge and the frame
constexpr int kDoubleGap = 3;  // pixels between the two lines of "double"

void DrawFrame(QPainter& painter, const QRect& area, Qt::PenStyle penStyle, int width)
{
    QPen pen(painter.pen().color(), width, penStyle, Qt::FlatCap, Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // A pen of width w strokes w / 2 either side of the rectangle's edge.
    const int half = width / 2;
    painter.drawRect(area.adjusted(half, half, -half - 1, -half - 1));
}

}  // namespace

BorderPicture::BorderPicture(const QString& style, QWidget* parent) : QWidget(parent), style_(style)
{
    setAccessibleName(style);
}

void BorderPicture::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    const QRect area = rect().adjusted(kInset, kInset, -kInset, -kInset);
    if (style_ == u"double") {
        DrawFrame(painter, area, Qt::SolidLine, 1);
        const int inner = 1 + kDoubleGap;
        DrawFrame(painter, area.adjusted(inner, inner, -inner, -inner), Qt::SolidLine, 1);
    } else if (style_ == u"dashed") {
        DrawFrame(painter, area, Qt::DashLine, kLineWidth);
    } else if (style_ == u"dotted") {
        DrawFrame(painter, area, Qt::DotLine, kLineWidth);
    } else {
        DrawFrame(painter, area, Qt::SolidLine, kLineWidth);
    }
}

void BorderPicture::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    QWidget::mousePressEvent(event);
}

void BorderPicture::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click) {
        Q_EMIT Clicked();
    }
}

}  // namespace vellumo
