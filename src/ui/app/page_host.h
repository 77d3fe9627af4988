// Where the page view lives in the main window: a scroll area laid over the whole background of
// the MDI area, beneath every tool window. The view is anchored as the canvas says (60 twips
// below the top, a gap to the right edge) and the scroll area lets the user reach all of a page
// larger than the window, which the MDI area's own scrolling would not do for a widget that is
// not one of its child windows.
#pragma once

#include <QMdiArea>
#include <QScrollArea>

namespace vellumo {

struct CanvasModel;
class PageView;

class PageHost : public QScrollArea {
    Q_OBJECT

  public:
    // Lays itself over `background` (the MDI area's viewport) and follows its size.
    PageHost(QWidget* background, PageView* view, CanvasModel& model);

    // The gap between the view's right edge and the right edge of the area, in twips: 350 at
    // start-up, 60 once the main window has been resized or the view's size has changed.
    void SetRightGap(double twips);

    // Anchors the view and sizes the scrolled area around it. The view stays hidden until the
    // first page has been laid out.
    void PlaceView();
    void SetViewShown(bool shown);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool viewportEvent(QEvent* event) override;

  private:
    // Scrolls the least that shows the box (in view coordinates) with a small margin; of a
    // box larger than the area, its top-left corner.
    void Reveal(QRect box);

    QWidget* background_;
    QWidget* pane_;
    PageView* view_;
    CanvasModel& model_;
    bool viewShown_ = false;
};

// The main window's MDI area. Qt's MDI area takes Ctrl+Tab and Ctrl+Shift+Tab to switch
// between its windows wherever the keyboard is; on the page view, Tab with any modifier steps
// through the boxes, so those keys are left to it. The tool windows keep the switching.
class PageMdiArea : public QMdiArea {
    Q_OBJECT

  public:
    explicit PageMdiArea(QWidget* parent = nullptr);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace vellumo
