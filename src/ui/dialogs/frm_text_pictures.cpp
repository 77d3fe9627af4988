/*
 * Draws the dialog's pictures in code on transparent squares of kPictureSize pixels and implements
 * the small widgets that show them. StepPicture paints a raised or sunken style frame and emits
 * Released with the button on every release, wherever the pointer is. ClickPicture emits Clicked
 * only for a left release inside its bounds. PictureRow lays ClickPictures out left to right and
 * moves one shared marker frame around the picture chosen with Mark. ClickFrame keeps a double
 * click from counting as an extra click, and ColourSample fills itself with a clamped RGB colour.
 */
#include "dialogs/frm_text_pictures.h"

#include "canvas/canvas_input.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOptionFrame>

#include <utility>

namespace vellumo {
namespace {

// Also the margin around each picture inside a PictureRow, so that the marker frame fits within
// the row.
constexpr int kMarkerGap = 3;  // between a picture and its marker frame
const QColor kInk(40, 40, 40);

// Transparent, so the widget or frame beneath shows through around the ink.
QPixmap BlankPicture()
{
    QPixmap picture(kPictureSize, kPictureSize);
    picture.fill(Qt::transparent);
    return picture;
}

// The ink of a picture on a blank square, antialiased.
template <typename Draw> QPixmap Drawn(Draw draw)
{
    QPixmap picture = BlankPicture();
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    return picture;
}

}  // namespace

// Any positive direction gives the upward arrow and anything else a downward one. With 26 pixels
// the upward tip is at y 7 and the base at y 18, 14 pixels wide about x 13; the downward one has
// its tip at y 19 and its base at y 8.
QPixmap StepArrowPicture(int direction)
{
    return Drawn([direction](QPainter& painter) {
        const double mid = kPictureSize / 2.0;
        const double tip = direction > 0 ? 7 : kPictureSize - 7;
        const double base = direction > 0 ? kPictureSize - 8 : 8;
        QPainterPath arrow;
        arrow.moveTo(mid, tip);
        arrow.lineTo(mid + 7, base);
        arrow.lineTo(mid - 7, base);
        arrow.closeSubpath();
        painter.fillPath(arrow, kInk);
    });
}

// A 19-pixel "A", bold for Bold and BoldItalic, italic for Italic and BoldItalic; Regular gets
// neither.
QPixmap FontStylePicture(FontStyleChoice style)
{
    return Drawn([style](QPainter& painter) {
        QFont font(QStringLiteral("Liberation Serif"));
        font.setPixelSize(19);
        font.setBold(style == FontStyleChoice::Bold || style == FontStyleChoice::BoldItalic);
        font.setItalic(style == FontStyleChoice::Italic || style == FontStyleChoice::BoldItalic);
        painter.setFont(font);
        painter.setPen(kInk);
        painter.drawText(QRect(0, 0, kPictureSize, kPictureSize), Qt::AlignCenter,
                         QStringLiteral("A"));
    });
}

QPixmap AlignmentPicture(std::int16_t textAlign)
{
    return Drawn([textAlign](QPainter& painter) {
        painter.setPen(QPen(kInk, 2, Qt::SolidLine, Qt::FlatCap));
        const int full = kPictureSize - 8;
        const int lengths[] = {full, full - 8, full, full - 5};
        for (int line = 0; line < 4; ++line) {
            // Justified text fills every line but the last.
            const int length = textAlign == 3 && line < 3 ? full : lengths[line];
            int left = 4;
            if (textAlign == 1) {
                left = (kPictureSize - length) / 2;
            } else if (textAlign == 2) {
                left = kPictureSize - 4 - length;
            }
            const int y = 6 + line * 5;
            painter.drawLine(left, y, left + length, y);
        }
    });
}

QPixmap LockPicture(bool locked)
{
    return Drawn([locked](QPainter& painter) {
        painter.setPen(QPen(kInk, 2.2));
        // The shackle: closed into the body, or lifted and turned open.
        const QRectF shackle = locked ? QRectF(8, 4, 10, 12) : QRectF(8, 1, 10, 12);
        // The angles are in sixteenths of a degree, so 0 to 180 * 16 draws the upper half of the
        // rectangle's ellipse.
        painter.drawArc(shackle, 0, 180 * 16);
        // The legs start at the arc's middle height, y 10 when locked and y 7 when open, and end
        // at y 13, inside the body, which starts at y 12; an open shackle has only the left leg.
        painter.drawLine(QPointF(8, shackle.center().y()), QPointF(8, 13));
        if (locked) {
            painter.drawLine(QPointF(18, shackle.center().y()), QPointF(18, 13));
        }
        painter.setPen(Qt::NoPen);
        painter.setBrush(locked ? QColor(170, 120, 20) : QColor(120, 160, 90));
        painter.drawRoundedRect(QRectF(5, 12, 16, 11), 2, 2);
        painter.setBrush(kInk);
        painter.drawEllipse(QPointF(13, 17), 1.6, 1.6);
    });
}

StepPicture::StepPicture(const QString& name, const QPixmap& picture, QWidget* parent)
    : QWidget(parent), picture_(picture)
{
    setObjectName(name);
    // Fixed at the square size, which the pixmap painted at the origin fills exactly.
    setFixedSize(sizeHint());
}

QSize StepPicture::sizeHint() const
{
    return {kPictureSize, kPictureSize};
}

void StepPicture::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.lineWidth = 1;
    // A sunken frame while pressed, with the pixmap moved one pixel down and right so that it
    // looks pushed in.
    frame.state |= pressed_ ? QStyle::State_Sunken : QStyle::State_Raised;
    style()->drawPrimitive(QStyle::PE_Frame, &frame, &painter, this);
    const QPoint shift = pressed_ ? QPoint(1, 1) : QPoint();
    painter.drawPixmap(shift, picture_);
}

