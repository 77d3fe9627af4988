// The text of the labels: broken at every line break of the label text, wrapped at the label's
// width and clipped to its rectangle. Each label keeps its laid-out lines until its text, font,
// alignment or width change, so a repaint or a move only draws.
#pragma once

#include "canvas/canvas_model.h"

#include <QFont>
#include <QRect>
#include <QString>
#include <QTextLayout>

#include <array>
#include <memory>

class QPainter;

namespace vellumo {

// The label text with every CR LF, CR and LF as a line separator, the form a text layout
// breaks lines at.
QString LabelLayoutText(const QString& labelText);

// How many characters of a label text a box `width` by `height` pixels can show at most, with
// lines at least `lineHeight` high: a bound, never less than what shows.
qsizetype ShowableLength(QStringView text, double width, double height, double lineHeight);

// The largest point size a label is laid out at; larger sizes show at this size.
constexpr double kLargestLabelPoints = 1000;

class LabelPainter {
  public:
    LabelPainter();
    ~LabelPainter();
    LabelPainter(const LabelPainter&) = delete;
    LabelPainter& operator=(const LabelPainter&) = delete;

    // Draws the text of label `slot` into `screenRect`; only lines that meet `clip` are drawn.
    void Paint(QPainter& painter, int slot, const CanvasLabel& label, const QRect& screenRect,
               const QRect& clip);

    // Drops every laid-out text; the labels lay out again when they are next painted. A page
    // that goes takes its (possibly very long) label texts with it.
    void ForgetAll();

  private:
    struct Layout;
    Layout& LayoutFor(int slot, const CanvasLabel& label, const QRect& screenRect);

    std::array<std::unique_ptr<Layout>, kSlotCount> layouts_;
};

}  // namespace vellumo
