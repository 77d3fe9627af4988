// The insertion commands: a line break, two non-breaking spaces, a picture-wrap snippet or a
// character entity at the caret, replacing any selection; the markup box gets the focus.
#include "common/app_context.h"
#include "story/frm_msg.h"
#include "story/frm_story.h"
#include "story/markup_box.h"

#include <QTextCursor>

namespace vellumo {

// The button closes an open message; F2 leaves it open.
void FrmStory::InsertBreak(bool closeMessage)
{
    if (closeMessage) {
        CloseStoryMessage(App());
    }
    InsertRun(*richTextBox1_, kBreakText, kTagBlue, {});
    FocusMarkupBox();
}

void FrmStory::InsertDoubleSpace()
{
    CloseStoryMessage(App());
    InsertRunInCaretColour(*richTextBox1_, kDoubleSpaceText, {});
    FocusMarkupBox();
}

// The snippet goes in with a marker where the width starts; deleting the marker leaves the
// caret there, so that the user types over the width.
void FrmStory::InsertImageWrap(WrapSide side)
{
    CloseStoryMessage(App());
    QTextEdit& box = *richTextBox1_;
    const WrapSnippet snippet = ImageWrapSnippet(side);
    InsertRun(box, snippet.Text, kTagBlue, {});
    if (SelectFirstExact(box, snippet.Marker)) {
        QTextCursor cursor = box.textCursor();
        cursor.removeSelectedText();
        box.setTextCursor(cursor);
    }
    SetTypingFormat(box, kTextBlack, {});
    FocusMarkupBox();
}

void FrmStory::InsertSymbol(int index)
{
    CloseStoryMessage(App());
    InsertRun(*richTextBox1_, SymbolEntities()[static_cast<std::size_t>(index)], kTextBlack, {});
    FocusMarkupBox();
}

}  // namespace vellumo
