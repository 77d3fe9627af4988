/*
 * Holds the scrollbar colour scheme the dialog edits. Each part maps to a colour-mixer code and to
 * one field of ScrollbarScheme. A preset scales three greys per channel in single precision to
 * make a whole scheme. The sample picture is a fixed list of part-tagged rectangles, built once,
 * whose order is also the paint order.
 */
#include "dialogs/scrollbar_scheme.h"

#include <cmath>
#include <utility>

namespace vellumo {
namespace {

// Codes follow the enum order: Light3d is 5 and Track is 11.
constexpr int kFirstScrollbarTarget = 5;

// 1.13 and 0.6 as single-precision numbers: 224 × 1.13 is then 253.12, which rounds to 253.
constexpr float kMore = 1.13F;
// For example, the shadow grey 128 × 0.6 is 76.8, which rounds to 77.
constexpr float kLess = 0.6F;

// Indexed by the preset number; row 0 leaves every grey unchanged.
constexpr std::array<PresetFactors, kPresetCount> kPresets{{
    {1, 1, 1},
    {kMore, kLess, kLess},
    {kLess, kMore, kLess},
    {kLess, kLess, kMore},
    {kMore, kLess, kMore},
    {kMore, kMore, kLess},
    {kLess, kMore, kMore},
}};

std::int16_t Scaled(int base, float factor)
{
    // The product stays in single precision; nearbyint rounds a tie to even.
    const float product = static_cast<float>(base) * factor;
    // With the bases PresetScheme uses, the highest product is 224 × 1.13, which gives 253, so the
    // results stay within 0..255.
    return static_cast<std::int16_t>(std::nearbyint(product));
}

constexpr int kEdge = 4;         // width of one 3D edge, in picture pixels
constexpr int kButtonSide = 96;  // the arrow button is square
// Picture rows: button 0..95, track 96..135, thumb 136..235 and track 236..279.
constexpr int kThumbTop = 136;   // the track shows 40 pixels above the thumb
constexpr int kThumbHeight = 100;

// A raised box (the button or the thumb): the face, then the inner and the outer edges, the
// light ones top and left, the dark ones bottom and right.
void AddRaisedBox(std::vector<ScrollbarElement>& elements, const QRect& box)
{
    using enum ScrollbarPart;
    // For the 96-pixel button, the inner ring is 88 pixels square and the face is 80.
    const QRect inner = box.adjusted(kEdge, kEdge, -kEdge, -kEdge);
    const QRect face = inner.adjusted(kEdge, kEdge, -kEdge, -kEdge);
    elements.push_back({Face, face});
    elements.push_back({Highlight, QRect(inner.left(), inner.top(), inner.width(), kEdge)});
    elements.push_back({Highlight, QRect(inner.left(), inner.top(), kEdge, inner.height())});
    // QRect::bottom() is top + height - 1, so bottom() - kEdge + 1 starts the last four rows, and
    // right() works the same way. In each ring the dark edges come after the light ones and cover
    // them at the top-right and bottom-left corners.
    elements.push_back(
        {Shadow, QRect(inner.left(), inner.bottom() - kEdge + 1, inner.width(), kEdge)});
    elements.push_back(
        {Shadow, QRect(inner.right() - kEdge + 1, inner.top(), kEdge, inner.height())});
    elements.push_back({Light3d, QRect(box.left(), box.top(), box.width(), kEdge)});
    elements.push_back({Light3d, QRect(box.left(), box.top(), kEdge, box.height())});
    elements.push_back(
        {DarkShadow, QRect(box.left(), box.bottom() - kEdge + 1, box.width(), kEdge)});
    elements.push_back(
        {DarkShadow, QRect(box.right() - kEdge + 1, box.top(), kEdge, box.height())});
}

std::vector<ScrollbarElement> BuildPicture()
{
    using enum ScrollbarPart;
    std::vector<ScrollbarElement> elements;
    const int thumbBottom = kThumbTop + kThumbHeight;
    elements.push_back(
        {Track, QRect(0, kButtonSide, kScrollbarPictureWidth, kThumbTop - kButtonSide)});
    elements.push_back({Track, QRect(0, thumbBottom, kScrollbarPictureWidth,
                                     kScrollbarPictureHeight - thumbBottom)});
    AddRaisedBox(elements, QRect(0, 0, kScrollbarPictureWidth, kButtonSide));
    AddRaisedBox(elements, QRect(0, kThumbTop, kScrollbarPictureWidth, kThumbHeight));
    // The arrow head points up: three bars, each wider than the one above it.
    const int centre = kScrollbarPictureWidth / 2;
    constexpr int kBarHeight = 6;
    for (int bar = 0; bar < 3; ++bar) {
        const int halfWidth = 8 * (bar + 1);
        elements.push_back(
            {Arrow, QRect(centre - halfWidth, 36 + bar * kBarHeight, 2 * halfWidth, kBarHeight)});
    }
    return elements;
}

}  // namespace

int ColourTargetOf(ScrollbarPart part)
{
    return kFirstScrollbarTarget + static_cast<int>(part);
}

const RgbColor& PartColour(const ScrollbarScheme& scheme, ScrollbarPart part)
{
    switch (part) {
    case ScrollbarPart::Light3d:
        return scheme.Light3dColor;
    case ScrollbarPart::Highlight:
        return scheme.HighlightColor;
    case ScrollbarPart::Shadow:
        return scheme.ShadowColor;
    case ScrollbarPart::DarkShadow:
        return scheme.DarkShadowColor;
    case ScrollbarPart::Face:
        return scheme.FaceColor;
    case ScrollbarPart::Arrow:
        return scheme.ArrowColor;
    case ScrollbarPart::Track:
        break;
    }
    // Track leaves the switch, so every path returns a reference.
    return scheme.TrackColor;
}

RgbColor& PartColour(ScrollbarScheme& scheme, ScrollbarPart part)
{
    // One switch serves both overloads; the cast only undoes the const that as_const added, since
    // scheme itself is writable.
    return const_cast<RgbColor&>(PartColour(std::as_const(scheme), part));
}

PresetFactors PresetFactorsFor(int preset)
{
    return preset >= 0 && preset < kPresetCount ? kPresets[static_cast<std::size_t>(preset)]
                                                : kPresets[0];
}

RgbColor ScaledGrey(int base, const PresetFactors& factors)
{
    return {Scaled(base, factors.Red), Scaled(base, factors.Green), Scaled(base, factors.Blue)};
}

ScrollbarScheme PresetScheme(const PresetFactors& factors)
{
    ScrollbarScheme scheme;
    scheme.HighlightColor = {255, 255, 255};
    scheme.DarkShadowColor = {0, 0, 0};
    scheme.ArrowColor = {0, 0, 0};
    // Red preset example: 224 × 1.13 gives 253 and 224 × 0.6 gives 134, so the 3D light is (253,
    // 134, 134).
    scheme.Light3dColor = ScaledGrey(224, factors);
    scheme.ShadowColor = ScaledGrey(128, factors);
    scheme.FaceColor = ScaledGrey(192, factors);
    scheme.TrackColor = ScaledGrey(208, factors);
    return scheme;
}

RgbColor PresetSwatchColour(int preset)
{
    // For the red preset, the face grey 192 scales to a swatch of (217, 115, 115).
    return PresetScheme(PresetFactorsFor(preset)).FaceColor;
}

const std::vector<ScrollbarElement>& ScrollbarPictureElements()
{
    // Built on the first call and shared by every later one.
    static const std::vector<ScrollbarElement> elements = BuildPicture();
    return elements;
}

}  // namespace vellumo
