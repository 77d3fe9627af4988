/*
 * Draws the example page's four pictures (badge, banner, garden, sunflowers) with QPainter onto
 * white 32-bit images, using gradients, ellipses and paths. The helpers in the anonymous namespace
 * each draw one shape, a flower or a scene part. The public functions call them back to front, so
 * later shapes cover earlier ones. Each picture ends its painter before AddGrain edits its pixels.
 * Every random value comes from a Dice with a fixed seed, and the garden's two flower borders draw
 * from one shared Dice in turn, so reordering calls changes the pictures. DrawExamplePictures
 * pairs each image with its prefixed file name.
 */
#include "example_pictures.h"

#include "model/page_document.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>

using namespace Qt::Literals::StringLiterals;

namespace vellumo::tools {
namespace {

// A fixed seed and our own scaling keep every run's pictures identical; the standard
// distributions may differ between libraries.
class Dice {
  public:
    explicit Dice(std::uint32_t seed) : engine_(seed) {}
    double Between(double low, double high)
    {
        // Divides the full 32-bit output by 2^32, giving a fraction in [0, 1) scaled onto [low,
        // high); an output of 2147483648 gives exactly the midpoint, and high itself is never
        // returned.
        return low + (high - low) * (double(engine_()) / 4294967296.0);
    }
    // Returns 0 to count - 1 by remainder; count must be positive, as zero would divide by zero.
    int Pick(int count) { return int(engine_() % std::uint32_t(count)); }

