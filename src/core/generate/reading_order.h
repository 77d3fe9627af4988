// The order in which a reader meets the boxes of a page laid out in one column: from the top
// down, and left to right among boxes that start at the same height. Boxes that overlap or sit
// side by side form one band of the page and follow each other in that same order.
#pragma once

#include "model/page_document.h"

#include <vector>

namespace vellumo {

struct PageBox {
    bool IsImage = false;
    int Slot = 0;
    friend bool operator==(const PageBox&, const PageBox&) = default;
};

// Every text box and image box of the page, by Top, then Left; boxes at the same place keep the
// order of their elements in the page (text boxes by slot, then image boxes by slot).
std::vector<PageBox> ReadingOrder(const PageDocument& doc);

// A text box with nothing to read or see: no characters other than spaces and non-breaking
// spaces outside its tags, and no picture. Such a box only lays colour behind others.
bool IsBlankTextBox(const TextItem& item);

}  // namespace vellumo
