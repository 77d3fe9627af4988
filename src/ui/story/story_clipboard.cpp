// "&Cut", "Cop&y" and "&Paste" of the text editor: plain text through the system clipboard.
#include "story/story_services.h"

#include "story/frm_msg.h"
#include "story/markup_box.h"
#include "story/markup_lines.h"
#include "story/story_selection.h"

#include <QApplication>
#include <QClipboard>
#include <QTextEdit>

namespace vellumo {
namespace {

// The selection with "\n" line breaks, the plain-text convention of the desktop, so that any
// other program pastes it as lines.
QString SelectionForClipboard(const QTextEdit& markup)
{
    QString text = SelectedEditorText(markup);
    text.replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
    return text;
}

void PutOnClipboard(const QString& text)
{
    QClipboard& clipboard = *QApplication::clipboard();
    clipboard.clear();
    clipboard.setText(text);
}

}  // namespace

void StoryCut(AppContext& app, QTextEdit& markup)
{
    if (!IsUsableSelection(SelectedEditorText(markup))) {
        ShowStoryMessage(app, EditorMessageKind::NoTextSelected, &markup);
        return;
    }
    CloseStoryMessage(app);
    PutOnClipboard(SelectionForClipboard(markup));
    QTextCursor cursor = markup.textCursor();
    cursor.removeSelectedText();
    const int caret = cursor.position();
    MendDisplayLines(*markup.document(), caret, caret);
}

void StoryCopy(AppContext& app, QTextEdit& markup)
{
    CloseStoryMessage(app);
    if (!IsCopyableSelection(SelectedEditorText(markup))) {
        ShowStoryMessage(app, EditorMessageKind::NoTextSelected, &markup);
        return;
    }
    PutOnClipboard(SelectionForClipboard(markup));
}

// The clipboard's text arrives plain black, whatever the selection it replaces looked like;
// its line breaks, CR LF, CR or LF, each become one line of the box, and every other character
// stays what it is.
void StoryPaste(AppContext& app, QTextEdit& markup)
{
    CloseStoryMessage(app);
    QTextCharFormat plain;
    plain.setForeground(QColor(Qt::black));
    QTextCursor cursor = markup.textCursor();
    InsertStoryText(cursor, QApplication::clipboard()->text(), plain);
    markup.setTextCursor(cursor);
    markup.setFocus();
    TagHighlight(markup);
}

}  // namespace vellumo
