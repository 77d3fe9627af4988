// The pictures of the font chooser: each face's name set in that face, which shows a border
// while the mouse is pressed on it and reports a click; and the marker that points at the face
// chosen.
#pragma once

#include <QFont>
#include <QString>
#include <QWidget>

namespace vellumo {

class FacePicture : public QWidget {
    Q_OBJECT

  public:
    FacePicture(const QString& face, QWidget* parent);

    const QString& Face() const { return face_; }

  Q_SIGNALS:
    // The left button was pressed and released on the picture.
    void Clicked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void SetPressed(bool pressed);

    QString face_;
    QFont font_;
    bool pressed_ = false;
};

// The arrow that points from the left at the face chosen.
class FontMarker : public QWidget {
    Q_OBJECT

  public:
    explicit FontMarker(QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace vellumo
