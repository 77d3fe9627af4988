// A picture of the border style chooser: a frame drawn in one of the four border styles, which
// reports a click.
#pragma once

#include <QString>
#include <QWidget>

namespace vellumo {

class BorderPicture : public QWidget {
    Q_OBJECT

  public:
    BorderPicture(const QString& style, QWidget* parent);

  Q_SIGNALS:
    // The left button was pressed and released on the picture.
    void Clicked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QString style_;
    bool pressed_ = false;
};

}  // namespace vellumo
