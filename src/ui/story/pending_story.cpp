// Stand-ins until the text editor lands: the entries that open it do nothing yet.
#include "story/story_links.h"

namespace vellumo {

void OpenTextEditor(AppContext& /*app*/) {}
void EditBoxText(AppContext& /*app*/) {}
void CloseTextEditor(AppContext& /*app*/) {}
void CloseClassChoice(AppContext& /*app*/) {}

}  // namespace vellumo
