/*
 * Checks the style editor's plain rules: which selections Cut and Copy act on, which Ctrl chords
 * become commands, and how the editor's line breaks are written to files and the clipboard.
 */
#include "cssedit/style_editing.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

TEST(StyleEditing, CutAndCopyTakeDifferentSelections)
{
    struct Case {
        QString Selection;
        bool Cut;
        bool Copy;
    };
    const Case cases[] = {
        {u""_s, false, false},   {u" "_s, false, false},  {u"  "_s, true, false},
        {u"   "_s, true, false}, {u"    "_s, true, true}, {u"a"_s, true, true},
        {u" a "_s, true, true},  {u"\t"_s, true, true},   {u"\u2029"_s, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("selection \"" + c.Selection.toStdString() + '"');
        // Neither takes an empty selection or a single space. Two or three spaces are cut but not
        // copied. Four spaces, any other character, a tab or a paragraph separator are taken by
        // both.
        EXPECT_EQ(CutTakes(c.Selection), c.Cut);
        EXPECT_EQ(CopyTakes(c.Selection), c.Copy);
    }
}

TEST(StyleEditing, KeysWithCtrlAlone)
{
    using enum StyleKeyCommand;
    struct Case {
        int Key;
        Qt::KeyboardModifiers Modifiers;
        StyleKeyCommand Command;
        bool CtrlAlone;
    };
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    // The keypad flag does not stop a chord, but adding Shift or Alt gives no command. Ctrl+Z has
    // no command yet still counts as Ctrl alone. So does the Control key itself, with or without
    // the Ctrl flag, but not with Shift.
    const Case cases[] = {
        {Qt::Key_S, ctrl, SaveProject, true},
        {Qt::Key_A, ctrl, SelectAll, true},
        {Qt::Key_C, ctrl, Copy, true},
        {Qt::Key_X, ctrl, Cut, true},
        {Qt::Key_V, ctrl, Paste, true},
        {Qt::Key_E, ctrl, CaretToEnd, true},
        {Qt::Key_H, ctrl, CaretToStart, true},
        {Qt::Key_A, ctrl | Qt::KeypadModifier, SelectAll, true},
        {Qt::Key_A, ctrl | Qt::ShiftModifier, None, false},
        {Qt::Key_C, ctrl | Qt::AltModifier, None, false},
        {Qt::Key_A, Qt::NoModifier, None, false},
        {Qt::Key_Z, ctrl, None, true},
        {Qt::Key_Control, Qt::NoModifier, None, true},
        {Qt::Key_Control, ctrl, None, true},
        {Qt::Key_Control, Qt::ShiftModifier, None, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "key " << c.Key << " modifiers " << c.Modifiers.toInt());
        EXPECT_EQ(StyleKeyCommandFor(c.Key, c.Modifiers), c.Command);
        EXPECT_EQ(CtrlAlone(c.Key, c.Modifiers), c.CtrlAlone);
    }
}

TEST(StyleEditing, LineBreaksForFilesAndTheClipboard)
{
    // The editor may hold both U+2029 paragraph separators and plain LF. File text turns each into
    // CR LF and clipboard text into LF, while other characters such as the no-break space pass
    // through.
    const QString editor = u"a {\u2029    color: red;\n}\u2029\u00a0"_s;
    EXPECT_EQ(StyleSheetFileText(editor), u"a {\r\n    color: red;\r\n}\r\n\u00a0"_s);
    EXPECT_EQ(ClipboardText(editor), u"a {\n    color: red;\n}\n\u00a0"_s);
}

}  // namespace
}  // namespace vellumo
