/*
 * Decides which markup-box selections the editor's commands accept, all through one test: is the
 * selection at most a given length and made only of spaces? The empty selection passes that test.
 * Copy and the usable check reject selections that pass it with a limit of three; Place Text
 * switches to the whole text when the limit is two.
 */
#include "story/story_selection.h"

namespace vellumo {
namespace {

// Nothing, or `most` spaces at most and nothing else.
bool IsShortSpaceRun(QStringView text, qsizetype most)
{
    if (text.size() > most) {
        return false;
    }
    for (const QChar c : text) {
        if (c != u' ') {
            return false;
        }
    }
    return true;
}

}  // namespace

bool IsUsableSelection(QStringView selected)
{
    return IsCopyableSelection(selected) && selected != u"<" && selected != u">";
}

bool IsCopyableSelection(QStringView selected)
{
    return !IsShortSpaceRun(selected, 3);
}

bool PlacesWholeText(QStringView selected)
{
    return IsShortSpaceRun(selected, 2);
}

}  // namespace vellumo
