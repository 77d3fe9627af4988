/*
 * Tells keys that type a printable character from command keys, and lets a field refuse a typed
 * key with a beep; RefuseTypedCharacter calls TypesCharacter first.
 */
#include "common/typed_characters.h"

#include <QApplication>
#include <QKeyEvent>

#include <algorithm>

namespace vellumo {

bool TypesCharacter(const QKeyEvent& event)
{
    // Shift is not in the mask, so a capital letter still types.
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        return false;
    }
    const QString text = event.text();
    return !text.isEmpty() && text.front().isPrint();
}

bool RefuseTypedCharacter(const QKeyEvent& event, const std::function<bool(QChar)>& accepted)
{
    if (!TypesCharacter(event)) {
        return false;
    }
    const QString text = event.text();
    // Every character must pass; one failure refuses the whole key.
    if (std::all_of(text.cbegin(), text.cend(), accepted)) {
        return false;
    }
    QApplication::beep();
    return true;
}

bool IsDigitCharacter(QChar c)
{
    return c >= u'0' && c <= u'9';
}

}  // namespace vellumo
