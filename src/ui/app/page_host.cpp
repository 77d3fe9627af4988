#include "app/page_host.h"

#include "canvas/canvas_model.h"
#include "canvas/page_view.h"
#include "canvas/screen_geometry.h"
#include "canvas/zoom_grid.h"

#include <QEvent>
#include <QKeyEvent>

#include <algorithm>

namespace vellumo {
namespace {

bool IsTabKeyEvent(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride: {
        const int key = static_cast<const QKeyEvent&>(event).key();
        return key == Qt::Key_Tab || key == Qt::Key_Backtab;
    }
    default:
        return false;
    }
}

}  // namespace

PageHost::PageHost(QWidget* background, PageView* view, CanvasModel& model)
    : QScrollArea(background), background_(background), pane_(new QWidget), view_(view),
      model_(model)
{
    setObjectName(QStringLiteral("PageHost"));
    setFrameShape(QFrame::NoFrame);
    // The MDI background shows through around the page.
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    pane_->setAutoFillBackground(false);
    view_->setParent(pane_);
    view_->hide();
    setWidget(pane_);
    setWidgetResizable(false);
    // A click beside the page would otherwise give the scroll area the keyboard, and Tab, the
    // arrows, F9, F12 and Ctrl+S would no longer reach the page view.
    setFocusProxy(view_);
    setGeometry(background_->rect());
    background_->installEventFilter(this);
    lower();
    // Queued, so that the view has its final place and size when the area scrolls.
    connect(view_, &PageView::RevealRequested, this, &PageHost::Reveal, Qt::QueuedConnection);
}

void PageHost::SetRightGap(double twips)
{
    model_.RightGap = twips;
    PlaceView();
}

void PageHost::SetViewShown(bool shown)
{
    viewShown_ = shown;
    PlaceView();
}

void PageHost::PlaceView()
{
    const QSize client = viewport()->size();
    AnchorPageView(model_, client.width() * kTwipsPerScreenPixel);
    // A page wider than the window starts at its left edge and scrolls, rather than lying
    // partly left of the window where no scroll bar reaches it.
    model_.View.Left = std::max(model_.View.Left, 0.0);
    view_->ShowChanges();
    const QPoint topLeft(ScreenPixel(model_.View.Left), ScreenPixel(model_.View.Top));
    view_->move(topLeft);
    const int gap = ScreenPixel(model_.RightGap);
    pane_->resize(std::max(client.width(), topLeft.x() + view_->width() + gap),
                  std::max(client.height(), 2 * topLeft.y() + view_->height()));
    view_->setVisible(viewShown_);
}

void PageHost::Reveal(QRect box)
{
    constexpr int kMargin = 12;  // screen pixels of page shown around the box
    const QRect inPane = box.translated(view_->pos());
    ensureVisible(inPane.right(), inPane.bottom(), kMargin, kMargin);
    ensureVisible(inPane.left(), inPane.top(), kMargin, kMargin);
}

bool PageHost::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == background_ && event->type() == QEvent::Resize) {
        setGeometry(background_->rect());
        lower();
    }
    return QScrollArea::eventFilter(watched, event);
}

bool PageHost::viewportEvent(QEvent* event)
{
    const bool handled = QScrollArea::viewportEvent(event);
    if (event->type() == QEvent::Resize) {
        PlaceView();
    }
    return handled;
}

PageMdiArea::PageMdiArea(QWidget* parent) : QMdiArea(parent) {}

bool PageMdiArea::eventFilter(QObject* watched, QEvent* event)
{
    if (qobject_cast<PageView*>(watched) != nullptr && IsTabKeyEvent(*event)) {
        // Past the MDI area's window switching, straight on to the page view.
        return QAbstractScrollArea::eventFilter(watched, event);
    }
    return QMdiArea::eventFilter(watched, event);
}

}  // namespace vellumo