void StepPicture::mousePressEvent(QMouseEvent* event)
{
    // Any button presses it, not only the left one.
    pressed_ = true;
    update();
    event->accept();
}

void StepPicture::mouseReleaseEvent(QMouseEvent* event)
{
    // buttons() no longer includes the button just released, so the picture stays pressed while
    // another button is still held.
    pressed_ = event->buttons() != Qt::NoButton;
    update();
    event->accept();
    // There is no check of the pointer's position, so a release outside the picture is reported as
    // well.
    Q_EMIT Released(CanvasButton(event->button()));
}

ClickPicture::ClickPicture(const QString& name, const QPixmap& picture, QWidget* parent)
    : QWidget(parent), picture_(picture)
{
    setObjectName(name);
    setFixedSize(sizeHint());
}

QSize ClickPicture::sizeHint() const
{
    return {kPictureSize, kPictureSize};
}

void ClickPicture::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
}

void ClickPicture::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    // Only a left release inside the widget counts, so moving off before letting go cancels the
    // click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        Q_EMIT Clicked();
    }
}

PictureRow::PictureRow(const QString& markerName, QWidget* parent)
    : QWidget(parent), marker_(new QFrame(this))
{
    marker_->setObjectName(markerName);
    marker_->setFrameShape(QFrame::Box);
    marker_->setLineWidth(1);
    // The frame lies over the pictures but lets their clicks through; it stays hidden until Mark
    // chooses a picture.
    marker_->setAttribute(Qt::WA_TransparentForMouseEvents);
    marker_->hide();
}

ClickPicture* PictureRow::Add(const QString& name, const QPixmap& picture, const QString& toolTip)
{
    auto* added = new ClickPicture(name, picture, this);
    added->setToolTip(toolTip);
    // Each slot is a picture plus three gaps. Example: the third picture, index 2, goes to x 3 + 2
    // * 35 = 73, y 3, and the row becomes 105 by 32; markers of neighbouring pictures then leave 3
    // pixels between them.
    const int step = kPictureSize + 3 * kMarkerGap;
    added->move(kMarkerGap + static_cast<int>(pictures_.size()) * step, kMarkerGap);
    pictures_.append(added);
    setFixedSize(static_cast<int>(pictures_.size()) * step, kPictureSize + 2 * kMarkerGap);
    return added;
}

void PictureRow::Mark(int index)
{
    // Any index outside the row, -1 included, is stored as -1 and hides the marker.
    marked_ = index >= 0 && index < pictures_.size() ? index : -1;
    if (marked_ < 0) {
        marker_->hide();
        return;
    }
    const QRect around =
        pictures_[marked_]->geometry().adjusted(-kMarkerGap, -kMarkerGap, kMarkerGap, kMarkerGap);
    marker_->setGeometry(around);
    marker_->show();
    // Raised so that the frame is drawn over the marked picture and not beneath it.
    marker_->raise();
}

ClickFrame::ClickFrame(const QString& name, QWidget* parent) : QFrame(parent)
{
    setObjectName(name);
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
}

void ClickFrame::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    // The release that ends a double click is not a click of its own.
    const bool endsDoubleClick = std::exchange(releaseEndsDoubleClick_, false);
    if (!endsDoubleClick && event->button() == Qt::LeftButton &&
        rect().contains(event->position().toPoint())) {
        Q_EMIT Clicked();
    }
}

void ClickFrame::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    // Qt sends press, release, double click, release: the first release has already emitted
    // Clicked, so a double click gives Clicked, then DoubleClicked, and the last release gives
    // nothing.
    if (event->button() == Qt::LeftButton) {
        releaseEndsDoubleClick_ = true;
        Q_EMIT DoubleClicked();
    }
}

ColourSample::ColourSample(const QString& name, QWidget* parent) : QFrame(parent)
{
    setObjectName(name);
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    setFixedSize(kPictureSize, kPictureSize);
}

void ColourSample::ShowColour(RgbColor colour)
{
    // The unclamped colour is kept for Colour(); only the shown Window colour, painted through
    // autofill, has each channel held within 0 to 255.
    colour_ = colour;
    QPalette shown = palette();
    shown.setColor(QPalette::Window,
                   QColor(qBound(0, int{colour.Red}, 255), qBound(0, int{colour.Green}, 255),
                          qBound(0, int{colour.Blue}, 255)));
    setPalette(shown);
}

}  // namespace vellumo
