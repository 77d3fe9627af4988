// The scrollbar colour scheme: its seven parts with their colour codes, the seven presets and the
// picture of a scrollbar the dialog shows, as rectangles that each belong to one part.
#pragma once

#include "model/page_document.h"

#include <QRect>

#include <array>
#include <vector>

namespace vellumo {

// In the order of the dialog's options; the colour mixer knows them as codes 5 to 11.
enum class ScrollbarPart { Light3d, Highlight, Shadow, DarkShadow, Face, Arrow, Track };
constexpr int kScrollbarPartCount = 7;
inline constexpr std::array<ScrollbarPart, kScrollbarPartCount> kScrollbarParts{
    ScrollbarPart::Light3d,    ScrollbarPart::Highlight, ScrollbarPart::Shadow,
    ScrollbarPart::DarkShadow, ScrollbarPart::Face,      ScrollbarPart::Arrow,
    ScrollbarPart::Track};

int ColourTargetOf(ScrollbarPart part);
RgbColor& PartColour(ScrollbarScheme& scheme, ScrollbarPart part);
const RgbColor& PartColour(const ScrollbarScheme& scheme, ScrollbarPart part);

// What a flashing part is painted in.
inline constexpr RgbColor kFlashColour{255, 0, 0};
constexpr int kFlashMilliseconds = 350;

// The red, green and blue factors of a preset, in single precision as the presets compute.
struct PresetFactors {
    float Red = 1;
    float Green = 1;
    float Blue = 1;
};
constexpr int kPresetCount = 7;

// Preset k (0 grey, 1 red, 2 green, 3 blue, 4 magenta, 5 yellow, 6 cyan); k outside 0..6
// gives grey.
PresetFactors PresetFactorsFor(int preset);

// A colour of `base` in every component, each multiplied by its factor in single precision
// and rounded to the nearest whole number, a tie to the even one.
RgbColor ScaledGrey(int base, const PresetFactors& factors);

// The whole scheme a preset gives: highlight white, dark shadow and arrow black, 3D light 224,
// shadow 128, face 192 and track 208 times the factors.
ScrollbarScheme PresetScheme(const PresetFactors& factors);

// A preset's swatch shows the face colour of its scheme.
RgbColor PresetSwatchColour(int preset);

// The picture of the top of a vertical scrollbar: the up-arrow button, then the track with the
// thumb on it. The button and the thumb each have outer 3D light and dark shadow edges, inner
// highlight and shadow edges and a face; the track shows above and below the thumb; three bars
// on the button face make the arrow head. Painted in this order, later rectangles on top.
struct ScrollbarElement {
    ScrollbarPart Part;
    QRect Rect;
};
constexpr int kScrollbarPictureWidth = 96;
constexpr int kScrollbarPictureHeight = 280;
const std::vector<ScrollbarElement>& ScrollbarPictureElements();

}  // namespace vellumo
