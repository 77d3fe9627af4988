// The keys every tool window shares (F1 help, Ctrl+S save, F9 grid, F12 preview) and which
// window answers which of them.
#pragma once

#include <QStringView>

namespace vellumo {

struct CommonKeySet {
    bool F1 = false;
    bool CtrlS = false;
    bool F9 = false;
    bool F12 = false;
    friend bool operator==(const CommonKeySet&, const CommonKeySet&) = default;
};

// The common keys a window answers, by its name ("FrmImage", "FrmPage", ...). Windows not
// named in the table answer none.
CommonKeySet CommonKeysOf(QStringView windowName);

enum class CommonKey { F1, S, F9, F12, Other };

enum class CommonCommand { None, ShowMainHelp, Save, ToggleGrid, Preview };

// What a key press in a window does. Ctrl+S needs the Ctrl key alone and "S&ave" enabled.
CommonCommand CommonCommandFor(CommonKey key, bool ctrl, bool shift, bool alt,
                               const CommonKeySet& answered, bool saveEnabled);

}  // namespace vellumo
