// The editing rules of the style sheet editor that need no window: which selections Cut and
// Copy take, which keys the window claims, and its text in the forms that leave the editor.
#pragma once

#include <QString>
#include <QStringView>
#include <Qt>

namespace vellumo {

// "&Cut" takes any selection but an empty one and a single space.
bool CutTakes(QStringView selection);
// "Cop&y" refuses also two and three spaces.
bool CopyTakes(QStringView selection);

enum class StyleKeyCommand {
    None,
    SaveProject,
    SelectAll,
    Copy,
    Cut,
    Paste,
    CaretToEnd,
    CaretToStart
};

// Whether Ctrl is the only modifier held with `key` (the Ctrl key itself counts as held).
bool CtrlAlone(int key, Qt::KeyboardModifiers modifiers);

// The command of a key pressed with Ctrl alone held: S, A, C, X, V, E, H. Any other key, and
// any key with another modifier as well (Ctrl+Shift+A), has none.
StyleKeyCommand StyleKeyCommandFor(int key, Qt::KeyboardModifiers modifiers);

// The editor's text holds its line breaks as paragraph separators (U+2029) or LF. As a file
// (style1.css, a saved .css) each becomes CR LF; on the clipboard each becomes LF.
QString StyleSheetFileText(QStringView editorText);
QString ClipboardText(QStringView editorText);

}  // namespace vellumo
