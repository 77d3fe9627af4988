// The five order options of the text box and image box dialogs, from the top level down.
#pragma once

#include <cstdint>

namespace vellumo {

// Option i ("To&p" or "&Top" is 0, "Bottom" 4) stands for Order 5 - i. An Order outside 1..5
// selects no option (-1).
constexpr int kOrderOptionCount = 5;
std::int16_t OrderForOption(int option);
int OptionForOrder(std::int16_t order);

}  // namespace vellumo
