// A text box as a browser draws it: the widths of its border and padding on each side, the
// size of its content area, and the text measures its rich-text label is laid out with. All
// values are page pixels (CSS pixels; one point is 4/3 of them).
#pragma once

#include "model/page_document.h"

#include <QStringView>

#include <cstdint>

namespace vellumo {

struct BoxSides {
    int Top = 0;
    int Left = 0;
    int Right = 0;
    int Bottom = 0;
    friend bool operator==(const BoxSides&, const BoxSides&) = default;
};

// How a border line is drawn. Styles a browser does not know draw no border, like "none".
enum class BorderLine : std::uint8_t { None, Solid, Dashed, Dotted, Double };
BorderLine BorderLineFor(QStringView borderStyle);

struct RenderedGeometry {
    BoxSides Border;  // as drawn: all 0 when the box has no border or its style draws none
    BoxSides Padding;
    int ContentWidth = 0;   // the CSS width and height of the box
    int ContentHeight = 0;  // with automatic height, the height the text needs instead
    bool AutoHeight = false;
    int OuterWidth() const
    {
        return Border.Left + Padding.Left + ContentWidth + Padding.Right + Border.Right;
    }
    int OuterHeight() const
    {
        return Border.Top + Padding.Top + ContentHeight + Padding.Bottom + Border.Bottom;
    }
    friend bool operator==(const RenderedGeometry&, const RenderedGeometry&) = default;
};

// The box of `item` laid out `width` by `height` page pixels on the canvas. The content size
// follows the style sheet: in standards mode padding and border are taken off the laid-out
// size (never below 0), in IE5 compatibility the content keeps it and the box grows by them.
RenderedGeometry RenderedGeometryOf(const TextItem& item, int width, int height,
                                    bool standardsMode);

constexpr double kPixelsPerPoint = 96.0 / 72.0;

// The box's font size in points: a box with no size set shows the browser's 16 px (12 pt).
double BoxFontPoints(const TextItem& item);

// The line height the box's text takes, LineSpacing percent of its font size; 0 when the
// value is one a browser ignores (0 or less), and the font's own line height applies.
double BoxLineHeightPixels(const TextItem& item);

// LetterSpacingCss (in em) in pixels of the box's font; 0 when empty or not a number.
double BoxLetterSpacingPixels(const TextItem& item);

// The size of a `font` element's size attribute 1..7 in points, as browsers show it (10, 13,
// 16, 18, 24, 32 and 48 px); sizes beyond the ends are held at them.
double FontSizeAttributePoints(int size);

// The space above and below a heading of level 1..6, in multiples of the box's font size:
// browsers give h1 to h6 2, 1.5, 1.17, 1, 0.83 and 0.67 em and margins of 0.67 to 2.33 of
// their own size. 0 for other levels.
double HeadingMarginEm(int level);

}  // namespace vellumo
