/*
 * Paints the overlay in a fixed order: markers of the selected text boxes, then of the image
 * boxes, then the guide lines, then the rubber band on top. Markers and guides are drawn only
 * where they meet the repaint region. The rubber band is drawn whenever one exists. Only the
 * marker pass reports whether it drew anything.
 */
#include "canvas/selection_painter.h"

#include "canvas/screen_geometry.h"
#include "canvas/selection.h"
#include "canvas/smart_guides.h"

#include <QPainter>
#include <QRegion>

namespace vellumo {
namespace {

bool PaintMarkers(QPainter& painter, const CanvasModel& model, const QRegion& region)
{
    bool painted = false;
    const QColor colour = ScreenColour(kSelectionMarkerColor);
    // Text boxes come before image boxes, so an image marker that overlaps a text marker is
    // painted over it.
    for (const bool image : {false, true}) {
        const auto& members = image ? model.Selection.Image : model.Selection.Text;
        for (int i = 0; i < kSlotCount; ++i) {
            const CanvasItem& item = BoxItem(model, {image, i});
            // A parked or hidden box gets no marker even when it is selected.
            if (!members[i] || item.Parked || !item.Visible) {
                continue;
            }
            const QRect marker = ScreenRect(SelectionMarkerRect(item));
            if (region.intersects(marker)) {
                painter.fillRect(marker, colour);
                painted = true;
            }
        }
    }
    return painted;
}

void PaintGuides(QPainter& painter, const CanvasModel& model, const QRegion& region)
{
    const QColor colour = ScreenColour(kGuideColor);
    for (const GuideLine& line : model.Guides) {
        const QRect shown = ScreenRect(GuideRect(line));
        if (region.intersects(shown)) {
            painter.fillRect(shown, colour);
        }
    }
}

void PaintRubberBand(QPainter& painter, const CanvasModel& model)
{
    if (!model.RubberBand) {
        return;
    }
    QPen pen(ScreenColour(kGuideColor));
    pen.setStyle(Qt::DashLine);
    // Saving and restoring keeps the dashed pen and empty brush from reaching later painting.
    painter.save();
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const QRect band = ScreenRect(*model.RubberBand);
    // A pen rectangle covers one pixel more than its width and height, so shrinking it by one
    // keeps the outline inside the band's screen rectangle.
    painter.drawRect(band.adjusted(0, 0, -1, -1));
    painter.restore();
}

}  // namespace

bool PaintSelectionOverlay(QPainter& painter, const CanvasModel& model, const QRegion& region)
{
    const bool markers = PaintMarkers(painter, model, region);
    PaintGuides(painter, model, region);
    PaintRubberBand(painter, model);
    return markers;
}

}  // namespace vellumo
