#include "canvas/rendered_boxes.h"

#include "canvas/box_border_painter.h"
#include "canvas/rich_text_label.h"
#include "canvas/screen_geometry.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace vellumo {
namespace {

// Boxes larger than this on the screen are drawn while painting, clipped to what shows,
// instead of being kept as a picture: a huge box must not cost a huge picture.
constexpr qint64 kLargestKeptPixels = 4 * 1024 * 1024;

// The parts of a text item its drawing depends on: where it stands on the page does not
// count, and its size counts through the canvas frame.
TextItem LookOf(const TextItem& item)
{
    TextItem look = item;
    look.Top = 0;
    look.Left = 0;
    look.Width = 0;
    look.Height = 0;
    look.Order = 0;
    look.Locked = kFalse;
    look.ContentForFile.clear();
    return look;
}

int PagePixels(double twips, int twipsPerPixel)
{
    const double pixels = std::round(twips / std::max(1, twipsPerPixel));
    return int(std::clamp(pixels, 0.0, double(1 << 24)));
}

int OnScreen(int pagePixels, double scale)
{
    return int(std::lround(pagePixels * scale));
}

// Borders at least one screen pixel wide at every zoom, as browsers draw them.
int SideOnScreen(int pagePixels, double scale)
{
    return pagePixels > 0 ? std::max(1, OnScreen(pagePixels, scale)) : 0;
}

bool HasSides(const BoxSides& sides)
{
    return sides.Top + sides.Left + sides.Right + sides.Bottom > 0;
}

bool IsBlank(const QString& content)
{
    return content.isEmpty() || content == u" " || content == u"  ";
}

}  // namespace

struct RenderedBoxes::Box {
    // What the laid-out story was made from.
    TextItem Look;
    QString StyleSheet;
    int ContentWidth = -1;
    std::unique_ptr<StoryDocument> Story;

    // What the picture was made from.
    RenderedGeometry Geometry;
    int TwipsPerPixel = 0;
    bool Drawn = false;
    QSize ScreenSize;
    BoxSides ScreenBorder;
    QImage Picture;  // null for a box too large to keep

    QRect Placed;  // on the screen, as last drawn

    void LayOut(const TextItem& item, const QString& styleSheet, int contentWidth)
    {
        Look = LookOf(item);
        StyleSheet = styleSheet;
        ContentWidth = contentWidth;
        Story = IsBlank(item.Content) ? nullptr : LayOutStory(item, styleSheet, contentWidth);
        Drawn = false;
    }

    void Draw(QPainter& painter, QPoint origin, const QRect& clip) const;
    void MakePicture();
};

void RenderedBoxes::Box::Draw(QPainter& painter, QPoint origin, const QRect& clip) const
{
    const double scale = TwipsPerPixel / kTwipsPerScreenPixel;
    const QRect outer(origin, ScreenSize);
    if (Look.Transparent != kTrue) {
        // The back shows under the border too, between its dashes and dots.
        painter.fillRect(outer & clip, ScreenColour(Look.BackColor));
    }
    PaintBoxBorder(painter, outer, ScreenBorder, BorderLineFor(Look.BorderStyle),
                   ScreenColour(Look.BorderColor));
    if (!Story) {
        return;
    }
    // The text shows within the padding box only, as with overflow hidden or scroll.
    const QRect paddingBox = outer.adjusted(ScreenBorder.Left, ScreenBorder.Top,
                                            -ScreenBorder.Right, -ScreenBorder.Bottom);
    const QRect shown = paddingBox & clip;
    if (shown.isEmpty()) {
        return;
    }
    painter.save();
    painter.setClipRect(shown);
    painter.translate(paddingBox.left() + Geometry.Padding.Left * scale,
                      paddingBox.top() + Geometry.Padding.Top * scale);
    painter.scale(scale, scale);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, ScreenColour(Look.FontColor));
    context.clip = painter.transform().inverted().mapRect(QRectF(shown));
    Story->documentLayout()->draw(&painter, context);
    painter.restore();
}

