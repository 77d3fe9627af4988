// Find in the markup box, always from the start of the text.
#include "story/story_services.h"

#include "story/frm_msg.h"
#include "story/markup_box.h"
#include "story/markup_lines.h"
#include "story/story_text.h"

#include <QTextDocument>
#include <QTextEdit>

namespace vellumo {

// An empty search text is not found: it has nothing to select, so it gets the same message as
// any text that does not occur.
void DoFind(AppContext& app, QTextEdit& markup, const QString& needle)
{
    const qsizetype at = FindInStory(EditorText(*markup.document()), needle);
    if (at < 0) {
        ShowStoryMessage(app, EditorMessageKind::TextNotFound, &markup);
        return;
    }
    CloseStoryMessage(app);
    SelectEditorRange(markup, at, needle.size());
    markup.ensureCursorVisible();
}

}  // namespace vellumo
