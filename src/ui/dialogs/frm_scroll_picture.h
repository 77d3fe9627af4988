// The picture of a scrollbar in the scrollbar colour scheme dialog: the rectangles of the
// scrollbar's parts, each filled with the colour the dialog gives its part.
#pragma once

#include "dialogs/scrollbar_scheme.h"

#include <QWidget>

#include <array>

namespace vellumo {

class ScrollbarPicture : public QWidget {
    Q_OBJECT

  public:
    explicit ScrollbarPicture(QWidget* parent);

    void SetPartColour(ScrollbarPart part, RgbColor colour);
    RgbColor PartColourShown(ScrollbarPart part) const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::array<RgbColor, kScrollbarPartCount> colours_{};
};

}  // namespace vellumo
