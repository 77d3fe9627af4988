// The plain colour areas of the colour mixer: the mixed colour's sample, its hover preview and
// the user palette's swatches.
#pragma once

#include "model/page_document.h"

class QWidget;

namespace vellumo {

// Fills the widget's background with the colour; values outside 0..255 (from a damaged
// project) are held to that range.
void FillSample(QWidget& sample, const RgbColor& colour);

}  // namespace vellumo
