// The markup box's text in and out: the box holds one paragraph per line (or several display
// lines for a long one), a story CR LF.
#include "story/story_services.h"

#include "story/markup_box.h"
#include "story/markup_lines.h"
#include "story/story_text.h"

#include <QTextDocument>
#include <QTextEdit>

namespace vellumo {

// The editor text keeps every character as typed (a no-break space stays one), unlike the plain
// text.
QString MarkupText(const QTextEdit& markup)
{
    return StoryFromEditorText(EditorText(*markup.document()));
}

QString SelectedMarkup(const QTextEdit& markup)
{
    return StoryFromEditorText(SelectedEditorText(markup));
}

// Like setPlainText: the caret at the start, nothing to undo; but the text goes in as lines and
// display lines.
void SetMarkupText(QTextEdit& markup, const QString& story)
{
    QTextCharFormat plain;
    plain.setForeground(QColor(Qt::black));
    markup.setCurrentCharFormat(plain);
    markup.setPlainText(QString());
    QTextDocument& document = *markup.document();
    const bool undo = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    QTextCursor cursor(&document);
    InsertStoryText(cursor, story, plain);
    document.setUndoRedoEnabled(undo);
    markup.setTextCursor(QTextCursor(&document));
    markup.setCurrentCharFormat(plain);
}

}  // namespace vellumo
