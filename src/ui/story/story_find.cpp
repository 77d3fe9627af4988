// Find in the markup box, always from the start of the text.
#include "story/story_services.h"

#include "story/frm_msg.h"
#include "story/story_text.h"

#include <QTextDocument>
#include <QTextEdit>

namespace vellumo {

// An empty search text is not found: it has nothing to select, so it gets the same message as
// any text that does not occur.
void DoFind(AppContext& app, QTextEdit& markup, const QString& needle)
{
    const qsizetype at = FindInStory(markup.document()->toRawText(), needle);
    if (at < 0) {
        ShowStoryMessage(app, EditorMessageKind::TextNotFound, &markup);
        return;
    }
    CloseStoryMessage(app);
    QTextCursor found = markup.textCursor();
    found.setPosition(static_cast<int>(at));
    found.setPosition(static_cast<int>(at + needle.size()), QTextCursor::KeepAnchor);
    markup.setTextCursor(found);
    markup.ensureCursorVisible();
}

}  // namespace vellumo
