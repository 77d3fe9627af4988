// Stand-ins until the markup box services land: plain text in and out, nothing else.
#include "story/story_services.h"

#include <QTextEdit>

namespace vellumo {

QString MarkupText(const QTextEdit& markup)
{
    return markup.toPlainText();
}

QString SelectedMarkup(const QTextEdit& markup)
{
    return markup.textCursor().selectedText();
}

void SetMarkupText(QTextEdit& markup, const QString& story)
{
    markup.setPlainText(story);
}

void PlaceText(AppContext& /*app*/, QTextEdit& /*markup*/) {}
void DoFind(AppContext& /*app*/, QTextEdit& /*markup*/, const QString& /*needle*/) {}
void TagHighlight(QTextEdit& /*markup*/) {}
void StoryCut(AppContext& /*app*/, QTextEdit& /*markup*/) {}
void StoryCopy(AppContext& /*app*/, QTextEdit& /*markup*/) {}
void StoryPaste(AppContext& /*app*/, QTextEdit& /*markup*/) {}

}  // namespace vellumo
