/*
 * Target codes 1..18 index both the caption table (at code − 1) and the switch in ColourOfTarget.
 * Codes 1 to 3 resolve through the text slot at `txtIndex`; the others resolve to page-wide
 * colours. The text helpers format slider and swatch labels. PaletteColourAt maps a palette point
 * to hue and lightness and builds each channel with HslChannel. WheelStepValue moves a slider by
 * the large step.
 */
#include "dialogs/colour_mixer.h"

#include <algorithm>
#include <array>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

// Entry i is the caption for target i + 1, so the order must follow the codes in ColourOfTarget.
const std::array<QString, kLastColourTarget> kCaptions{
    u"Font Color"_s,
    u"Border Color"_s,
    u"Background Color"_s,
    QString(),  // the editor's font colour keeps the caption the mixer has
    u"Scrollbar 3D Light Color"_s,
    u"Scrollbar Highlight Color"_s,
    u"Scrollbar Shadow Color"_s,
    u"Scrollbar Dark Shadow Color"_s,
    u"Scrollbar Face Color"_s,
    u"Scrollbar Arrow Color"_s,
    u"Scrollbar Track Color"_s,
    u"Link Text Color"_s,
    u"Link Background Color"_s,
    u"Visited Link Color"_s,
    u"Link Hover + Active Color"_s,
    u"Visited Link Background Color"_s,
    u"Link Hover + Active Background Color"_s,
    u"Page Background Color"_s,
};

bool IsColourTarget(int target)
{
    return target >= kFirstColourTarget && target <= kLastColourTarget;
}

RgbColor* TextSlotColour(PageDocument& doc, int txtIndex, int target)
{
    // A negative index, or one past the end, gives null rather than an out-of-range access.
    if (txtIndex < 0 || txtIndex >= static_cast<int>(doc.TextItems.size())) {
        return nullptr;
    }
    TextItem& item = doc.TextItems[static_cast<std::size_t>(txtIndex)];
    // Only codes 1 to 3 arrive here; 3 and anything else take the background colour.
    switch (target) {
    case 1:
        return &item.FontColor;
    case 2:
        return &item.BorderColor;
    default:
        return &item.BackColor;
    }
}

// One channel of a colour given by hue (degrees), saturation 1 and lightness, in 0..255.
int HslChannel(double hue, double lightness, double offset)
{
    // Chroma at saturation 1: lightness 0.5 gives 1, and 0.97 gives 0.06, which is why the top
    // rows are nearly white.
    const double chroma = (1.0 - std::abs(2.0 * lightness - 1.0));
    // The offsets 0, 8 and 4 passed in select red, green and blue; hue is at least 0, so k lies in
    // 0..12.
    const double k = std::fmod(offset + hue / 30.0, 12.0);
    // Example: hue 0 and lightness 0.5. Red has k = 0, so the min is −3, clamped to −1, giving
    // level 1. Green has k = 8 and blue k = 4, each giving min 1 and level 0. The result is (255,
    // 0, 0).
    const double level =
        lightness - chroma / 2.0 * std::max(-1.0, std::min({k - 3.0, 9.0 - k, 1.0}));
    // The clamp absorbs rounding just outside 0..1 before scaling; lround rounds to the nearest
    // integer.
    return static_cast<int>(std::lround(std::clamp(level, 0.0, 1.0) * 255.0));
}

}  // namespace

std::optional<QString> MixerCaptionFor(int target)
{
    // Code 4 has an empty table entry, but it is refused here, so callers keep kMixerCaption.
    if (!IsColourTarget(target) || target == kStoryFontColourTarget) {
        return std::nullopt;
    }
    return kCaptions[static_cast<std::size_t>(target - 1)];
}

RgbColor* ColourOfTarget(PageDocument& doc, int txtIndex, int target)
{
    // Held as references so the returned pointers point into `doc` itself.
    ScrollbarScheme& scroll = doc.ScrollbarScheme;
    LinkStyle& links = doc.LinkStyle;
    switch (target) {
    case 1:
    case 2:
    case 3:
        return TextSlotColour(doc, txtIndex, target);
    case 4:
        return &doc.StoryFontColor;
    case 5:
        return &scroll.Light3dColor;
    case 6:
        return &scroll.HighlightColor;
    case 7:
        return &scroll.ShadowColor;
    case 8:
        return &scroll.DarkShadowColor;
    case 9:
        return &scroll.FaceColor;
    case 10:
        return &scroll.ArrowColor;
    case 11:
        return &scroll.TrackColor;
    case 12:
        return &links.Link.TextColor;
    case 13:
        return &links.Link.BackColor;
    case 14:
        return &links.Visited.TextColor;
    case 15:
        return &links.Hover.TextColor;
    case 16:
        return &links.Visited.BackColor;
    case 17:
        return &links.Hover.BackColor;
    case 18:
        return &doc.PageBackColor;
    default:
        return nullptr;
    }
}

QString HexByte(int value)
{
    return QString::number(value, 16).toUpper().rightJustified(2, u'0');
}

QString SliderValueText(int value)
{
    return QString::number(value) + u"  ("_s + HexByte(value) + u')';
}

QString HexLabelText(const RgbColor& colour)
{
    return u"Hexadecimal: "_s + HexByte(colour.Red) + HexByte(colour.Green) + HexByte(colour.Blue);
}

QString SwatchToolTip(const RgbColor& colour)
{
    return u" Red: "_s + QString::number(colour.Red) + u"    Green: "_s +
           QString::number(colour.Green) + u"    Blue: "_s + QString::number(colour.Blue) + u' ';
}

RgbColor PaletteColourAt(int x, int y)
{
    // Clamping makes a drag beyond the picture give the colour at its edge.
    x = std::clamp(x, 0, kPaletteWidth - 1);
    y = std::clamp(y, 0, kPaletteHeight - 1);
    // Hue runs from red (0 degrees) in the first column to magenta (300) in the last, so the
    // whole width is used and no column comes back towards red. Lightness runs from 0.97 down
    // to 0.03, full colour (0.5) at the middle.
    const double hue = kPaletteLastHue * x / (kPaletteWidth - 1);
    // y = 0 gives 0.97 and y = 279 gives 0.03; full colour (0.5) falls between rows 139 and 140.
    const double lightness = 0.97 - 0.94 * y / (kPaletteHeight - 1);
    return RgbColor{static_cast<std::int16_t>(HslChannel(hue, lightness, 0)),
                    static_cast<std::int16_t>(HslChannel(hue, lightness, 8)),
                    static_cast<std::int16_t>(HslChannel(hue, lightness, 4))};
}

int WheelStepValue(int value, int rotation)
{
    // A rotation of zero counts as towards the user: 245 becomes 255, not 265. Away from the user,
    // 10 becomes 0.
    return rotation <= 0 ? std::min(value + kSliderLargeStep, kSliderMaximum)
                         : std::max(value - kSliderLargeStep, 0);
}

}  // namespace vellumo
