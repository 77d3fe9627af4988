#include "common/typed_characters.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

namespace vellumo {

bool TypesCharacter(const QKeyEvent& event)
{
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        return false;
    }
    const QString text = event.text();
    return !text.isEmpty() && text.front().isPrint();
}

bool RefuseTypedCharacter(const QKeyEvent& event, CharacterRule accepts)
{
    if (!TypesCharacter(event)) {
        return false;
    }
    const QString text = event.text();
    if (std::all_of(text.cbegin(), text.cend(), accepts)) {
        return false;
    }
    QApplication::beep();
    return true;
}

bool DropRefusedCharacters(QLineEdit& field, CharacterRule accepts)
{
    const QString text = field.text();
    if (std::all_of(text.cbegin(), text.cend(), accepts)) {
        return false;
    }
    int cursor = field.cursorPosition();
    QString kept;
    for (int i = 0; i < text.size(); ++i) {
        if (accepts(text[i])) {
            kept += text[i];
        } else if (i < cursor) {
            --cursor;
        }
    }
    field.setText(kept);
    field.setCursorPosition(cursor);
    QApplication::beep();
    return true;
}

bool IsDigitCharacter(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool IsNotDoubleQuote(QChar c)
{
    return c != u'"';
}

}  // namespace vellumo
