// The page view (`FrmPage`): shows the canvas model and hands the mouse and the keys to the
// canvas functions. The page document, run state and canvas model belong to the caller; after
// changing the model elsewhere, call ShowChanges.
#pragma once

#include "canvas/canvas_events.h"
#include "canvas/canvas_model.h"
#include "canvas/canvas_painter.h"
#include "canvas/canvas_pictures.h"
#include "canvas/picture_cache.h"
#include "model/page_document.h"
#include "model/run_state.h"

#include <QRect>
#include <QWidget>

class QKeyEvent;

namespace vellumo {

class PageView : public QWidget {
    Q_OBJECT

  public:
    PageView(PageDocument& doc, RunState& run, CanvasModel& model, QWidget* parent = nullptr);

    // Reads pictures for the canvas functions that show them (the rebuild after reading a
    // project, the zoom): what it reads is what the view paints.
    PictureProbe PictureLoader();

    // Takes the view's size from the model, repaints what the damage log names and passes on
    // a request to show a box.
    void ShowChanges();

    // Drops what the view keeps of the labels' texts, after the page was reset.
    void ForgetLaidOutText() { painter_.ForgetLaidOutText(); }

    // Rendered text on: every text box drawn as the page shows it, from the page document.
    // Off: the labels' plain text, as the canvas model holds it.
    void SetRenderedText(bool on);
    bool RenderedText() const { return renderedText_; }

    // One key for the page view, which sees keys before the control that has the focus.
    // Returns whether the key is one of the page view's own.
    bool HandleKeyPress(const QKeyEvent& event);

    // A click on box `target` passed on from the Page View: selects the box exactly as a click
    // on it here does, even where another box covers it on the canvas.
    void ClickBox(CanvasTarget target);

  Q_SIGNALS:
    // What the windows around the canvas have to do after a mouse or key event.
    void FollowUpNeeded(const vellumo::CanvasFollowUp& followUp);
    // A box just selected or made, in view coordinates, that whatever scrolls the view should
    // bring into sight.
    void RevealRequested(QRect box);

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Tab belongs to the page view, not to the focus chain.
    bool focusNextPrevChild(bool next) override;

  private:
    void Finish(const CanvasFollowUp& followUp);
    void ShowToolTipAt(QHelpEvent& event);

    PageDocument& doc_;
    RunState& run_;
    CanvasModel& model_;
    PictureCache pictures_;
    CanvasPainter painter_;
    PointerShape shownPointer_ = PointerShape::Arrow;
    bool renderedText_ = false;
};

}  // namespace vellumo
