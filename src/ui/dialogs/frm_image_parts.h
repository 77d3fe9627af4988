// Controls of the image box dialog that Qt has no ready-made form of: picture areas that take
// clicks and double clicks (the position area, the two lock pictures), and the padlock
// pictures themselves.
#pragma once

#include <QLabel>
#include <QPixmap>

namespace vellumo {

// A label that reports a left click (press and release inside it) and a double click. It
// shows a picture, or holds other labels in a layout of its own.
class ClickArea : public QLabel {
    Q_OBJECT

  public:
    explicit ClickArea(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  Q_SIGNALS:
    void Clicked();
    void DoubleClicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    bool pressed_ = false;
};

// A closed or an open padlock, `size` pixels square.
QPixmap PadlockPicture(bool locked, int size);

}  // namespace vellumo
