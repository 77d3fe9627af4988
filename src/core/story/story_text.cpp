#include "story/story_text.h"

namespace vellumo {
namespace {

constexpr char16_t kCarriageReturn = u'\r';
constexpr char16_t kLineFeed = u'\n';

bool IsEditorLineBreak(char16_t c)
{
    return c == kLineFeed || c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
}

// Every line break of `text` replaced by `lineBreak`. CR LF is one line break, as is a lone CR
// and any of the editor's own.
QString WithLineBreaks(QStringView text, QStringView lineBreak)
{
    QString out;
    out.reserve(text.size() + text.size() / 16);
    const qsizetype size = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = text[i].unicode();
        if (c != kCarriageReturn && !IsEditorLineBreak(c)) {
            continue;
        }
        out += text.sliced(start, i - start);
        out += lineBreak;
        if (c == kCarriageReturn && i + 1 < size && text[i + 1] == kLineFeed) {
            ++i;
        }
        start = i + 1;
    }
    out += text.sliced(start);
    return out;
}

}  // namespace

QString StoryFromEditorText(QStringView editorText)
{
    return WithLineBreaks(editorText, u"\r\n");
}

QString EditorTextFromStory(QStringView story)
{
    return WithLineBreaks(story, u"\n");
}

qsizetype FindInStory(QStringView text, QStringView needle)
{
    if (needle.isEmpty()) {
        return -1;
    }
    return text.indexOf(needle, 0, Qt::CaseInsensitive);
}

}  // namespace vellumo
