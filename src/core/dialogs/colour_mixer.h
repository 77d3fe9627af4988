// The rules of the colour mixer that need no screen: which colour of the document each
// `ColourTarget` code edits and the caption the mixer shows for it, the texts of the value
// labels and of the user palette's tool tips, the colour of each point of the palette picture,
// and the step of the mouse wheel.
#pragma once

#include "model/page_document.h"

#include <QString>

#include <optional>

namespace vellumo {

constexpr int kFirstColourTarget = 1;
constexpr int kLastColourTarget = 18;
// The text editor's font colour: the mixer keeps its caption and "Apply and &Close" inserts
// the font tag.
constexpr int kStoryFontColourTarget = 4;

// Which slider the mouse wheel moves.
enum MixerSlider : int { kRedSlider = 0, kGreenSlider = 1, kBlueSlider = 2, kNoSlider = 4 };

constexpr int kSliderMaximum = 255;
constexpr int kSliderLargeStep = 20;

// The mixer's caption before any colour is mixed, and while it mixes the editor's font colour.
inline const QString kMixerCaption = QStringLiteral("Color Mixer");

// The caption the mixer takes while mixing for `target`; none for the editor's font colour and
// for a code outside 1..18.
std::optional<QString> MixerCaptionFor(int target);

// The colour of the document that `target` edits, read afresh each time because the text slot
// under edit (`txtIndex`) may change while the mixer stays open. Null for a code outside 1..18
// and, for the text slot codes 1 to 3, for a slot index outside the document.
RgbColor* ColourOfTarget(PageDocument& doc, int txtIndex, int target);

// Two upper-case hexadecimal digits: 5 gives "05", 200 gives "C8".
QString HexByte(int value);

// A slider's value label: the decimal value, two spaces and the hexadecimal value in
// parentheses ("200  (C8)").
QString SliderValueText(int value);

// "Hexadecimal: " followed by the three hexadecimal values run together.
QString HexLabelText(const RgbColor& colour);

// The tool tip of a user palette swatch: " Red: 1    Green: 2    Blue: 3 ".
QString SwatchToolTip(const RgbColor& colour);

// The palette picture: hue across (red at the left through yellow, green, cyan and blue to
// magenta), lightness down (nearly white at the top, full colour in the middle, nearly black at
// the bottom). Points outside the picture are clamped to its edge.
constexpr int kPaletteWidth = 90;
constexpr int kPaletteHeight = 280;
constexpr double kPaletteLastHue = 300;  // magenta, in degrees, in the last column
RgbColor PaletteColourAt(int x, int y);

// The value of the active slider after one wheel notice: a rotation towards the user (zero or
// negative) grows it by the large step, one away from the user shrinks it, within 0..255.
int WheelStepValue(int value, int rotation);

}  // namespace vellumo
