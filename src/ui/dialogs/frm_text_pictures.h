// The picture controls of the text properties dialog, drawn in code: the step buttons that act
// once per mouse release, the style, alignment and lock pictures that act on a click, the
// marker frames that surround the chosen picture, and the colour swatches.
#pragma once

#include "canvas/canvas_events.h"
#include "dialogs/text_properties.h"
#include "model/page_document.h"

#include <QFrame>
#include <QPixmap>
#include <QWidget>

namespace vellumo {

constexpr int kPictureSize = 26;  // screen pixels, square

// An arrow pointing up (direction 1) or down (-1).
QPixmap StepArrowPicture(int direction);
QPixmap FontStylePicture(FontStyleChoice style);
QPixmap AlignmentPicture(std::int16_t textAlign);
QPixmap LockPicture(bool locked);

// A picture that shows a pressed border while a mouse button is held on it and reports the
// button once when it is released. Holding the button does not repeat.
class StepPicture : public QWidget {
    Q_OBJECT

  public:
    StepPicture(const QString& name, const QPixmap& picture, QWidget* parent);
    QSize sizeHint() const override;
    bool IsPressed() const { return pressed_; }

  Q_SIGNALS:
    void Released(vellumo::MouseButton button);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QPixmap picture_;
    bool pressed_ = false;
};

// A picture that acts on a click of the left button, as a button does.
class ClickPicture : public QWidget {
    Q_OBJECT

  public:
    ClickPicture(const QString& name, const QPixmap& picture, QWidget* parent);
    QSize sizeHint() const override;

  Q_SIGNALS:
    void Clicked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QPixmap picture_;
};

// A row of click pictures with the marker frame that surrounds the chosen one.
class PictureRow : public QWidget {
    Q_OBJECT

  public:
    PictureRow(const QString& markerName, QWidget* parent);
    ClickPicture* Add(const QString& name, const QPixmap& picture, const QString& toolTip = {});
    // Moves the marker around picture `index`; an index outside the row hides it.
    void Mark(int index);
    int Marked() const { return marked_; }

  private:
    QList<ClickPicture*> pictures_;
    QFrame* marker_;
    int marked_ = -1;
};

// A framed area that reports a click and a double click of the left button.
class ClickFrame : public QFrame {
    Q_OBJECT

  public:
    ClickFrame(const QString& name, QWidget* parent);

  Q_SIGNALS:
    void Clicked();
    void DoubleClicked();

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    bool releaseEndsDoubleClick_ = false;
};

// A filled rectangle showing a colour.
class ColourSample : public QFrame {
    Q_OBJECT

  public:
    ColourSample(const QString& name, QWidget* parent);
    void ShowColour(RgbColor colour);
    RgbColor Colour() const { return colour_; }

  private:
    RgbColor colour_;
};

}  // namespace vellumo
