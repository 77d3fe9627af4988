/*
 * Implements the style sheet editor's window-free rules. CutTakes and CopyTakes judge only the
 * selected text. StyleKeyCommandFor first filters through CtrlAlone and only then maps the letter
 * key. The anonymous helper WithLineBreaks serves both outgoing forms, which differ only in the
 * break text they write.
 */
#include "cssedit/style_editing.h"

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

QString WithLineBreaks(QStringView editorText, QStringView lineBreak)
{
    QString text;
    // One extra slot per 16 characters is only a size hint for the two-character CR LF; appending
    // grows the string past it when needed.
    text.reserve(editorText.size() + editorText.size() / 16);
    for (const QChar c : editorText) {
        // Both break forms the editor may hold are replaced; every other character is copied
        // unchanged.
        if (c == QChar::ParagraphSeparator || c == u'\n') {
            text += lineBreak;
        } else {
            text += c;
        }
    }
    return text;
}

}  // namespace

bool CutTakes(QStringView selection)
{
    // Two or three spaces pass here, unlike in CopyTakes.
    return !selection.isEmpty() && selection != u" ";
}

bool CopyTakes(QStringView selection)
{
    // "", " ", "  " and "   " are refused.
    const bool upToThreeSpaces = selection.size() <= 3 && selection.count(u' ') == selection.size();
    return !upToThreeSpaces;
}

bool CtrlAlone(int key, Qt::KeyboardModifiers modifiers)
{
    // The keypad flag is dropped so that Ctrl with a keypad key still counts as Ctrl alone.
    Qt::KeyboardModifiers held = modifiers & ~Qt::KeypadModifier;
    if (key == Qt::Key_Control) {
        // The flag is added so that pressing Ctrl itself counts as Ctrl alone, whether or not
        // `modifiers` already carries it.
        held |= Qt::ControlModifier;
    }
    return held == Qt::ControlModifier;
}

StyleKeyCommand StyleKeyCommandFor(int key, Qt::KeyboardModifiers modifiers)
{
    // The modifier check comes before the key switch, so Ctrl+Shift+S gives None rather than
    // SaveProject.
    if (!CtrlAlone(key, modifiers)) {
        return StyleKeyCommand::None;
    }
    switch (key) {
    case Qt::Key_S:
        return StyleKeyCommand::SaveProject;
    case Qt::Key_A:
        return StyleKeyCommand::SelectAll;
    case Qt::Key_C:
        return StyleKeyCommand::Copy;
    case Qt::Key_X:
        return StyleKeyCommand::Cut;
    case Qt::Key_V:
        return StyleKeyCommand::Paste;
    case Qt::Key_E:
        return StyleKeyCommand::CaretToEnd;
    case Qt::Key_H:
        return StyleKeyCommand::CaretToStart;
    default:
        return StyleKeyCommand::None;
    }
}

QString StyleSheetFileText(QStringView editorText)
{
    return WithLineBreaks(editorText, u"\r\n");
}

QString ClipboardText(QStringView editorText)
{
    return WithLineBreaks(editorText, u"\n");
}

}  // namespace vellumo
