// Stands in for the colour mixer until it lands.
#include "dialogs/dialog_links.h"

namespace vellumo {
void OpenColourMixer(AppContext&, int, std::function<void()>) {}
void CloseColourMixerFor(AppContext&, int, int) {}
}  // namespace vellumo
