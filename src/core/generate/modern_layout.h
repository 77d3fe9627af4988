// The rules that make a page fit every screen: on a screen as wide as the page and a vertical
// scroll bar every box is where the classic page puts it; on a narrower one, down to the phone
// breakpoint, the whole page is scaled down to the width; below the breakpoint the boxes leave
// their places and follow each other in one column in reading order. Pure CSS: media queries, no
// script.
#pragma once

#include "model/page_document.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace vellumo {

// The id of the element that holds the boxes of a modern page.
inline constexpr char16_t kModernPageId[] = u"vellumo-page";

// Screens narrower than this get the one-column page.
inline constexpr int kPhoneBreakpoint = 600;
// The scaled page changes its scale every this many pixels of screen width, and leaves room
// for a vertical scroll bar, so that it never scrolls sideways.
inline constexpr int kScaleStep = 10;
inline constexpr int kScrollBarAllowance = 20;
// The space around the boxes of the one-column page.
inline constexpr int kColumnMargin = 8;

struct ModernLayoutOptions {
    bool CentrePage = false;
    // A box preview shows its one box as on a wide screen: its window is only as wide as the box.
    bool BoxPreview = false;
    // The address the page gives a picture; lets the one column draw a picture behind the
    // text that lay over it. Without it, such text stands on the page's background.
    std::function<QString(const ImageItem&)> ImageSource;
};

// The slot of the picture that a text box with a transparent background lies over (most of
// it, if several), below it in the stacking order; -1 when there is none.
int PictureBehind(const PageDocument& doc, const TextItem& item);

// The width the page needs: the page width of Page Setup, or more where a box reaches further.
std::int64_t ModernPageWidth(const PageDocument& doc);

// The scale of the page on a screen `screenWidth` pixels wide between the breakpoint and the
// page width, in ten-thousandths (7400 for 0.74), leaving room for a scroll bar.
std::int64_t ScaleFor(std::int64_t screenWidth, std::int64_t pageWidth);

// The rules, with CR LF line breaks, for a page whose boxes are the children of the element
// with id kModernPageId.
QString BuildModernLayoutRules(const PageDocument& doc, const ModernLayoutOptions& options);

}  // namespace vellumo