  private:
    std::mt19937 engine_;
};

QColor Shade(const QColor& color, int percent)
{
    // Below 100 the percent becomes a darker() factor: 80 gives 10000 / 80 = 125, so the value is
    // divided by 1.25, leaving 80% brightness; max() keeps zero or negative percents from dividing
    // by zero.
    return percent >= 100 ? color.lighter(percent) : color.darker(10000 / std::max(percent, 1));
}

// A faint film grain takes the flat look off drawn gradients.
void AddGrain(QImage& image, int strength, std::uint32_t seed)
{
    Dice dice(seed);
    for (int y = 0; y < image.height(); ++y) {
        // The cast to QRgb relies on a 32-bit-per-pixel format, which NewPicture always gives.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Truncation toward zero turns [-s, s + 1) into whole steps -s to s. For strength 3,
            // anything in (-1, 1) becomes 0, so no change is twice as likely as any other step.
            const int delta = int(dice.Between(-strength, strength + 1));
            // One delta goes to all three channels, so the grain shifts brightness but not hue;
            // the clamp keeps each channel in 0 to 255.
            const auto channel = [delta](int value) { return std::clamp(value + delta, 0, 255); };
            line[x] =
                qRgb(channel(qRed(line[x])), channel(qGreen(line[x])), channel(qBlue(line[x])));
        }
    }
}

// Darkens the corners a little, as a camera lens does.
void Vignette(QPainter& painter, const QRectF& area, int darkness)
{
    // A radius of half the diagonal reaches exactly the corners, e.g. about 143 for 230 by 170.
    // The inner 55% stays clear and the corners reach the given alpha.
    QRadialGradient shade(area.center(), std::hypot(area.width(), area.height()) / 2);
    shade.setColorAt(0.55, QColor(0, 0, 0, 0));
    shade.setColorAt(1.0, QColor(0, 0, 0, darkness));
    painter.fillRect(area, shade);
}

void FillVertical(QPainter& painter, const QRectF& area,
                  std::initializer_list<std::pair<double, QColor>> stops)
{
    // The gradient runs from the area's top to its bottom, so each stop position is a fraction of
    // the area's height, not of the picture.
    QLinearGradient gradient(area.topLeft(), area.bottomLeft());
    for (const auto& [at, color] : stops) {
        gradient.setColorAt(at, color);
    }
    painter.fillRect(area, gradient);
}

void SoftGlow(QPainter& painter, QPointF centre, double radius, const QColor& color)
{
    QRadialGradient glow(centre, radius);
    glow.setColorAt(0.0, color);
    // The edge stop is the same colour with zero alpha, so the glow fades out in its own hue.
    QColor clear = color;
    clear.setAlpha(0);
    glow.setColorAt(1.0, clear);
    // The pen and brush are left set on return; DrawLogo's sun ellipse relies on the NoPen left
    // here.
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(centre, radius, radius);
}

void Cloud(QPainter& painter, QPointF at, double size, const QColor& color)
{
    // Offsets are in units of size; each puff's radius is 1.1 times size, so neighbouring puffs
    // overlap into one cloud.
    const QPointF puffs[] = {{0, 0}, {0.9, -0.35}, {1.8, 0.05}, {0.9, 0.25}, {2.5, 0.2}};
    for (const QPointF& puff : puffs) {
        SoftGlow(painter, at + puff * size, size * 1.1, color);
    }
}

// A band of rolling hills whose top follows a few slow waves, filled down to `bottom`.
void Hills(QPainter& painter, double width, double bottom, double baseline, double swell,
           double phase, const QColor& top, const QColor& foot)
{
    QPainterPath hill;
    hill.moveTo(0, bottom);
    // Samples every 4 pixels, with t making one full turn across the width. The weights 0.6 and
    // 0.4 add to 1, so the crest stays within swell of the baseline.
    for (int x = 0; x <= int(width); x += 4) {
        const double t = x / width * 2 * std::numbers::pi;
        hill.lineTo(x, baseline - swell * (0.6 * std::sin(t * 1.3 + phase) +
                                           0.4 * std::sin(t * 2.9 + 2 * phase)));
    }
    // If the width is not a multiple of 4, the last sample falls short of the edge and this line
    // closes the gap straight down.
    hill.lineTo(width, bottom);
    hill.closeSubpath();
    // The fill starts at the highest crest any wave can reach, so the top colour sits on the
    // peaks.
    QLinearGradient fill(0, baseline - swell, 0, bottom);
    fill.setColorAt(0, top);
    fill.setColorAt(1, foot);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPath(hill);
}

void Leaf(QPainter& painter, QPointF base, double length, double angleDegrees, const QColor& color)
{
    // Save and restore keep the translate, rotate, pen and brush from reaching the caller.
    painter.save();
    painter.translate(base);
    painter.rotate(angleDegrees);
    QPainterPath leaf;
    leaf.moveTo(0, 0);
    // Two mirrored cubics about the x axis make a pointed leaf from the base to the tip at
    // (length, 0); the rotation then turns it clockwise in degrees, since y points down.
    leaf.cubicTo(length * 0.3, -length * 0.45, length * 0.8, -length * 0.35, length, 0);
    leaf.cubicTo(length * 0.8, length * 0.35, length * 0.3, length * 0.45, 0, 0);
    QLinearGradient fill(0, -length * 0.4, 0, length * 0.4);
    fill.setColorAt(0, Shade(color, 125));
    fill.setColorAt(1, Shade(color, 80));
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPath(leaf);
    painter.setPen(QPen(Shade(color, 70), length / 30));
    painter.drawLine(QPointF(length * 0.05, 0), QPointF(length * 0.85, 0));
    painter.restore();
}

void Blossom(QPainter& painter, QPointF centre, double radius, const QColor& color)
{
    // The lightest point sits up and to the left of the centre, so each blossom looks lit as a
    // small ball.
    QRadialGradient fill(centre - QPointF(radius * 0.3, radius * 0.3), radius * 1.3);
    fill.setColorAt(0, Shade(color, 150));
    fill.setColorAt(0.6, color);
    fill.setColorAt(1, Shade(color, 70));
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawEllipse(centre, radius, radius);
}

QFont SerifFont(int pixelSize, bool bold)
{
    QFont font(u"Georgia"_s);
    // The style hint lets Qt choose another serif font where Georgia is missing; pixel sizes keep
    // the text the same in image pixels on any machine.
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

void DrawSeedling(QPainter& painter)
{
    painter.setPen(QPen(QColor(170, 215, 120), 4, Qt::SolidLine, Qt::RoundCap));
    QPainterPath stem;
    stem.moveTo(75, 99);
    stem.cubicTo(75, 88, 73, 80, 75, 66);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(stem);
    // Coordinates are in the 150 by 150 badge. The -150 degree leaf points up and left; the -35
    // degree one points up and right.
    Leaf(painter, QPointF(75, 76), 30, -150, QColor(140, 200, 100));
    Leaf(painter, QPointF(75, 70), 34, -35, QColor(150, 210, 105));
}

void DrawBadgeText(QPainter& painter)
{
    const QColor cream(244, 234, 206);
    painter.setPen(cream);
    QFont name = SerifFont(12, true);
    name.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
    painter.setFont(name);
    painter.drawText(QRectF(0, 104, 150, 20), Qt::AlignCenter, u"MEADOWBROOK"_s);
    QFont club = SerifFont(10, false);
    club.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    painter.setFont(club);
    painter.drawText(QRectF(0, 122, 150, 16), Qt::AlignCenter, u"GARDEN CLUB"_s);
}

void DrawFlowerBorder(QPainter& painter, Dice& dice, double width, double top, double bottom)
{
    const QColor colours[] = {{226, 96, 140}, {150, 96, 196}, {250, 246, 236},
                              {246, 200, 70}, {236, 130, 60}, {196, 60, 90}};
    // Three passes back to front: 70 dark foliage blobs, then 9 flower spikes, then 120 small
    // flowers. Each pass draws from the caller's Dice.
    for (int i = 0; i < 70; ++i) {
        const QPointF at(dice.Between(-10, width + 10), dice.Between(top + 8, bottom + 10));
        // A factor from 100 to 139 varies the foliage from the base green to noticeably darker.
        Blossom(painter, at, dice.Between(6, 14), QColor(44, 96, 46).darker(100 + dice.Pick(40)));
    }
    for (int spike = 0; spike < 9; ++spike) {
        // Pick(2) chooses only the first two colours, so every spike is pink or purple.
        const QColor colour = colours[dice.Pick(2)];
        const double x = dice.Between(4, width - 4);
        const double base = dice.Between(top + 30, bottom - 5);
        for (int k = 0; k < 9; ++k) {
            // Each spike stacks 9 blossoms 4.2 pixels apart, shrinking from radius 4.2 to 1.8
            // toward the top.
            Blossom(painter, QPointF(x + dice.Between(-1.5, 1.5), base - k * 4.2), 4.2 - k * 0.3,
                    colour);
        }
    }
    for (int i = 0; i < 120; ++i) {
        const double y = dice.Between(top + 14, bottom);
        // Depth runs from 0 at the border's top to 1 at its bottom. With top 104 and bottom 170, y
        // = 137 gives depth 0.5 and radius 3.25, so lower, nearer flowers are larger.
        const double depth = (y - top) / (bottom - top);
        Blossom(painter, QPointF(dice.Between(0, width), y), 1.5 + 3.5 * depth,
                colours[dice.Pick(6)]);
    }
}

void DrawGardenPath(QPainter& painter, double width, double height)
{
    QPainterPath path;
    // The path is narrow far away (0.55 to 0.58 of the width at 0.52 of the height) and widens to
    // 0.38 to 0.7 at the bottom edge, giving perspective.
    path.moveTo(width * 0.38, height);
    path.cubicTo(width * 0.45, height * 0.8, width * 0.62, height * 0.68, width * 0.55,
                 height * 0.52);
    path.lineTo(width * 0.58, height * 0.52);
    path.cubicTo(width * 0.7, height * 0.68, width * 0.66, height * 0.85, width * 0.7, height);
    path.closeSubpath();
    QLinearGradient gravel(0, height * 0.5, 0, height);
    gravel.setColorAt(0, QColor(214, 200, 168));
    gravel.setColorAt(1, QColor(186, 164, 126));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gravel);
    painter.drawPath(path);
}

void DrawSunflower(QPainter& painter, QPointF centre, double radius, double turn)
{
    for (int petal = 0; petal < 22; ++petal) {
        painter.save();
        painter.translate(centre);
        // 22 petals spaced 360 / 22 degrees apart, offset by turn, so different heads do not look
        // identical.
        painter.rotate(turn + petal * 360.0 / 22);
        QLinearGradient fill(0, 0, radius * 1.9, 0);
        fill.setColorAt(0, QColor(236, 150, 20));
        fill.setColorAt(0.5, QColor(255, 206, 40));
        fill.setColorAt(1, QColor(255, 226, 90));
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        // Each petal is an ellipse from 0.35 to 1.9 radii along the rotated x axis; the disc drawn
        // afterwards hides the petals' inner ends.
        painter.drawEllipse(QRectF(radius * 0.35, -radius * 0.2, radius * 1.55, radius * 0.4));
        painter.restore();
    }
    QRadialGradient disc(centre - QPointF(radius * 0.2, radius * 0.2), radius * 0.8);
    disc.setColorAt(0, QColor(130, 78, 30));
    disc.setColorAt(1, QColor(54, 30, 12));
    painter.setBrush(disc);
    painter.drawEllipse(centre, radius * 0.62, radius * 0.62);
    // Seeds in the sunflower's own spiral: each one a golden angle further round.
    const double golden = std::numbers::pi * (3 - std::sqrt(5.0));
    painter.setBrush(QColor(176, 120, 50, 150));
    for (int seed = 0; seed < 90; ++seed) {
        // The distance grows with the square root of the index, so each seed covers about equal
        // area. Seed 0 sits at the centre and seed 89 at about 0.575 radii, inside the 0.62 disc.
        const double r = radius * 0.58 * std::sqrt(seed / 90.0);
        const QPointF at =
            centre + QPointF(r * std::cos(seed * golden), r * std::sin(seed * golden));
        painter.drawEllipse(at, radius * 0.035, radius * 0.035);
    }
}

void DrawStem(QPainter& painter, QPointF head, double height, double sway)
{
    QPainterPath stem;
    stem.moveTo(head);
    // The stem hangs down from the head by height, curving one way then back by sway. Callers draw
    // it before the head so the head covers its top.
    stem.cubicTo(head + QPointF(sway, height * 0.4), head + QPointF(-sway, height * 0.7),
                 head + QPointF(sway * 0.5, height));
    painter.setPen(QPen(QColor(70, 120, 50), 5, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(stem);
    Leaf(painter, head + QPointF(0, height * 0.45), 34, 20, QColor(80, 140, 56));
    Leaf(painter, head + QPointF(0, height * 0.62), 30, 160, QColor(74, 132, 52));
}

QImage NewPicture(int width, int height)
{
    // RGB32 has no alpha channel, and the white fill sets every pixel before drawing.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

}  // namespace

QImage DrawLogo()
{
    QImage image = NewPicture(150, 150);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QRadialGradient ground(QPointF(75, 58), 115);
    ground.setColorAt(0, QColor(72, 134, 84));
    ground.setColorAt(1, QColor(22, 60, 38));
    painter.fillRect(image.rect(), ground);
    SoftGlow(painter, QPointF(75, 60), 50, QColor(255, 214, 120, 120));
    QRadialGradient sun(QPointF(70, 52), 30);
    sun.setColorAt(0, QColor(255, 232, 140));
    sun.setColorAt(1, QColor(240, 166, 54));
    painter.setBrush(sun);
    painter.drawEllipse(QPointF(75, 60), 25, 25);
    QPainterPath mound;
    mound.moveTo(28, 100);
    // The quadratic curve plus closeSubpath's straight return form a low dome under the seedling.
    mound.quadTo(75, 84, 122, 100);
    mound.closeSubpath();
    painter.setBrush(QColor(34, 84, 48));
    painter.drawPath(mound);
    DrawSeedling(painter);
    DrawBadgeText(painter);
    painter.setPen(QPen(QColor(244, 234, 206), 2));
    painter.setBrush(Qt::NoBrush);
    // The cream frame is inset 6 pixels with rounded corners, inside the 150-pixel square.
    painter.drawRoundedRect(QRectF(6, 6, 138, 138), 10, 10);
    // Painting ends before AddGrain writes pixels directly, so the grain lies over every drawn
    // shape.
    painter.end();
    AddGrain(image, 3, 11);
    return image;
}

QImage DrawBanner()
{
    constexpr double kWidth = 560;
    constexpr double kHeight = 150;
    QImage image = NewPicture(int(kWidth), int(kHeight));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    FillVertical(painter, QRectF(0, 0, kWidth, kHeight),
                 {{0.0, QColor(22, 48, 86)},
                  {0.45, QColor(52, 84, 124)},
                  {0.7, QColor(176, 140, 124)},
                  {0.86, QColor(246, 192, 124)},
                  {1.0, QColor(252, 220, 160)}});
    SoftGlow(painter, QPointF(105, 112), 120, QColor(255, 200, 130, 150));
    SoftGlow(painter, QPointF(105, 112), 42, QColor(255, 244, 200, 255));
    Cloud(painter, QPointF(30, 40), 16, QColor(255, 210, 190, 40));
    Cloud(painter, QPointF(150, 62), 12, QColor(255, 220, 200, 50));
    // Three hill bands from far to near: each has a lower baseline, a smaller swell and darker
    // colours.
    Hills(painter, kWidth, kHeight, 112, 9, 0.4, QColor(112, 128, 118), QColor(92, 116, 96));
    Hills(painter, kWidth, kHeight, 124, 8, 2.1, QColor(76, 118, 70), QColor(54, 96, 54));
    Hills(painter, kWidth, kHeight, 137, 6, 4.0, QColor(50, 92, 50), QColor(30, 66, 36));
    Dice dice(7);
    for (int i = 0; i < 160; ++i) {
        // About one speck in three is yellow, the rest off-white.
        const QColor colour = dice.Pick(3) == 0 ? QColor(250, 226, 110) : QColor(246, 240, 226);
        Blossom(painter, QPointF(dice.Between(0, kWidth), dice.Between(138, kHeight)),
                dice.Between(0.8, 1.6), colour);
    }
    painter.setPen(QPen(QColor(30, 40, 60, 170), 1.4));
    painter.setBrush(Qt::NoBrush);
    // Each bird is two quadratic wings meeting at its point, a shallow V drawn with the pen alone.
    for (const QPointF bird : {QPointF(44, 34), QPointF(60, 42), QPointF(34, 46)}) {
        QPainterPath wings;
        wings.moveTo(bird + QPointF(-6, -2));
        wings.quadTo(bird + QPointF(-3, -4), bird);
        wings.quadTo(bird + QPointF(3, -4), bird + QPointF(6, -2));
        painter.drawPath(wings);
    }
    painter.end();
    AddGrain(image, 3, 12);
    return image;
}

QImage DrawGarden()
{
    constexpr double kWidth = 230;
    constexpr double kHeight = 170;
    QImage image = NewPicture(int(kWidth), int(kHeight));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    FillVertical(painter, QRectF(0, 0, kWidth, 80),
                 {{0.0, QColor(132, 184, 226)}, {1.0, QColor(214, 232, 240)}});
    Cloud(painter, QPointF(20, 22), 12, QColor(255, 255, 255, 120));
    FillVertical(painter, QRectF(0, 72, kWidth, kHeight - 72),
                 {{0.0, QColor(128, 176, 84)}, {1.0, QColor(70, 128, 48)}});
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 18));
    // Stripe takes 0, 2 and 4, giving three lighter mowing bands starting at x = -20, 68 and 156.
    for (int stripe = 0; stripe < 6; stripe += 2) {
        const double x = stripe * 44.0 - 20;
        painter.drawPolygon(QPolygonF({QPointF(x, 72), QPointF(x + 30, 72),
                                       QPointF(x + 80, kHeight), QPointF(x + 40, kHeight)}));
    }
    // The trees stand on the lawn and throw a soft shadow onto it.
    FillVertical(painter, QRectF(0, 72, kWidth, 18),
                 {{0.0, QColor(20, 50, 20, 110)}, {1.0, QColor(20, 50, 20, 0)}});
    Dice dice(21);
    for (int i = 0; i < 30; ++i) {
        // Tree canopies are centred between y = 52 and 68, straddling the lawn's top edge at 72.
        const QPointF at(dice.Between(-10, kWidth + 10), dice.Between(52, 68));
        Blossom(painter, at, dice.Between(10, 18), QColor(46, 92, 52).darker(90 + dice.Pick(50)));
    }
    // The path is drawn before the borders so flowers spill over its edges.
    DrawGardenPath(painter, kWidth, kHeight);
    DrawFlowerBorder(painter, dice, 80, 104, kHeight);
    painter.save();
    painter.translate(150, 0);
    // The second border is shifted to x = 150, so it covers 150 to 230. Because it continues the
    // same Dice, it differs from the left one.
    DrawFlowerBorder(painter, dice, 80, 100, kHeight);
    painter.restore();
    Vignette(painter, QRectF(0, 0, kWidth, kHeight), 70);
    painter.end();
    AddGrain(image, 4, 13);
    return image;
}

QImage DrawSunflowers()
{
    constexpr double kWidth = 230;
    constexpr double kHeight = 210;
    QImage image = NewPicture(int(kWidth), int(kHeight));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    FillVertical(painter, QRectF(0, 0, kWidth, kHeight),
                 {{0.0, QColor(56, 128, 204)}, {1.0, QColor(176, 214, 240)}});
    Cloud(painter, QPointF(110, 140), 16, QColor(255, 255, 255, 110));
    Cloud(painter, QPointF(10, 24), 10, QColor(255, 255, 255, 90));
    Hills(painter, kWidth, kHeight, kHeight - 22, 6, 1.0, QColor(108, 150, 70),
          QColor(70, 116, 48));
    // Stems are drawn first at the same points as the heads, so each sunflower head covers its
    // stem's top.
    DrawStem(painter, QPointF(62, 88), 130, 8);
    DrawStem(painter, QPointF(152, 62), 155, -10);
    DrawStem(painter, QPointF(204, 142), 75, 4);
    DrawSunflower(painter, QPointF(62, 88), 30, 5);
    DrawSunflower(painter, QPointF(152, 62), 36, 12);
    DrawSunflower(painter, QPointF(204, 142), 22, 0);
    Vignette(painter, QRectF(0, 0, kWidth, kHeight), 60);
    painter.end();
    AddGrain(image, 4, 14);
    return image;
}

std::vector<ExamplePicture> DrawExamplePictures()
{
    const QString prefix = kExamplePicturePrefix;
    // The list order is logo, banner, garden, sunflowers. Each name is the shared prefix plus a
    // fixed suffix ending in .jpg.
    return {
        {prefix + u"_logo.jpg"_s, DrawLogo()},
        {prefix + u"_banner.jpg"_s, DrawBanner()},
        {prefix + u"_garden.jpg"_s, DrawGarden()},
        {prefix + u"_sunflowers.jpg"_s, DrawSunflowers()},
    };
}

}  // namespace vellumo::tools
