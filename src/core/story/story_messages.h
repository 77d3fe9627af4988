// The texts of the editors' message window: what it says and the caption it says it under.
#pragma once

#include <QString>

namespace vellumo {

struct EditorMessage {
    QString Caption;
    QString Text;
};

enum class EditorMessageKind { NoTextSelected, TextNotFound, NoTextBoxSelected };

inline EditorMessage EditorMessageFor(EditorMessageKind kind)
{
    using namespace Qt::Literals::StringLiterals;
    switch (kind) {
    case EditorMessageKind::TextNotFound:
        return {u"  No Match"_s, u"Text not found."_s};
    case EditorMessageKind::NoTextBoxSelected:
        return {u"  No Text Box Selected"_s, u"You must select a text box."_s};
    case EditorMessageKind::NoTextSelected:
        break;
    }
    return {u"  No Text Selected"_s, u"You must select some text."_s};
}

}  // namespace vellumo
