#include "generate/box_preview_geometry.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

constexpr int kTwipsPerScreenPixel = 15;
constexpr int kViewMargin = 100;        // from the window's left and top edges
constexpr int kViewAround = 400;        // added to the item's size for its padding and border
constexpr int kTallestTextView = 9000;  // 600 px; a taller text box scrolls inside the view
constexpr int kTallestUnscrolledText = 600;
constexpr int kBelowView = 1050;  // Refresh button, title bar and frame
constexpr int kBesideView = 320;  // the frame's left and right edges
constexpr int kNarrowestWindow = 1300;
constexpr int kRefreshGap = 200;  // from the view's height to the button's top
constexpr int kRefreshWidth = 1000;
constexpr int kRefreshHeight = 345;

int ViewSide(std::int64_t pixels)
{
    const std::int64_t twips = pixels * kTwipsPerScreenPixel + kViewAround;
    return static_cast<int>(std::clamp<std::int64_t>(twips, 0, 1'000'000));
}

bool PreviewsText(const RunState& run)
{
    return run.TextActive == kTrue;
}

bool IsSlotIndex(int index)
{
    return index >= 0 && index < kSlotCount;
}

}  // namespace

BoxPreviewGeometry BoxPreviewGeometryFor(bool textSlot, std::int32_t height, std::int16_t width)
{
    BoxPreviewGeometry g;
    g.ViewLeft = kViewMargin;
    g.ViewTop = kViewMargin;
    g.ViewWidth = ViewSide(width);
    g.ViewHeight =
        textSlot && height > kTallestUnscrolledText ? kTallestTextView : ViewSide(height);
    g.RefreshLeft = kViewMargin;
    g.RefreshTop = g.ViewHeight + kRefreshGap;
    g.RefreshWidth = kRefreshWidth;
    g.RefreshHeight = kRefreshHeight;
    g.WindowWidth = std::max(g.ViewWidth + kBesideView, kNarrowestWindow);
    g.WindowHeight = g.ViewHeight + kBelowView;
    return g;
}

BoxPreviewGeometry BoxPreviewGeometryOf(const PageDocument& doc, const RunState& run)
{
    if (PreviewsText(run) && IsSlotIndex(run.TxtIndex)) {
        const TextItem& item = doc.TextItems[run.TxtIndex];
        return BoxPreviewGeometryFor(true, item.Height, item.Width);
    }
    if (!PreviewsText(run) && IsSlotIndex(run.ImgIndex)) {
        const ImageItem& item = doc.ImageItems[run.ImgIndex];
        return BoxPreviewGeometryFor(false, item.Height, item.Width);
    }
    return BoxPreviewGeometryFor(PreviewsText(run), kFreeHeight, kFreeWidth);
}

QString BoxPreviewCaption(const PageDocument& doc, const RunState& run)
{
    QString name;
    if (PreviewsText(run) && IsSlotIndex(run.TxtIndex)) {
        name = doc.TextItems[run.TxtIndex].Name;
    } else if (!PreviewsText(run) && IsSlotIndex(run.ImgIndex)) {
        name = doc.ImageItems[run.ImgIndex].Name;
    }
    return u" Box Preview - "_s + name;
}

}  // namespace vellumo
