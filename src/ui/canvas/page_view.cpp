/*
 * A widget that shows a canvas model owned elsewhere and hands mouse, key and tooltip events to
 * the canvas functions. Each handler turns the toolkit's event into canvas terms and lets a canvas
 * function change the document, run state and model. It then calls Finish, which updates the
 * cursor, repaints through ShowChanges and emits FollowUpNeeded. ShowChanges also sizes the widget
 * to the view and passes on a reveal request once. Painting goes through CanvasPainter, which is
 * given the page document only while rendered text is on.
 */
#include "canvas/page_view.h"

#include "canvas/box_click.h"
#include "canvas/canvas_input.h"
#include "canvas/canvas_items.h"
#include "canvas/canvas_keys.h"
#include "canvas/canvas_mouse.h"
#include "canvas/canvas_stacking.h"
#include "canvas/rich_text_css.h"
#include "canvas/screen_geometry.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

namespace vellumo {

PageView::PageView(PageDocument& doc, RunState& run, CanvasModel& model, QWidget* parent)
    : QWidget(parent), doc_(doc), run_(run), model_(model), painter_(pictures_)
{
    setMouseTracking(true);  // the pointer shape follows the pointer with no button held
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);  // the painter fills the page background itself
    setCursor(CursorFor(shownPointer_));
    // Sizes the widget from the model and clears any damage logged before the view existed.
    ShowChanges();
}

PictureProbe PageView::PictureLoader()
{
    return pictures_.Probe();
}

void PageView::ShowChanges()
{
    const QSize size(ScreenPixel(model_.View.Width), ScreenPixel(model_.View.Height));
    if (size != this->size()) {
        // Capped at the largest size a widget accepts, so a very large view can't ask for more.
        setFixedSize(size.boundedTo(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)));
    }
    // A rendered box is drawn from the page, which changes without the canvas model knowing,
    // and may reach beyond its frame; a full repaint only copies the boxes' pictures.
    if (model_.Damage.All || renderedText_) {
        update();
    } else {
        // Only the parts named by the damage log are repainted, taken together with the widget's
        // rectangle.
        update(DamageRegion(model_.Damage, rect()));
    }
    // Cleared after the repaint is queued, so the next change starts a fresh log.
    ClearDamage(model_);
    if (model_.RevealRect) {
        const QRect box = ScreenRect(*model_.RevealRect);
        // Reset before the emit, so a receiver that calls ShowChanges again doesn't get the same
        // box twice.
        model_.RevealRect.reset();
        Q_EMIT RevealRequested(box);
    }
}

void PageView::SetRenderedText(bool on)
{
    if (renderedText_ != on) {
        renderedText_ = on;
        // Every text box changes how it looks, so the whole view is repainted.
        update();
    }
}

bool PageView::HandleKeyPress(const QKeyEvent& event)
{
    const CanvasKey key = CanvasKeyFor(event.key());
    const KeyModifiers modifiers = CanvasModifiers(event.modifiers());
    // Every key reaches the canvas core, even one the view doesn't claim; the return value only
    // decides whether the key goes on.
    Finish(HandleCanvasKey(doc_, run_, model_, key, modifiers));
    return IsPageViewKey(key, modifiers);
}

bool PageView::event(QEvent* event)
{
    // The tip depends on the box under the pointer, so it is looked up at each tooltip event.
    if (event->type() == QEvent::ToolTip) {
        ShowToolTipAt(static_cast<QHelpEvent&>(*event));
        return true;
    }
    return QWidget::event(event);
}

void PageView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (!renderedText_) {
        painter_.Paint(painter, model_, event->region());
        return;
    }
    // With rendered text on, the style sheet is built from the document again at every paint.
    const RenderedPage page{&doc_, run_.TwipsPerPixel, RichTextStyleSheet(doc_)};
    painter_.Paint(painter, model_, event->region(), &page);
}

void PageView::mousePressEvent(QMouseEvent* event)
{
    const MouseButton button = CanvasButton(event->button());
    // A button the canvas has no name for is ignored.
    if (button == MouseButton::None) {
        return;
    }
    Finish(CanvasMousePress(doc_, run_, model_, CanvasPointAt(event->position()), button,
                            CanvasModifiers(event->modifiers())));
}

void PageView::mouseMoveEvent(QMouseEvent* event)
{
    Finish(CanvasMouseMove(doc_, run_, model_, CanvasPointAt(event->position()),
                           CanvasButtons(event->buttons()), CanvasModifiers(event->modifiers())));
}

void PageView::mouseReleaseEvent(QMouseEvent* event)
{
    const MouseButton button = CanvasButton(event->button());
    if (button == MouseButton::None) {
        return;
    }
    Finish(CanvasMouseRelease(doc_, run_, model_, CanvasPointAt(event->position()), button,
                              CanvasButtons(event->buttons())));
}

void PageView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click with the left button is the double click alone;
    // with other buttons it is an ordinary press.
    if (event->button() != Qt::LeftButton) {
        mousePressEvent(event);
        return;
    }
    // A left double click only tells the model where it happened; no press is passed on.
    Finish(CanvasMouseDoubleClick(model_, CanvasPointAt(event->position())));
}

void PageView::keyPressEvent(QKeyEvent* event)
{
    if (HandleKeyPress(*event)) {
        event->accept();
    } else {
        event->ignore();
    }
}

bool PageView::focusNextPrevChild(bool /*next*/)
{
    return false;
}

void PageView::ClickBox(CanvasTarget target)
{
    // The press is finished before the release, as with a real click.
    const auto [press, release] = ClickOnBox(doc_, run_, model_, target);
    Finish(press);
    Finish(release);
}

void PageView::Finish(const CanvasFollowUp& followUp)
{
    // The cursor is set only when the model's pointer shape changed.
    if (model_.Pointer != shownPointer_) {
        shownPointer_ = model_.Pointer;
        setCursor(CursorFor(shownPointer_));
    }
    ShowChanges();
    // Emitted after the repaint is queued and any reveal request is sent.
    Q_EMIT FollowUpNeeded(followUp);
}

void PageView::ShowToolTipAt(QHelpEvent& event)
{
    const CanvasTarget target = HitTest(model_, CanvasPointAt(event.pos()));
    QString tip;
    // Only text and image boxes have tooltips.
    if (target.Kind == TargetKind::TextBox) {
        tip = model_.ImgText.at(target.Slot).ToolTip;
    } else if (target.Kind == TargetKind::ImageBox) {
        tip = model_.ImgImage.at(target.Slot).ToolTip;
    }
    if (tip.isEmpty()) {
        QToolTip::hideText();
        // With no tip, a tooltip still showing is hidden and the event is ignored.
        event.ignore();
    } else {
        QToolTip::showText(event.globalPos(), tip, this);
    }
}

}  // namespace vellumo
