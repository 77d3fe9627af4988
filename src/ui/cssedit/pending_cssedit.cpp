// Stand-in until the style sheet editor lands.
#include "cssedit/cssedit_links.h"

namespace vellumo {

void OpenStyleSheetEditor(AppContext& /*app*/) {}

}  // namespace vellumo
