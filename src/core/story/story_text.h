// The markup box's text and a story's `Content` differ only in their line breaks: a story
// holds CR LF, the box one paragraph separator (U+2029) per line, or "\n" in its plain text.
#pragma once

#include <QString>
#include <QStringView>

namespace vellumo {

// The story of a text taken from the markup box: every line break, whatever its form (CR LF,
// a lone CR, a lone LF, a paragraph or line separator), becomes CR LF. Nothing else changes.
QString StoryFromEditorText(QStringView editorText);

// The text to load into the markup box from a story: each CR LF, lone CR and lone LF becomes
// one "\n", so that every line break of the story is one line of the box.
QString EditorTextFromStory(QStringView story);

// The position of the first occurrence of `needle` in `text`, ignoring letter case; -1 when
// there is none. An empty search text is never found.
qsizetype FindInStory(QStringView text, QStringView needle);

}  // namespace vellumo
