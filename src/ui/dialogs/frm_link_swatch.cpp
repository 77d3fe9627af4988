/*
 * Draws a colour swatch with a band reserved around it for a selection marker, and moves an open
 * colour mixer window next to another tool window. ColourSwatch keeps its colour and its marked
 * flag, and repaints only when one of them changes. It emits Clicked when the left button is
 * released inside it. PlaceColourMixerBeside looks up the mixer and both MDI frames, and it moves
 * nothing unless both frames exist.
 */
#include "dialogs/frm_link_swatch.h"

#include "canvas/screen_geometry.h"
#include "common/tool_windows.h"
#include "dialogs/frm_color.h"

#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

constexpr int kMarkerWidth = 2;
constexpr int kMarkerGap = 2;   // between the marker and the colour
constexpr int kMixerDrop = 20;  // pixels below the owner's top edge

}  // namespace

ColourSwatch::ColourSwatch(const QString& name, QWidget* parent, QSize size) : QWidget(parent)
{
    setObjectName(name);
    // Each side gets marker plus gap, 2 + 2 = 4 pixels, so the default 32×20 swatch is fixed at
    // 40×28.
    const int border = 2 * (kMarkerWidth + kMarkerGap);
    setFixedSize(size + QSize(border, border));
    setCursor(Qt::PointingHandCursor);
}

void ColourSwatch::SetColour(RgbColor colour)
{
    if (colour_ != colour) {
        colour_ = colour;
        update();
    }
}

void ColourSwatch::SetMarked(bool marked)
{
    if (marked_ != marked) {
        marked_ = marked;
        update();
    }
}

void ColourSwatch::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const int inset = kMarkerWidth + kMarkerGap;
    // The colour fills the area inside the 4-pixel band; the marker uses the outer 2 pixels, which
    // leaves a 2-pixel gap.
    const QRect colour = rect().adjusted(inset, inset, -inset, -inset);
    painter.fillRect(colour, ScreenColour(colour_));
    painter.setPen(Qt::black);
    painter.drawRect(colour.adjusted(0, 0, -1, -1));
    if (marked_) {
        painter.setPen(QPen(Qt::black, kMarkerWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        // A 2-pixel pen is centred on its path, so insetting by 1 keeps the whole marker inside
        // the widget's outer 2 pixels.
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

void ColourSwatch::mouseReleaseEvent(QMouseEvent* event)
{
    // A press inside followed by a release outside emits nothing, as with a button.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        Q_EMIT Clicked();
    }
}

void PlaceColourMixerBeside(const AppContext& app, const QWidget& owner)
{
    const FrmColor* open = FindToolWindow<FrmColor>(app);
    QMdiSubWindow* mixer = open != nullptr ? ToolWindowFrame(*open) : nullptr;
    const QMdiSubWindow* ownerFrame = ToolWindowFrame(owner);
    if (mixer != nullptr && ownerFrame != nullptr) {
        const QRect beside = ownerFrame->frameGeometry();
        // QRect::right() is the last pixel column, hence the +1. Example: an owner frame spanning
        // x 100..399 with top 50 puts the mixer at (400, 70).
        mixer->move(beside.right() + 1, beside.top() + kMixerDrop);
    }
}

}  // namespace vellumo