void RenderedBoxes::Box::MakePicture()
{
    if (qint64{ScreenSize.width()} * ScreenSize.height() > kLargestKeptPixels ||
        ScreenSize.isEmpty()) {
        Picture = QImage();
        return;
    }
    // A box drawn again at its size draws over its old picture rather than a new one.
    if (Picture.size() != ScreenSize) {
        Picture = QImage(ScreenSize, QImage::Format_ARGB32_Premultiplied);
    }
    Picture.fill(Qt::transparent);
    QPainter painter(&Picture);
    painter.setRenderHint(QPainter::TextAntialiasing);
    Draw(painter, {}, QRect(QPoint(), ScreenSize));
}

RenderedBoxes::RenderedBoxes() = default;
RenderedBoxes::~RenderedBoxes() = default;

void RenderedBoxes::ForgetAll()
{
    for (std::unique_ptr<Box>& box : boxes_) {
        box.reset();
    }
}

RenderedBoxes::Box& RenderedBoxes::BoxFor(int slot, const RenderedBoxInput& input)
{
    std::unique_ptr<Box>& box = boxes_.at(std::size_t(slot));
    if (!box) {
        box = std::make_unique<Box>();
    }
    const TextItem& item = *input.Item;
    const int tpp = std::max(1, input.TwipsPerPixel);
    RenderedGeometry geometry =
        RenderedGeometryOf(item, PagePixels(input.Frame.Width, tpp),
                           PagePixels(input.Frame.Height, tpp), input.StandardsMode);
    if (box->ContentWidth != geometry.ContentWidth || box->StyleSheet != *input.StyleSheet ||
        !(box->Look == LookOf(item))) {
        box->LayOut(item, *input.StyleSheet, geometry.ContentWidth);
    }
    if (geometry.AutoHeight) {
        geometry.ContentHeight = box->Story ? int(std::ceil(box->Story->size().height())) : 0;
    }
    if (!box->Drawn || box->Geometry != geometry || box->TwipsPerPixel != tpp) {
        const double scale = tpp / kTwipsPerScreenPixel;
        box->Geometry = geometry;
        box->TwipsPerPixel = tpp;
        box->ScreenSize =
            QSize(OnScreen(geometry.OuterWidth(), scale), OnScreen(geometry.OuterHeight(), scale));
        const BoxSides& b = geometry.Border;
        box->ScreenBorder = {SideOnScreen(b.Top, scale), SideOnScreen(b.Left, scale),
                             SideOnScreen(b.Right, scale), SideOnScreen(b.Bottom, scale)};
        box->MakePicture();
        box->Drawn = true;
    }
    return *box;
}

void RenderedBoxes::Paint(QPainter& painter, int slot, const RenderedBoxInput& input,
                          const QRect& clip)
{
    if (slot < 0 || slot >= kSlotCount || input.Item == nullptr || input.StyleSheet == nullptr) {
        return;
    }
    Box& box = BoxFor(slot, input);
    const QRect frame = ScreenRect(input.Frame);
    box.Placed = QRect(frame.topLeft(), box.ScreenSize);
    const QRect shown = box.Placed & clip;
    if (shown.isEmpty()) {
        return;
    }
    if (box.Picture.isNull()) {
        box.Draw(painter, box.Placed.topLeft(), shown);
    } else {
        painter.drawImage(shown.topLeft(), box.Picture, shown.translated(-box.Placed.topLeft()));
    }
}

QRect RenderedBoxes::DrawnRect(int slot) const
{
    const auto& box = boxes_.at(std::size_t(slot));
    return box ? box->Placed : QRect();
}

bool RenderedBoxes::HasBorder(int slot) const
{
    const auto& box = boxes_.at(std::size_t(slot));
    return box && HasSides(box->ScreenBorder);
}

}  // namespace vellumo
