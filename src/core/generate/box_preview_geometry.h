// The box preview window's caption and layout, in twips (15 to the screen pixel): a browser
// view sized for the item under preview, a Refresh button below it, and a window around both.
#pragma once

#include "model/page_document.h"
#include "model/run_state.h"

#include <QString>

namespace vellumo {

struct BoxPreviewGeometry {
    int ViewLeft = 0;
    int ViewTop = 0;
    int ViewWidth = 0;
    int ViewHeight = 0;
    int RefreshLeft = 0;
    int RefreshTop = 0;
    int RefreshWidth = 0;
    int RefreshHeight = 0;
    int WindowWidth = 0;  // the whole window, frame and title bar included
    int WindowHeight = 0;
    friend bool operator==(const BoxPreviewGeometry&, const BoxPreviewGeometry&) = default;
};

// The layout for an item of this size in page pixels. A text slot's view is at most 9000
// twips (600 px) high; an image's follows the picture. The window is never narrower than
// 1300 twips.
BoxPreviewGeometry BoxPreviewGeometryFor(bool textSlot, std::int32_t height, std::int16_t width);

// The item under preview is text slot TxtIndex when TextActive is -1, image slot ImgIndex
// otherwise.
BoxPreviewGeometry BoxPreviewGeometryOf(const PageDocument& doc, const RunState& run);

// " Box Preview - " and the Name of the item under preview.
QString BoxPreviewCaption(const PageDocument& doc, const RunState& run);

}  // namespace vellumo
