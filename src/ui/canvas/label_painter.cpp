#include "canvas/label_painter.h"

#include "canvas/screen_geometry.h"
#include "canvas/web_fonts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace vellumo {
namespace {

Qt::Alignment AlignmentOf(LabelAlign align)
{
    switch (align) {
    case LabelAlign::Centre:
        return Qt::AlignHCenter;
    case LabelAlign::Right:
        return Qt::AlignRight;
    case LabelAlign::Left:
        break;
    }
    return Qt::AlignLeft;
}

double UsablePointSize(double points)
{
    return std::isfinite(points) && points > 0 ? std::min(points, kLargestLabelPoints) : 12;
}

// Glyphs are taken to be at least this wide when counting how much text a box can show.
constexpr double kNarrowestGlyph = 0.25;

}  // namespace

qsizetype ShowableLength(QStringView text, double width, double height, double lineHeight)
{
    // A wrapped line holds at most this many characters, and a box at most this many lines:
    // counting that way never cuts what the box shows.
    const double perLine = std::max(1.0, width / kNarrowestGlyph);
    const double maxLines = height / std::max(1.0, lineHeight) + 2;
    double lines = 0;
    double column = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
                ++i;
            }
            lines += 1;
            column = 0;
        } else if (++column >= perLine) {
            lines += 1;
            column = 0;
        }
        if (lines > maxLines) {
            return i;
        }
    }
    return text.size();
}

namespace {

}  // namespace

// What a layout was made from, and how far down it has been laid out.
struct LabelPainter::Layout {
    QString Text;
    QString FontFace;
    double PointSize = 0;
    bool Bold = false;
    bool Italic = false;
    LabelAlign Align = LabelAlign::Left;
    int Width = -1;
    int LaidOutHeight = 0;  // lines cover at least this many pixels, or all of the text
    bool Complete = false;
    // Only the part of the text a box of this height can show is laid out: a story of many
    // megabytes costs no more than the box shows.
    int CoveredHeight = 0;
    bool WholeText = false;
    QTextLayout Lines;

    bool SameLines(const CanvasLabel& label, int width) const
    {
        return width == Width && label.PointSize == PointSize && label.Bold == Bold &&
               label.Italic == Italic && label.Align == Align && label.FontFace == FontFace &&
               label.Text == Text;
    }

    void Build(const CanvasLabel& label, int width, int height)
    {
        Text = label.Text;
        FontFace = label.FontFace;
        PointSize = label.PointSize;
        Bold = label.Bold;
        Italic = label.Italic;
        Align = label.Align;
        Width = width;
        const QFont font = WebFont(FontFace, UsablePointSize(PointSize), Bold, Italic);
        // Room to grow, so that a box resized taller does not lay out again at every step.
        CoveredHeight = std::max(height, 1) * 2;
        const qsizetype length =
            ShowableLength(Text, width, CoveredHeight, QFontMetricsF(font).height());
        WholeText = length == Text.size();
        Lines.setText(LabelLayoutText(WholeText ? Text : Text.left(length)));
        Lines.setFont(font);
        QTextOption option(AlignmentOf(Align));
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        Lines.setTextOption(option);
        Lines.setCacheEnabled(true);
        LayOutDownTo(height);
    }

    // Only the lines that can show are laid out: a long story in a small box costs no more
    // than the box shows. The box growing taller lays out more.
    void LayOutDownTo(int height)
    {
        Lines.beginLayout();
        double y = 0;
        Complete = true;
        while (true) {
            if (y > height) {
                Complete = false;
                break;
            }
            QTextLine line = Lines.createLine();
            if (!line.isValid()) {
                break;
            }
            line.setLeadingIncluded(true);
            line.setLineWidth(Width);
            line.setPosition(QPointF(0, y));
            y += line.height();
        }
        Lines.endLayout();
        LaidOutHeight = height;
    }
};

QString LabelLayoutText(const QString& labelText)
{
    QString text = labelText;
    text.replace(QStringLiteral("\r\n"), QString(QChar::LineSeparator));
    text.replace(u'\r', QChar::LineSeparator);
    text.replace(u'\n', QChar::LineSeparator);
    return text;
}

LabelPainter::LabelPainter() = default;
LabelPainter::~LabelPainter() = default;

void LabelPainter::ForgetAll()
{
    for (std::unique_ptr<Layout>& layout : layouts_) {
        layout.reset();
    }
}

LabelPainter::Layout& LabelPainter::LayoutFor(int slot, const CanvasLabel& label,
                                              const QRect& screenRect)
{
    std::unique_ptr<Layout>& layout = layouts_.at(static_cast<std::size_t>(slot));
    if (!layout) {
        layout = std::make_unique<Layout>();
    }
    const int width = screenRect.width();
    const int height = screenRect.height();
    if (!layout->SameLines(label, width) || (!layout->WholeText && height > layout->CoveredHeight)) {
        layout->Build(label, width, height);
    } else if (!layout->Complete && height > layout->LaidOutHeight) {
        layout->LayOutDownTo(height);
    }
    return *layout;
}

void LabelPainter::Paint(QPainter& painter, int slot, const CanvasLabel& label,
                         const QRect& screenRect, const QRect& clip)
{
    if (slot < 0 || slot >= kSlotCount) {
        return;
    }
    if (label.Text.isEmpty()) {
        layouts_.at(static_cast<std::size_t>(slot)).reset();
        return;
    }
    const QRect shown = screenRect & clip;
    if (shown.isEmpty()) {
        return;
    }
    Layout& layout = LayoutFor(slot, label, screenRect);
    painter.save();
    painter.setClipRect(shown);
    painter.setPen(ScreenColour(label.ForeColor));
    // The clip of a text layout is in the painter's coordinates.
    layout.Lines.draw(&painter, screenRect.topLeft(), {}, QRectF(shown));
    painter.restore();
}

}  // namespace vellumo
