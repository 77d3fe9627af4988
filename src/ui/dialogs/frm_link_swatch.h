// The colour swatches of the link style, scrollbar and background dialogs: a square of one
// colour that may carry the marker of the colour being mixed and reports a click; and the
// placing of the colour mixer beside the dialog that opened it.
#pragma once

#include "model/page_document.h"

#include <QWidget>

namespace vellumo {

struct AppContext;

class ColourSwatch : public QWidget {
    Q_OBJECT

  public:
    ColourSwatch(const QString& name, QWidget* parent, QSize size = QSize(32, 20));

    void SetColour(RgbColor colour);
    RgbColor Colour() const { return colour_; }
    // The frame around the swatch that marks the colour the mixer edits.
    void SetMarked(bool marked);
    bool IsMarked() const { return marked_; }

  Q_SIGNALS:
    void Clicked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    RgbColor colour_;
    bool marked_ = false;
};

// Moves the colour mixer, when it is open, beside `owner`: to its right, a little lower than
// its top edge.
void PlaceColourMixerBeside(const AppContext& app, const QWidget& owner);

}  // namespace vellumo
