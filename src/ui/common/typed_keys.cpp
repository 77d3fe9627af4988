/*
 * Tells typing keys from editing and command keys: Shift still types, while Ctrl, Alt or Meta
 * never do.
 */
#include "common/typed_keys.h"

#include <QKeyEvent>

namespace vellumo {

bool TypesCharacter(const QKeyEvent& event)
{
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        return false;
    }
    const QString text = event.text();
    return !text.isEmpty() && text.front().isPrint();
}

}  // namespace vellumo
