/*
 * Converts between the dialog's order options and Order values, option 0 being Order 5.
 */
#include "dialogs/order_options.h"

namespace vellumo {

std::int16_t OrderForOption(int option)
{
    return static_cast<std::int16_t>(kOrderOptionCount - option);
}

int OptionForOrder(std::int16_t order)
{
    return order >= 1 && order <= kOrderOptionCount ? kOrderOptionCount - order : -1;
}

}  // namespace vellumo
