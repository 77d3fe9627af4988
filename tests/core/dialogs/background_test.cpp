// The background dialog's rules: which option and which buttons each background image mode
// shows.
#include "dialogs/background.h"

#include <gtest/gtest.h>

namespace vellumo {
namespace {

TEST(BackgroundModes, ChooseOptionAndButtons)
{
    struct Case {
        std::int16_t Mode;
        int Option;
        BackgroundButtons Buttons;  // "&Open File", "&Background Color"
    };
    const Case cases[] = {
        {0, 0, {false, true}}, {1, 0, {false, true}}, {2, 1, {true, true}},  {3, 2, {true, false}},
        {4, 3, {true, true}},  {5, 4, {true, true}},  {9, 0, {false, true}}, {-1, 0, {false, true}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BackgroundOptionFor(c.Mode), c.Option) << c.Mode;
        EXPECT_EQ(BackgroundButtonsFor(c.Mode), c.Buttons) << c.Mode;
    }
    for (int option = 0; option < kBackgroundModeCount; ++option) {
        EXPECT_EQ(BackgroundModeOfOption(option), option + 1);
    }
}

}  // namespace
}  // namespace vellumo
