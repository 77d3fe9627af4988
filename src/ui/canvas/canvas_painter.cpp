/*
 * Paints the canvas model into a repaint region. It fills the region's bounding rectangle with the
 * view's back colour, then walks the items in stacking order. With a rendered page given,
 * PaintRendered gets the first say on each item: it draws the item itself, leaves it out, or hands
 * it back to PaintItem for the plain drawing. page_ holds the rendered page only for the length of
 * one Paint call. Selection markers come last, and the focus marker is drawn again over them when
 * an overlay was painted.
 */
#include "canvas/canvas_painter.h"

#include "canvas/canvas_pictures.h"
#include "canvas/canvas_stacking.h"
#include "canvas/picture_cache.h"
#include "canvas/screen_geometry.h"
#include "canvas/selection_painter.h"

#include <QPainter>
#include <QRegion>

namespace vellumo {
namespace {

// A rectangle with zero width or zero height has no inside to fill; it shows only as its outline
// colour.
bool IsLine(const TwipRect& rect)
{
    return rect.Width == 0 || rect.Height == 0;
}

// A single-line outline just inside the rectangle, as the platform draws a box's border.
void PaintOutline(QPainter& painter, const QRect& rect, const QColor& colour, const QRect& bounds)
{
    // Four one-pixel strips: the top row, the bottom row (rect.bottom() is the last row inside),
    // the left column and the right column. Each strip is clipped to bounds before filling, so a 5
    // by 3 box at (10,10) fills rows 10 and 12 and columns 10 and 14.
    const int w = rect.width();
    const int h = rect.height();
    const QRect sides[] = {
        QRect(rect.left(), rect.top(), w, 1),
        QRect(rect.left(), rect.bottom(), w, 1),
        QRect(rect.left(), rect.top(), 1, h),
        QRect(rect.right(), rect.top(), 1, h),
    };
    for (const QRect& side : sides) {
        const QRect shown = side & bounds;
        if (!shown.isEmpty()) {
            painter.fillRect(shown, colour);
        }
    }
}

}  // namespace

CanvasPainter::CanvasPainter(PictureCache& pictures) : pictures_(pictures) {}

void CanvasPainter::Paint(QPainter& painter, const CanvasModel& model, const QRegion& region,
                          const RenderedPage* rendered)
{
    // Every fill below is clipped to the region's bounding rectangle, not to the region itself; an
    // empty region paints nothing at all.
    const QRect bounds = region.boundingRect();
    if (bounds.isEmpty()) {
        return;
    }
    // A rendered page without a document counts as none, so PaintRendered can use page_->Doc
    // without checking it.
    page_ = rendered != nullptr && rendered->Doc != nullptr ? rendered : nullptr;
    painter.fillRect(bounds, ScreenColour(model.ViewBackColor));
    for (const ItemId id : StackingOrder(model)) {
        // PaintRendered returning false falls back to the plain drawing of the item.
        if (page_ == nullptr || !PaintRendered(painter, model, id, bounds)) {
            PaintItem(painter, model, id, region, bounds);
        }
    }
    // Cleared before the overlay, so the focus marker drawn after it takes the plain path.
    page_ = nullptr;
    // The markers of a selection lie under the key box's focus marker.
    if (PaintSelectionOverlay(painter, model, region)) {
        PaintItem(painter, model, {ItemKind::ShpFocus, 0}, region, bounds);
    }
}

bool CanvasPainter::PaintRendered(QPainter& painter, const CanvasModel& model, ItemId id,
                                  const QRect& bounds)
{
    // The model's slot index is used directly as the index into the document's item lists.
    const PageDocument& doc = *page_->Doc;
    switch (id.Kind) {
    // Returning true without drawing leaves the canvas border and padding items out; the rendered
    // box draws its own.
    case ItemKind::ShpBorder:
    case ItemKind::ShpPadding:
        // Every box shows its own border and padding.
        return true;
    case ItemKind::LblText: {
        const CanvasItem& label = model.LblText.at(id.Index);
        const TextItem& item = doc.TextItems.at(std::size_t(id.Index));
        // Hidden or parked labels, and text items of any kind but 0, draw nothing but are still
        // reported as drawn.
        if (label.Visible && !label.Parked && item.Kind == 0) {
            // The frame comes from the ImgText item in the same slot, not from the label's own
            // rectangle.
            rendered_.Paint(painter, id.Index,
                            {&item, model.ImgText.at(id.Index).Rect, page_->TwipsPerPixel,
                             doc.StandardsMode == kTrue, &page_->StyleSheet},
                            bounds);
        }
        return true;
    }
    case ItemKind::ImgText: {
        // A box without a border is shown by a light dotted guide; a border shows itself.
        const CanvasItem& frame = model.ImgText.at(id.Index);
        if (frame.Visible && !frame.Parked && !rendered_.HasBorder(id.Index)) {
            const QRect rect = ScreenRect(frame.Rect);
            if (rect.intersects(bounds)) {
                painter.save();
                painter.setClipRect(bounds);
                painter.setPen(QPen(ScreenColour(kGridColor), 1, Qt::DotLine));
                // A one-pixel pen draws one pixel past the right and bottom edges, so the
                // rectangle is shrunk by one to stay inside the frame.
                painter.drawRect(rect.adjusted(0, 0, -1, -1));
                painter.restore();
            }
        }
        return true;
    }
    case ItemKind::ImgImage: {
        const CanvasPicture& picture = model.ImgImage.at(id.Index);
        const ImageItem& image = doc.ImageItems.at(std::size_t(id.Index));
        // The plain drawing is used when the canvas already loaded the picture, the image isn't
        // placed, or the file isn't a PNG.
        if (picture.PictureLoaded || !image.Placed || !IsPngName(image.ImageFile)) {
            return false;
        }
        // PNG pictures, which the plain canvas leaves out, are drawn like the others.
        if (picture.Visible && !picture.Parked) {
            const QRect rect = ScreenRect(picture.Rect);
            if (rect.intersects(bounds)) {
                // DrawFile reads the file on first use and remembers a file it couldn't read.
                pictures_.DrawFile(painter, image.ImageFile, rect);
                if (picture.Outlined) {
                    PaintOutline(painter, rect, ScreenColour(picture.Outline), bounds);
                }
            }
        }
        return true;
    }
    default:
        return false;
    }
}

void CanvasPainter::PaintItem(QPainter& painter, const CanvasModel& model, ItemId id,
                              const QRegion& region, const QRect& bounds)
{
    const CanvasItem& item = ItemAt(model, id);
    if (!item.Visible || item.Parked) {
        return;
    }
    const QRect rect = ScreenRect(item.Rect);
    // The exact region is tested here, so an item in a gap of a region made of several rectangles
    // is skipped.
    if (!region.intersects(rect)) {
        return;
    }
    const QRect shown = rect & bounds;
    if (IsLine(item.Rect)) {
        if (item.Outlined) {
            painter.fillRect(shown, ScreenColour(item.Outline));
        }
        return;
    }
    // Drawing order: fill, then the picture or the label text, then the outline on top.
    if (item.Filled) {
        painter.fillRect(shown, ScreenColour(item.Fill));
    }
    if (id.Kind == ItemKind::ImgImage) {
        const CanvasPicture& picture = model.ImgImage.at(id.Index);
        if (picture.PictureLoaded) {
            // Draw reads no file; the picture must already have been loaded through the probe.
            pictures_.Draw(painter, picture.PictureFile, rect);
        }
    } else if (id.Kind == ItemKind::LblText) {
        labels_.Paint(painter, id.Index, model.LblText.at(id.Index), rect, bounds);
    }
    if (item.Outlined) {
        PaintOutline(painter, rect, ScreenColour(item.Outline), bounds);
    }
}

}  // namespace vellumo
