// The markup box's text in and out: the box holds one paragraph per line, a story CR LF.
#include "story/story_services.h"

#include "story/story_text.h"

#include <QTextDocument>
#include <QTextEdit>

namespace vellumo {

// The raw text keeps every character as typed (a no-break space stays one), unlike the plain
// text, and gives one position per character, as the box counts them.
QString MarkupText(const QTextEdit& markup)
{
    return StoryFromEditorText(markup.document()->toRawText());
}

QString SelectedMarkup(const QTextEdit& markup)
{
    return StoryFromEditorText(markup.textCursor().selectedText());
}

void SetMarkupText(QTextEdit& markup, const QString& story)
{
    // The box gives the whole new text the format of its caret: plain black.
    QTextCharFormat plain;
    plain.setForeground(QColor(Qt::black));
    markup.setCurrentCharFormat(plain);
    markup.setPlainText(EditorTextFromStory(story));
}

}  // namespace vellumo
