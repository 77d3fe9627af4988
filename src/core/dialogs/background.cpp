/*
 * Maps stored background modes to the dialog's option indices and button states. Every input
 * passes through ShownBackgroundMode, so a mode outside 1..5 acts as mode 1.
 */
#include "dialogs/background.h"

namespace vellumo {
namespace {

constexpr std::int16_t kNoImage = 1;
constexpr std::int16_t kRepeatedBothWays = 3;

}  // namespace

std::int16_t ShownBackgroundMode(std::int16_t mode)
{
    return mode >= kNoImage && mode <= kBackgroundModeCount ? mode : kNoImage;
}

int BackgroundOptionFor(std::int16_t mode)
{
    // Mode 4 gives option 3; mode 0 is shown as 1 and gives option 0.
    return ShownBackgroundMode(mode) - kNoImage;
}

std::int16_t BackgroundModeOfOption(int option)
{
    // Option 7 gives mode 8, which is out of range and so falls back to "no image".
    return ShownBackgroundMode(static_cast<std::int16_t>(option + kNoImage));
}

BackgroundButtons BackgroundButtonsFor(std::int16_t mode)
{
    const std::int16_t shown = ShownBackgroundMode(mode);
    // Mode 1 disables Open File, mode 3 disables Background Color, and every other mode enables
    // both.
    return {shown != kNoImage, shown != kRepeatedBothWays};
}

}  // namespace vellumo
