/*
 * Builds the 16 by 16 pixel icons of the editor's picture buttons. Each one starts from the same
 * transparent square, so only the strokes drawn on it show. SymbolPicture draws one character, and
 * FindPicture draws a magnifying glass.
 */
#include "story/story_pictures.h"

#include "story/markup_commands.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>

namespace vellumo {
namespace {

// Both the width and the height of every picture, in pixels.
constexpr int kPictureSize = 16;

QPixmap BlankPicture()
{
    QPixmap picture(kPictureSize, kPictureSize);
    picture.fill(Qt::transparent);
    return picture;
}

}  // namespace

QIcon SymbolPicture(int index)
{
    QPixmap picture = BlankPicture();
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The character is bold at 13 pixels, which leaves a little margin inside the 16-pixel square
    // when it is centred.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(picture.rect(), Qt::AlignCenter, SymbolCharacter(index));
    return QIcon(picture);
}

QIcon FindPicture()
{
    QPixmap picture = BlankPicture();
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The lens, lightly tinted, and the handle down to the right.
    painter.setPen(QPen(Qt::black, 1.6));
    painter.setBrush(QColor(200, 225, 255));
    // The lens spans 1.5 to 10.5 on both axes, and the handle starts at 10, 10, so the handle just
    // meets the lens's lower right edge.
    painter.drawEllipse(QRectF(1.5, 1.5, 9, 9));
    painter.setPen(QPen(Qt::black, 3.0, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(10, 10), QPointF(14, 14));
    return QIcon(picture);
}

}  // namespace vellumo
